/*
 * Splits the work between two clocks that share state. The physics step samples the buttons, acts
 * on keys and runs the unit; the frame acts on the sampled buttons and moves the knob, whose
 * position and `isTouchingJoystick` the next physics step turns into running. Keys and buttons end
 * in the same few helpers, so both give the same orders. Archers are left out of striking and of
 * running by keys here, because ArcherControls does both.
 */
#include "battle/control/controls.h"

#include "battle/control/user_interface.h"
#include "battle/mining/miner.h"
#include "battle/seam/battle_hud.h"
#include "battle/units/archer.h"
#include "battle/units/duzudiva.h"
#include "battle/units/videvizeve.h"
#include "battle/units/zadazodo.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

using engine::Input;
using engine::Key;
using engine::Time;
using engine::Vec2;

const bool kRegistered = engine::Register<Controls>();

constexpr float kKnobTravel = 75;
/// The share of the screen, from the bottom left, in which a touch moves the knob.
constexpr Vec2 kJoystickArea{0.5f, 0.9f};
/// Far more than a unit can use, so that a diagonal is as fast as it can be along both axes.
constexpr float kKeyPower = 100;
// Directions in degrees, with 0 to the right and negative below. Each matches within 15 either
// way, so kDownRight covers -60 to -30.
constexpr float kAngleWindow = 15, kDownRight = -45, kDownLeft = -135, kLeft = 180;
constexpr float kQuarterCircleSeconds = 0.7f;

Unit* LivingControlledUnit() {
  Unit* unit = UserInterface::ControlledUnit();
  return unit && !unit->IsDead() ? unit : nullptr;
}

/// An archer's draw and keys are the business of ArcherControls, which also lets the bow go.
bool IsArcher(const Unit& unit) { return dynamic_cast<const Archer*>(&unit) != nullptr; }

void Strike(Unit& unit) {
  if (!IsArcher(unit)) unit.Attack();
}

/// False for any unit but a miner who has a mine.
bool TryToMine(Unit& unit) {
  auto* miner = dynamic_cast<Miner*>(&unit);
  if (!miner || !miner->HeldMine()) return false;
  miner->MineGold(miner->HeldMine());
  return true;
}

void SummonOrBlock(Unit& unit) {
  // A zadazodo summons and never gets as far as Block.
  if (auto* wizard = dynamic_cast<Zadazodo*>(&unit)) return wizard->CastSummon();
  unit.Block();
}

/// The videvizeve's leap, or the duzudiva's throw.
void UseSpecial(Unit& unit) {
  // A cast to a reference throws when the class does not fit, so each check must name only kinds
  // built on the class it casts to.
  if (unit.type == UnitType::VIDEVIZEVE) dynamic_cast<Videvizeve&>(unit).JumpAttack();
  if (unit.type == UnitType::DUZUDIVA || unit.type == UnitType::DUZUDIVA_ORVELUN)
    dynamic_cast<Duzudiva&>(unit).ThrowSpear();
}

void ActOnKeys(Unit& unit) {
  // A miner has the keys the other way round: Q strikes and Space mines. Space strikes only if he
  // has no mine.
  if (Input::KeyHeld(Key::kQ)) unit.type == UnitType::MINER ? unit.Attack() : SummonOrBlock(unit);
  if (Input::KeyHeld(Key::kSpace) && !TryToMine(unit)) Strike(unit);
  if (Input::KeyHeld(Key::kF)) UseSpecial(unit);
}

float Axis(Key negative, Key positive) {
  // With both keys held, the negative one wins.
  if (Input::KeyHeld(negative)) return -1;
  return Input::KeyHeld(positive) ? 1 : 0;
}

/// Whether the knob went from below to level just now; each such turn counts once.
bool TakeQuarterCircle(float& belowTime, float& levelTime) {
  // The knob must have been below first and level later, with less than 0.7 seconds gone since it
  // was below. Below at 10.0 and level at 10.3 counts at 10.5 but no longer at 10.8. Zeroing both
  // times makes them equal, which fails the first test until the next turn.
  if (belowTime >= levelTime || Time::Now() - belowTime >= kQuarterCircleSeconds) return false;
  belowTime = levelTime = 0;
  return true;
}

}  // namespace

// Every later offset is measured from this point, so it has to be taken before the knob first
// moves.
void Controls::OnStart() { joystickOrigin = joystick->localPosition(); }

void Controls::OnEnable() {
  // A button or touch held when the set was disabled must not go on acting when it returns.
  primaryButtonIsDown = secondaryButtonIsDown = isTouchingJoystick = false;
  if (const Unit* unit = UserInterface::ControlledUnit()) FitButtonsTo(*unit);
}

void Controls::FitButtonsTo(const Unit& unit) {
  fittedTo = &unit;
  const bool hasNoGuard =
      unit.type == UnitType::GIANT || unit.type == UnitType::VURUD || unit.type == UnitType::GIANT_LEADER;
  if (blockButton) blockButton->object().SetActive(!hasNoGuard);
}

void Controls::OnPhysicsStep() {
  Unit* unit = LivingControlledUnit();
  if (!unit) return;
  // Control can pass straight to another kind that shares this set.
  if (fittedTo != unit) FitButtonsTo(*unit);
  ReadButtons(*unit);
  ActOnKeys(*unit);
  // Behind the own wall the unit still obeys the action keys above, but does not run.
  if (unit->IsBehindOwnWall()) return;
  if (!IsArcher(*unit)) RunByKeys(*unit);
  if (isTouchingJoystick) RunByJoystick(*unit);
}

// For a miner the two flags trade places, so in ActOnButtons his attack button mines and his block
// button strikes.
void Controls::ReadButtons(const Unit& unit) {
  const bool isSwapped = unit.type == UnitType::MINER;
  if (attackButton) (isSwapped ? secondaryButtonIsDown : primaryButtonIsDown) = attackButton->IsPressed();
  if (blockButton) (isSwapped ? primaryButtonIsDown : secondaryButtonIsDown) = blockButton->IsPressed();
}

void Controls::RunByKeys(Unit& unit) {
  const Vec2 force = Vec2{Axis(Key::kA, Key::kD), Axis(Key::kS, Key::kW)}.Normalized() * kKeyPower * unit.runPower;
  unit.Run(force.x, force.y, true);
}

void Controls::RunByJoystick(Unit& unit) const {
  const Vec2 offset = (joystick->localPosition() - joystickOrigin).xy();
  // Offsets under 1 keep their length, so a knob at rest gives no force and there is no jump at
  // the centre. An offset of 0.5 gives half the run power, one of 40 the full.
  const Vec2 force = (offset.SquaredLength() > 1 ? offset.Normalized() : offset) * unit.runPower;
  unit.Run(force.x, force.y, true);
}

void Controls::OnFrame() {
  Unit* unit = LivingControlledUnit();
  if (Time::Scale() == 0 || !unit || !BattleHud::current || !BattleHud::current->currentControls) return;
  ShowCooldowns(*unit);
  // Cleared every frame and set again by MoveKnob, so running stops as soon as no touch is in the
  // joystick's area.
  isTouchingJoystick = false;
  for (const engine::Touch& touch : Input::Touches()) {
    ActOnButtons(*unit);
    MoveKnob(touch);
  }
}

void Controls::ShowCooldowns(Unit& unit) const {
  const auto* wizard = dynamic_cast<const Zadazodo*>(&unit);
  if (wizard && primaryCooldown) primaryCooldown->fillAmount = 1 - wizard->StunCooldown();
  if (wizard && secondaryCooldown) secondaryCooldown->fillAmount = 1 - wizard->SummonCooldown();
}

void Controls::ActOnButtons(Unit& unit) {
  // The special does not replace the strike: the primary button is still down, so Strike follows
  // in the same call.
  if (IsFireBall()) UseSpecial(unit);
  if (primaryButtonIsDown) {
    Strike(unit);
  } else if (secondaryButtonIsDown && !TryToMine(unit)) {
    SummonOrBlock(unit);
  }
}

void Controls::MoveKnob(const engine::Touch& touch) {
  const Vec2 corner = engine::ScreenSize() * kJoystickArea;
  if (touch.position.x >= corner.x || touch.position.y >= corner.y) return;
  // Brings the touch into the space of the knob's parent, where the resting point is also given.
  // The knob stops 75 from rest, while the direction is read from the full offset.
  const Vec2 offset = joystick->parent()->WorldMatrix().Inverse() * touch.position - joystickOrigin.xy();
  joystick->SetLocalPosition(joystickOrigin.xy() + offset.Normalized() * std::min(offset.Length(), kKnobTravel));
  DetectJoystickPositions(offset);
  isTouchingJoystick = true;
}

void Controls::DetectJoystickPositions(Vec2 offset) {
  const float angle = offset.Degrees();
  const auto isNear = [angle](float direction) { return std::abs(angle - direction) < kAngleWindow; };
  if (isNear(kDownRight)) lastJoystickDownRightTime = Time::Now();
  if (isNear(kDownLeft)) lastJoystickDownLeftTime = Time::Now();
  // The angle jumps between 180 and -180 at due left, so both ends are tested.
  if (isNear(kLeft) || isNear(-kLeft)) lastJoystickLeftTime = Time::Now();
  // Level right counts only when reached from below, from -15 up to 0.
  if (isNear(0) && angle <= 0) lastJoystickRightTime = Time::Now();
}

bool Controls::IsFireBall() {
  // The button is tested first, so a turn made without it is not used up and still counts if the
  // button goes down in time.
  return primaryButtonIsDown && (TakeQuarterCircle(lastJoystickDownRightTime, lastJoystickRightTime) ||
                                 TakeQuarterCircle(lastJoystickDownLeftTime, lastJoystickLeftTime));
}

void Controls::Describe(engine::Fields& fields) {
  // The buttons and cooldown images may be missing from a set, which is why the code above tests
  // them before use.
  fields("joystick", joystick).Optional("attackButton", attackButton).Optional("blockButton", blockButton);
  fields.Optional("primaryCooldown", primaryCooldown).Optional("secondaryCooldown", secondaryCooldown);
}

}  // namespace quillmar
