// How a Unit moves: run orders become forces, its state picks the drag, and the field's limits hold it in.

#include "battle/control/user_interface.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/barricade.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Sign;
using engine::Time;

/// The field is seen at a slant, so crossing it looks slower than running along it.
constexpr float kForeshortening = 1.5f;
// BaseRun clamps this to runPower, so with the default of 50 the pull is 50. It just has to be at
// least as large as runPower to get full force.
constexpr float kReapingPull = 1000;

/// Seconds after a run order: it still runs, it still counts as moving on orders, it has come to rest.
constexpr float kRunningSeconds = 0.1f;
constexpr float kOrderSeconds = 0.5f;
constexpr float kStoppingSeconds = 1;
constexpr float kAirborneSeconds = 0.8f;
constexpr float kSlidingDrag = 4;
constexpr float kSlowestTimeScale = 1e-5f;

constexpr float kCastleExit = 0.6f;
constexpr float kEnemyWallGap = 1.2f;

}  // namespace

// A unit being reaped ignores ordinary orders. OnPhysicsStep drags it by calling BaseRun directly,
// which skips this check.
void Unit::Run(float x, float y, bool shouldFaceDirection) {
  if (!isBeingReaped) BaseRun(x, y, shouldFaceDirection);
}

void Unit::BaseRun(float x, float y, bool shouldFaceDirection) {
  if ((x == 0 && y == 0) || !CanRun()) return;
  if (shouldFaceDirection) intendedRunDirection = Sign(x);
  // Each axis is clamped on its own before the vertical one is reduced: with runPower 50, an order
  // of (80, 80) gives a force of (50, 33.3).
  rigidbody2d->AddForce({std::clamp(x, -runPower, runPower), std::clamp(y, -runPower, runPower) / kForeshortening});
  // Stamped only for orders that were carried out. DragForOrders and IsMovingOnOrders measure from
  // it, so a refused order doesn't keep the unit in its running state.
  lastRunCommand = Time::Now();
}

bool Unit::CanRun() const { return !IsStunned() && !IsFrozen() && !IsDead() && !IsAttacking(); }

void Unit::FaceDirection(int direction) {
  if (!IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) directionFacing = intendedRunDirection = direction;
}

bool Unit::IsMovingOnOrders(float speed) const {
  return Time::Now() - lastRunCommand < kOrderSeconds && velocity().SquaredLength() > speed * speed;
}

float Unit::DragWhileRunning(float unguarded) const {
  return blockingDrag != 0 && IsBlocking() ? blockingDrag : unguarded;
}

float Unit::DragForOrders(float running) const {
  const float idle = Time::Now() - lastRunCommand;
  // Running drag holds for 0.1 seconds after an order, stoppingDrag up to 1 second, and staticDrag
  // after that. Continuous running therefore needs a fresh order at least every 0.1 seconds.
  if (idle < kRunningSeconds) return running;
  return idle > kStoppingSeconds ? staticDrag : stoppingDrag;
}

float Unit::DragForState(float running) const {
  // A falling unit flies without drag for the clip's first 0.8 seconds, then slides to a halt.
  // This wins over the stun and order rules below.
  if (IsFalling()) return CurrentEntry()->AnimationTime() < kAirborneSeconds ? 0 : kSlidingDrag;
  return IsStunned() ? runningDrag : DragForOrders(running);
}

void Unit::UpdateDrag() {
  if (IsFalling()) skeletonAnimation->timeScale = defaultTimeScale;
  // A slowed or freezing unit brakes harder.
  const float pace = std::clamp(skeletonAnimation->timeScale, kSlowestTimeScale, 1.f);
  // Half pace doubles the drag, so 10 becomes 20. The lower bound prevents a division by zero when
  // a freeze has set the time scale to 0, and the upper bound keeps a pace above 1 from weakening
  // the brakes.
  rigidbody2d->drag = DragForState(DragWhileRunning(runningDrag)) / pace;
}

void Unit::PhysicsDragAndBounds() {
  const engine::Vec3 here = position();
  const float inBand = std::clamp(here.y, Battlefield::BATTLEFIELD_BOTTOM, Battlefield::BATTLEFIELD_TOP);
  if (inBand != here.y) {
    engine::Vec2& motion = rigidbody2d->velocity;
    // Leaving the band turns the whole speed sideways instead of losing it: (3, 4) becomes (5, 0).
    motion = {motion.Length() * Sign(motion.x), 0};
    rigidbody2d->SetPosition({here.x, inBand});
  }
  collider2d->SetEnabled(false);
  UpdateDrag();
}

void Unit::OnPhysicsStep() {
  // The burn, the reaping pull and the castle rules below all read team, so a unit without a side
  // skips the step.
  if (!team) return;
  UpdateBurn();
  UpdateSlow();
  UpdateFreeze();
  // Comes after the slow and freeze updates so that it can override the time scale they have just
  // set.
  if (MustRunAtFullTimeScale()) skeletonAnimation->timeScale = defaultTimeScale;
  if (IsFrozen()) return;
  if (isBeingReaped && !Battlefield::current->winningTeam) BaseRun(team->direction * kReapingPull, 0, true);
  if (!UserInterface::instance) return;
  LeaveCastle();
  KeepOutOfWallsAndBarricades();
  UpdateHealingAndPoison();
}

void Unit::LeaveCastle() {
  const float forward = team->direction;
  const bool isInside = position().x * forward < (team->WallX() + kCastleExit) * forward;
  if (!isInside) return;
  // A player's unit is pushed out whichever way it moves. Others are pushed only if they are not
  // garrisoned and not already heading forward.
  if (IsPlayerControlled() || (!isGarrisoned && Sign(velocity().x) != forward)) Run(runPower * forward, 0, true);
}

void Unit::KeepOutOfWallsAndBarricades() {
  const engine::Vec3 here = position();
  const auto stopAt = [&](float x) {
    rigidbody2d->SetPosition({x, here.y});
    rigidbody2d->velocity = {};
  };

  const Team& enemy = *team->enemyTeam;
  // The limit lies on the near side of the enemy wall: with that wall at 10 and the enemy facing
  // -1, it is 8.8. A unit advancing in direction +1 to 9 is put back at 8.8 and loses its
  // velocity.
  const float limit = enemy.WallX() + enemy.direction * kEnemyWallGap;
  if ((here.x - limit) * team->direction > 0) stopAt(limit);

  if (PassesBarricades()) return;
  for (const Barricade* barricade : Battlefield::current->barricades) {
    const float x = barricade->position().x;
    // The unit is put out on the side it came from, at exactly the half width, where the strict
    // comparison no longer catches it.
    if (std::abs(here.x - x) < kBarricadeHalfWidth) stopAt(x + Sign(here.x - x) * kBarricadeHalfWidth);
  }
}

}  // namespace quillmar
