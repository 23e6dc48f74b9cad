/*
 * Drives the bowman's body from frame to frame: his facing, his legs, his drag and the band of the
 * field he may stand in. `Init` prepares his figures and his `ArcherAi`, then `OnFrame` runs the
 * checks and hands the legs to `RunAnimation`. The bow state is read throughout: a drawn bow
 * limits the force of a run order, fixes his facing and turns running into walking. Running clears
 * the overlay track, while walking leaves it alone so that the bow can go on playing there.
 */
#include "battle/units/archer.h"

#include "battle/ai/archer_ai.h"
#include "battle/seam/battlefield.h"
#include "data/data_manager.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/settings.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Archer>();

/// The entries of an archer's `runAnimations`.
enum Gait { kRun, kShuffle, kWalk, kWalkBackward, kGaitCount };

constexpr float kTurningSpeed = 0.2f;
constexpr float kStartRunningSpeed = 0.15f;
constexpr float kStopRunningSpeed = 0.1f;
constexpr float kStridingSpeed = 0.5f;

}  // namespace

void Archer::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("walkPower", walkPower)("range", range)("castleArcherRange", castleArcherRange);
  // `Gait` values index this list directly, so one of any other length is reported here instead of
  // being read out of range later.
  if (runAnimations.size() != kGaitCount) fields.Fail("runAnimations must be: run, shuffle, walk, walk backward");
}

void Archer::ResetForReuse() {
  Unit::ResetForReuse();
  // Assigning through the base resets just the bow's fields to their defaults and leaves the rest
  // of the archer untouched.
  static_cast<BowState&>(*this) = {};
  isCastleArcherActivated = false;
}

void Archer::Init(Team* side) {
  Unit::Init(side);
  // The damage for wall duty comes from the statue's passive power, not from the archer's own
  // data.
  castleArcherAttackDamage =
      DataManager::Instance()->GetUnitData().GetUnitStart(Type::STATUE).GetPassivePower(Type::STATUE, kStoredLevel);
  critChance = passivePower;
  ai = std::make_unique<ArcherAi>(*this);
  isCastleArcher = false;
  SetUnitSkin();
}

void Archer::Run(float x, float y, bool shouldFaceDirection) {
  if (IsDrawingBowBack()) {
    // Each axis is limited by itself: with a `walkPower` of 64, an order of (100, -20) becomes
    // (64, -20).
    x = std::clamp(x, -walkPower, walkPower);
    y = std::clamp(y, -walkPower, walkPower);
  }
  Unit::Run(x, y, shouldFaceDirection);
}

void Archer::OnFrame() {
  if (Battlefield::IsGameCompleted || !team) return;
  if (engine::Input::KeyPressed(engine::Key::kT) && engine::settings::Developer()) Init(team);
  if (delayShooting > 0) delayShooting -= engine::Time::Delta();
  // Once the end-of-game animation takes over, the aim is sent back to level and the rest of the
  // frame is skipped.
  if (EndOfGameAnimationUpdate()) {
    targetAim = 0;
    return ClearOverlay();
  }
  if (IsDead() || IsStunned()) ClearOverlay();

  UpdateHealthBar();
  // He does not turn while drawing, so an order to retreat makes him step backward with the bow
  // still on its target.
  if (IsMovingOnOrders(kTurningSpeed) && !IsDrawingBowBack()) directionFacing = intendedRunDirection;
  UpdatePerspective();
  if (CanRun()) RunAnimation();
  if (!CurrentEntry()) PlayAnimation(engine::Random::Pick(standAnimations), true);

  const engine::Vec3 here = position();
  const float inBand = std::clamp(here.y, Battlefield::BATTLEFIELD_BOTTOM, Battlefield::BATTLEFIELD_TOP);
  // Only y is corrected, and the body is moved only when it has really left the band.
  if (inBand != here.y) rigidbody2d->SetPosition({here.x, inBand});
  collider2d->SetEnabled(false);
  rigidbody2d->drag = DragForOrders(runningDrag);
  ApplyLifeSteal();
}

void Archer::RunAnimation() {
  // `hasReleased` stays false for the whole draw, and `delayShooting` extends the walk for a while
  // after the shot.
  const bool isShooting = IsAttacking() || !hasReleased || delayShooting > 0;
  const auto move = [this](bool mustWalk) {
    if (mustWalk) return Walk();
    ClearOverlay();
    PlayAnimation(runAnimations[kRun], true, runModifier);
  };

  // Starting depends on his orders, stopping on his real speed. While he runs, the gait is chosen
  // anew each frame, so beginning a draw slows him to a walk at once.
  if (!IsRunning()) {
    if (IsMovingOnOrders(kStartRunningSpeed)) return move(isShooting);
    if (!isShooting && !IsInUnitSelectAnimation()) ClearOverlay();
  } else if (velocity().Length() < kStopRunningSpeed) {
    PlayAnimation(engine::Random::Pick(standAnimations), true);
  } else {
    move(IsDrawingBowBack() || delayShooting > 0);
  }
}

void Archer::Walk() {
  const float speed = velocity().x;
  Gait gait = kShuffle;
  // Only speed along x counts, so moving straight up or down the field is a shuffle. Facing 1 with
  // a speed of -0.8 gives the backward walk.
  if (std::abs(speed) > kStridingSpeed) gait = engine::Sign(speed) == directionFacing ? kWalk : kWalkBackward;
  PlayAnimation(runAnimations[gait], true, runModifier);
}

}  // namespace quillmar
