/*
 * Each frame turns a touch or the space key into a drawn bow, while the physics step moves the
 * archer by keys and looks after the pull line and the arrow-cam button. `isABowDraw` carries a
 * draw from frame to frame, so the first frame in which nothing holds the bow looses the shot.
 * `arrow` arrives from outside through OfferToFollow and is dropped once it leaves the scene.
 */
#include "battle/control/archer_controls.h"

#include "battle/control/controls.h"
#include "battle/control/user_interface.h"
#include "battle/seam/battle_hud.h"
#include "battle/units/archer.h"
#include "platform/draw/camera.h"
#include "platform/draw/line.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace quillmar {
namespace {

using engine::Input;
using engine::Touch;
using engine::Vec2;

const bool kRegistered = engine::Register<ArcherControls>();

/// As shares of the screen: the draw area lies right of x and below y.
constexpr Vec2 kDrawAreaCorner{0.5f, 0.9f};
// On a screen 1000 wide, a pull of 200 draws the bow fully and one of 100 draws it halfway.
constexpr float kFullPullShareOfWidth = 0.2f;
/// A shorter pull does not turn the archer.
constexpr float kTurningPull = 10;
constexpr float kSteepestAim = 90;

Archer* ControlledArcher() {
  auto* archer = dynamic_cast<Archer*>(UserInterface::ControlledUnit());
  return archer && !archer->IsDead() ? archer : nullptr;
}

bool IsInDrawArea(Vec2 point) {
  const Vec2 corner = engine::ScreenSize() * kDrawAreaCorner;
  return point.x > corner.x && point.y < corner.y;
}

}  // namespace

void ArcherControls::OfferToFollow(const Unit& shooter, engine::Object& projectile) {
  const BattleHud* hud = BattleHud::current;
  if (shooter.IsPlayerControlled() && hud && hud->archerControlsShoot) hud->archerControlsShoot->arrow = &projectile;
}

void ArcherControls::OnEnable() {
  ShowLine(false);
  // OnDisable leaves `isABowDraw` alone, so it must be cleared here; otherwise a draw cut short by
  // disabling would loose a shot in the first frame back.
  arrowMouseDown = isABowDraw = false;
  idTouchAim = kNoTouch;
  arrowCam->object().SetActive(false);
}

void ArcherControls::OnDisable() {
  ShowLine(false);
  arrowMouseDown = false;
}

void ArcherControls::ShowLine(bool visible) {
  if (pullBackLine) pullBackLine->SetEnabled(visible);
}

void ArcherControls::UpdatePullBack(Vec2 startPosition, Vec2 position) {
  ShowLine(true);
  pullBackLine->points = {startPosition, position};
  // A line on a canvas takes screen points as they are; any other line needs them in world space.
  if (engine::Canvas::Of(pullBackLine->object())) return;
  for (Vec2& point : pullBackLine->points) point = engine::Camera::Main().ScreenToWorld(point);
}

void ArcherControls::OnPhysicsStep() {
  Archer* archer = ControlledArcher();
  if (!archer) return;
  UpdateArrowCam();
  if (archer->hasReleased || !archer->IsAttacking()) ShowLine(false);
  Controls::RunByKeys(*archer);
}

void ArcherControls::UpdateArrowCam() {
  if (arrow && !arrow->activeInScene()) arrow = nullptr;
  arrowCam->object().SetActive(arrow != nullptr);
  // The button vanishes with the arrow, so its hold ends here too.
  if (!arrow) arrowMouseDown = false;
}

void ArcherControls::OnFrame() {
  Archer* archer = ControlledArcher();
  if (engine::Time::Scale() == 0 || !archer) return;
  arrowCam->IsPressed() ? OnPointerDown() : OnPointerUp();
  // While an arrow is followed, no draw input is read and no shot is loosed. A bow that was
  // already drawn keeps its aim until the button goes up.
  if (ArrowToFollow()) {
    if (!isABowDraw) archer->targetAim = 0;
    return;
  }
  if (DrawByTouches(*archer) || DrawByKey(*archer)) return;
  // The exchange clears the flag as it reads it, so one draw releases one shot.
  if (std::exchange(isABowDraw, false)) archer->ReleaseAttack();
  idTouchAim = kNoTouch;
  archer->targetAim = 0;
}

// A touch that begins in the area takes over the draw and sets a new starting point. Touches
// outside are skipped, so dragging the finger out of the area looses the bow just as lifting it
// does.
bool ArcherControls::DrawByTouches(Archer& archer) {
  bool isHeld = false;
  for (const Touch& touch : Input::Touches()) {
    if (!IsInDrawArea(touch.position)) continue;
    if (touch.phase == engine::TouchPhase::kBegan) {
      isABowDraw = isHeld = true;
      startDrawPosition = touch.position;
      idTouchAim = touch.id;
    } else if (idTouchAim != kNoTouch) {
      isHeld = Steer(archer, touch);
    }
  }
  return isHeld;
}

bool ArcherControls::DrawByKey(Archer& archer) {
  if (!Input::KeyHeld(engine::Key::kSpace)) return false;
  isABowDraw = true;
  archer.DrawBow(1);
  return true;
}

bool ArcherControls::Steer(Archer& archer, const Touch& touch) {
  // The end is marked, not acted on at once: the last position still sets aim and pull, and the
  // false result then lets OnFrame release the bow and reset the id to kNoTouch.
  if (touch.id == idTouchAim && touch.IsEnding()) idTouchAim = kTouchEnded;
  const Vec2 pull = touch.position - startDrawPosition;
  // He faces against the pull, as with a slingshot: dragging left turns him right. Facing right, a
  // pull of (-30, -30) aims 45 degrees up.
  if (pull.Length() > kTurningPull) archer.FaceDirection(pull.x <= 0 ? 1 : -1);
  // Mirrored so that it points right, whichever way he faces.
  const Vec2 shot = (archer.directionFacing > 0 ? Vec2() - pull : pull).Normalized();
  archer.Aim(std::clamp(shot.Degrees(), -kSteepestAim, kSteepestAim));
  archer.DrawBow(engine::Clamp01(pull.Length() / (engine::ScreenSize().x * kFullPullShareOfWidth)));
  UpdatePullBack(startDrawPosition, touch.position);
  return idTouchAim != kTouchEnded;
}

void ArcherControls::Describe(engine::Fields& fields) { fields("pullBackLine", pullBackLine)("arrowCam", arrowCam); }

}  // namespace quillmar
