/*
 * Turns touches on the field into control of one friendly unit, through three engine callbacks
 * that share `unitSelected`. `OnFrame` looks for a selecting tap while nothing is selected and for
 * a double tap once something is, and it moves the stars. `OnPhysicsStep` lets go of a dead unit
 * and matches the HUD's controls to the selected one; `OnLateFrame` draws the camera after it.
 * Selection changes go through `SetUnitSelected`, which keeps the friendly team's own record in
 * step.
 */
#include "battle/control/user_interface.h"

#include "battle/control/archer_controls.h"
#include "battle/control/controls.h"
#include "battle/control/debug_keys.h"
#include "battle/effects/health_bar.h"
#include "battle/seam/battle_hud.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace quillmar {
namespace {

using engine::Camera;
using engine::Input;
using engine::Object;
using engine::Time;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

const bool kRegistered = engine::Register<UserInterface>();

/// World units a second.
constexpr float kSwipeSpeed = 5;
constexpr float kTapReach = 1.75f, kTapBelowFeet = 0.25f;
constexpr float kDoubleTapSeconds = 0.6f;
// Shares of the way that are covered each frame.
constexpr float kKnobReturn = 0.1f, kCameraFollow = 0.1f, kCameraLerp = 0.6f, kStarFollow = 0.5f;
constexpr float kArcherCameraLead = 2.2f;
constexpr float kStarAboveBar = 0.5f, kStarAboveFeet = 1.9f;
constexpr Vec3 kStarParking{0, 10, 0};

/// The battle, once it is set up.
Battlefield* RunningBattle() {
  Battlefield* battle = Battlefield::current;
  return Battlefield::IsFullyInitialized && battle && battle->friendlyTeam ? battle : nullptr;
}

// Subtracting a converted zero offset cancels the camera's own place and leaves the sideways
// travel in world units. At 60 frames a second, more than 5 / 60 = 0.083 units in one frame is a
// swipe.
bool IsSwiping(const Touch& touch) {
  const Camera& camera = Camera::Main();
  const float distance = camera.ScreenToWorld(touch.delta).x - camera.ScreenToWorld({}).x;
  return touch.phase == TouchPhase::kMoved && std::abs(distance) / Time::RealDelta() > kSwipeSpeed;
}

/// The first touch, if it is being lifted from the field.
const Touch* ReleaseOnField() {
  if (Input::Touches().empty()) return nullptr;
  const Touch& first = Input::Touches().front();
  return first.phase == TouchPhase::kEnded && !UserInterface::WasJustADamnedButton(first) ? &first : nullptr;
}

// An arrow to follow comes before the unit. An archer at 10 that faces toward larger x gives a
// goal of 12.2.
float CameraGoal(const Unit& unit) {
  const ArcherControls* bow = BattleHud::current ? BattleHud::current->archerControlsShoot.get() : nullptr;
  if (const Object* arrow = bow ? bow->ArrowToFollow() : nullptr) return arrow->drawnPosition().x;
  const bool looksAhead = unit.type == UnitType::ARCHER && unit.directionFacing > 0;
  return unit.object().drawnPosition().x + (looksAhead ? kArcherCameraLead : 0);
}

}  // namespace

// Climbs from the touched object through its parents until it meets the battlefield's tag. A touch
// on no object at all counts as the field too.
bool UserInterface::WasJustADamnedButton(const Touch& touch) {
  const Object* target = engine::ui::TouchTarget(touch.id);
  for (const Object* each = target; each; each = each->parent())
    if (each->tag() == kBattlefieldTag) return false;
  return target != nullptr;
}

void UserInterface::SetUnitSelected(Unit* unit) {
  if (Battlefield::current && Battlefield::current->friendlyTeam)
    Battlefield::current->friendlyTeam->SetUnitSelected(unit);
  unitSelected = unit;
}

void UserInterface::Listen(engine::Messages& messages) {
  messages("DeselectUnit", [this] { DeselectUnit(); });
}

void UserInterface::OnFrame() {
  const Battlefield* battle = RunningBattle();
  if (!battle || Time::Scale() == 0) return;
  // Comes before the branch below, so the controls are hidden in the same frame and no new unit
  // can be picked.
  if (battle->winningTeam) DeselectUnit();
  if (unitSelected) {
    WatchForDoubleTap();
  } else {
    if (BattleHud::current) BattleHud::current->HideUnitControls();
    if (!battle->winningTeam) UpdateTouches();
    PollDebugKeys();
  }
  if (!isJoystickTouch) EaseJoystickBack();
  if (battle->star) UpdateStar(*battle->star, *battle->friendlyTeam);
  if (battle->enemyStar) UpdateStar(*battle->enemyStar, *battle->enemyTeam);
}

void UserInterface::UpdateTouches() {
  for (const Touch& touch : Input::Touches()) {
    if (!isCameraMovementEnabled || WasJustADamnedButton(touch)) {
      isNonUiTouch = false;
      continue;
    }
    if (!touch.IsEnding()) isNonUiTouch = true;
    if (IsSwiping(touch)) isScreenMoveSwipe = true;
  }
  if (isNonUiTouch && !isScreenMoveSwipe) CheckForTouchOnUnit();
  // Cleared after the check above, not before: the frame that lifts a swipe must still see the
  // flag, or its release would select a unit.
  for (const Touch& touch : Input::Touches())
    if (touch.phase == TouchPhase::kBegan || touch.IsEnding()) isScreenMoveSwipe = false;
}

void UserInterface::CheckForTouchOnUnit() {
  const Touch* touch = ReleaseOnField();
  if (!isUnitSelectionEnabled || unitSelected || !touch) return;
  const Vec2 point = Camera::Main().ScreenToWorld(touch->position);
  Unit* nearest = nullptr;
  // Both the limit and the nearest distance so far: units at 1.5 and then 0.9 bring it from 1.75
  // to 1.5 to 0.9. One at exactly 1.75 is out of reach.
  float best = kTapReach;
  for (Unit* unit : Battlefield::current->friendlyTeam->units) {
    const Vec2 feet = unit->position().xy();
    const float distance = engine::Distance(point, feet);
    if (unit->IsStructure() || point.y <= feet.y - kTapBelowFeet || distance >= best) continue;
    nearest = unit;
    best = distance;
  }
  if (!nearest) return;
  SetUnitSelected(nearest);
  nearest->SelectedUnit();
}

/// Drags do not count: the joystick and the bow are worked on the field too, often in quick strokes.
void UserInterface::WatchForDoubleTap() {
  const Touch* touch = ReleaseOnField();
  if (touch && engine::Distance(touch->start, touch->position) < engine::ui::kDragThreshold) PointerUpOnScrollView();
}

void UserInterface::PointerUpOnScrollView() {
  if (!unitSelected) return;
  // A tap that comes too late is still stored and can open the next pair: after one at 10.0, a tap
  // at 10.7 changes nothing, but one at 11.2 counts.
  if (Time::Now() - std::exchange(lastTapTime, Time::Now()) >= kDoubleTapSeconds) return;
  // Must come first, as `CheckForTouchOnUnit` does nothing while a unit is selected.
  DeselectUnit();
  CheckForTouchOnUnit();
}

void UserInterface::EaseJoystickBack() const {
  const Controls* controls = BattleHud::current ? BattleHud::current->currentControls.get() : nullptr;
  if (!controls) return;
  Object& knob = *controls->joystick;
  knob.SetLocalPosition(engine::Lerp(knob.localPosition(), controls->joystickOrigin, kKnobReturn));
}

void UserInterface::UpdateStar(Object& star, const Team& team) {
  const Unit* unit = team.unitSelected;
  if (!unit) {
    star.SetActive(false);
    star.SetPosition(kStarParking);
    return;
  }
  const float y = unit->position().y;
  if (!star.activeSelf()) {
    star.SetActive(true);
    if (auto* picture = star.GetInChildren<engine::Graphic>()) picture->sortingOrder = Battlefield::layerOrder(y);
  }
  const Object& anchor = unit->healthBar ? unit->healthBar->object() : unit->object();
  const Vec2 goal = anchor.drawnPosition().xy() + Vec2{0, unit->healthBar ? kStarAboveBar : kStarAboveFeet};
  // The unit's y becomes the star's z. Half the gap closes each frame, so the star glides in from
  // its parking place or the last unit.
  star.SetPosition(engine::Lerp(star.position(), Vec3(goal, y), kStarFollow));
}

void UserInterface::OnPhysicsStep() {
  if (!RunningBattle()) return;
  // Done before the HUD is updated, so a death hides the selected unit's panel in the same step.
  if (unitSelected && unitSelected->IsDead()) DeselectUnit();
  BattleHud* hud = BattleHud::current;
  if (!hud) return;
  hud->selectedUnit->SetActive(unitSelected != nullptr);
  if (unitSelected) hud->ActivateUnitControls(unitSelected->type);
}

void UserInterface::OnLateFrame() {
  if (Time::Scale() == 0 || !unitSelected || !Battlefield::current) return;
  const float x = Camera::Main().object().position().x;
  // A camera at 2 with a goal of 12 asks for 3 in this frame.
  Battlefield::current->SetCameraPosition(engine::Lerp(x, CameraGoal(*unitSelected), kCameraFollow), kCameraLerp);
}

}  // namespace quillmar
