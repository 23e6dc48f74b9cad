// A Unit's per-frame step: it picks its clips from its speed, its guard and its recent orders.

#include "battle/ai/unit_ai.h"
#include "battle/control/user_interface.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

/// Deeper than the whole band, so that the selected unit comes before every other figure.
constexpr float kSelectedLead = 3;

using engine::Time;
using engine::Random::Pick;

constexpr float kTurningSpeed = 0.2f;
// Starting needs more speed than going on does, so a unit drifting near one threshold does not
// flicker between running and standing.
constexpr float kStartRunningSpeed = 0.3f;
constexpr float kStopRunningSpeed = 0.1f;
constexpr float kGuardFadeSeconds = 0.4f;
constexpr float kGuardLoweredSeconds = 0.98f;
/// Nobody idles with the enemy nearer than this.
constexpr float kSafeToIdle = 12;

}  // namespace

void Unit::OnFrame() {
  if (!Battlefield::IsGameCompleted) UpdateAnimations();
}

void Unit::UpdateAnimations() {
  // The end-of-game step comes before the check for death and returns true if it has already
  // chosen the clip, which ends the frame here.
  if (!team || !UserInterface::instance || EndOfGameAnimationUpdate() || IsDead()) return;
  // While time stands still the clips, guard and facing are left as they are.
  if (Time::Scale() == 0) return PhysicsDragAndBounds();
  UpdateHealthBar();
  // A frozen unit keeps its health bar up to date but skips the rest of the step, including life
  // steal.
  if (IsFrozen()) return;

  UpdateGuardOverlay();
  // The facing follows the orders only above a speed of 0.2 and outside an attack, so a swing is
  // not turned around halfway.
  if (IsMovingOnOrders(kTurningSpeed) && !IsAttacking() && !IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) {
    directionFacing = intendedRunDirection;
  }
  // Comes after the turn, so that the figure is mirrored to its new facing in the same frame.
  UpdatePerspective();
  if (CanRun()) UpdateBodyAnimation();
  // Fills an empty body track, also for units that cannot run now and so skipped
  // UpdateBodyAnimation.
  if (!CurrentEntry()) PlayAnimation(ChooseStandAnimation(), true);
  PhysicsDragAndBounds();
  ApplyLifeSteal();
}

void Unit::UpdatePerspective() {
  const float y = position().y;
  skeletonAnimation->scaleX = directionFacing;
  skeletonAnimation->object().SetLocalScale(originalScale * Battlefield::BattlefieldScale(y));
  // The unit under the player's hand is drawn in front of the crowd, or it would be lost in it.
  Battlefield::SetRenderLayer(skeletonAnimation->object(), IsSelectedByTeam() ? y - kSelectedLead : y);
}

// The guard comes down over several frames: the block pose gives way to the neutral clip, and once
// that has played for more than 0.98 s the overlay is cleared. An attack, or the lack of a neutral
// clip, clears it at once.
void Unit::UpdateGuardOverlay() {
  if (IsBlocking() && !IsStunned()) return SetBlockAnimation();
  if (neutralAnimationAfterBlocking.empty() || IsAttacking()) return ClearOverlay();
  if (IsInBlockAnimation()) {
    PlayAnimation(neutralAnimationAfterBlocking, false, 1, kOverlayTrack);
  } else if (IsPlaying(neutralAnimationAfterBlocking, kOverlayTrack) &&
             CurrentEntry(kOverlayTrack)->trackTime > kGuardLoweredSeconds) {
    ClearOverlay();
  }
}

void Unit::SetBlockAnimation() {
  if (IsAttacking()) return skeletonAnimation->ClearTrack(kOverlayTrack, kGuardFadeSeconds);
  // The pose only replaces an overlay; Block puts the first one there.
  if (!blockAnimations.empty() && CurrentEntry(kOverlayTrack)) {
    const std::size_t column = IsPlayerControlled() ? 0 : ai->colInFormation;
    // Each column has its own pose, and columns past the end share the last: with two poses,
    // columns 0, 1 and 2 use poses 0, 1 and 1. The player's unit uses the first.
    PlayAnimation(blockAnimations[std::min(column, blockAnimations.size() - 1)], true, 1, kOverlayTrack);
  } else {
    PlayAnimation(neutralAnimationAfterBlocking, false, 1, kOverlayTrack);
  }
}

void Unit::UpdateBodyAnimation() {
  const bool wasRunning = IsRunning();
  // At speed 0.2 a runner keeps running, while a standing unit does not start. Starting also needs
  // orders, but going on depends on speed alone, so a run lasts until the unit has slowed down.
  if (wasRunning ? velocity().Length() >= kStopRunningSpeed : IsMovingOnOrders(kStartRunningSpeed)) {
    const bool isGuarded = !runWhileBlockingAnimations.empty() && IsBlocking();
    PlayAnimation(isGuarded ? Pick(runWhileBlockingAnimations) : ChooseRunAnimation(), true, GetRunModifier());
  } else if (wasRunning) {
    PlayAnimation(ChooseStandAnimation(), true);
  } else if (!IsInUnitSelectAnimation()) {
    TryIdleFlourish();
    // A clip waiting on the body track is left to follow, so the stand clip does not cut it off.
    const bool isFree = CurrentEntry() && !skeletonAnimation->Next(kBodyTrack);
    if (isFree && (!IsInIdle() || IsBlocking())) PlayAnimation(ChooseStandAnimation(), true);
  }
}

engine::Name Unit::ChooseRunAnimation() const { return Pick(runAnimations); }

engine::Name Unit::ChooseStandAnimation() const {
  // Units without guarded stand clips use the ordinary ones even while blocking.
  return Pick(!standWhileBlockingAnimations.empty() && IsBlocking() ? standWhileBlockingAnimations : standAnimations);
}

void Unit::TryIdleFlourish() {
  const Unit* nearestFoe = team->enemyTeam->mostForwardUnit;
  if (idleAnimations.empty() || !nearestFoe || Time::Now() - lastIdleAnimationPlayTime <= idleAnimationGapTime) return;
  // The chance is drawn on each call that gets this far, so idleAnimationChance applies per frame
  // and not per second.
  if (engine::Random::Value() >= idleAnimationChance) return;
  if (std::abs(nearestFoe->position().x - position().x) <= kSafeToIdle) return;
  // A gap of 0 makes the flourish loop, and IsInIdle then counts it for as long as it plays.
  PlayAnimation(Pick(idleAnimations), idleAnimationGapTime == 0);
  lastIdleAnimationPlayTime = Time::Now();
}

// True means that the clip and the drag for this frame are settled and UpdateAnimations must not
// choose others.
bool Unit::EndOfGameAnimationUpdate() {
  if (IsStunned()) {
    PhysicsDragAndBounds();
    return false;
  }
  const LevelRules& level = *LevelRules::current;
  if (level.ShouldRunHome(*this)) {
    rigidbody2d->drag = runningDrag;
    // Home lies against the team's direction, so both the force and the mirroring are negated. The
    // scale is set directly and directionFacing keeps its value.
    rigidbody2d->AddForce({-runPower * team->direction, 0});
    skeletonAnimation->scaleX = -team->direction;
    if (!IsPlaying(runAnimations.at(0))) {
      ClearOverlay();
      PlayAnimation(runAnimations[0], true);
    }
    return true;
  }

  const bool cheers = level.ShouldUnitCheer(*this);
  if (!cheers && !level.ShouldUnitStandStill(*this)) return false;
  if (cheers && !cheeringAnimations.empty()) {
    ClearOverlay();  // a guard left up would hide the arms' cheer
    if (!IsPlaying(cheeringAnimations[0])) PlayAnimation(Pick(cheeringAnimations), true);
  } else {
    // With at, an empty list throws instead of reading past its end. PlayAnimation leaves the clip
    // alone in the frames that follow.
    PlayAnimation(standAnimations.at(0), true);
  }
  rigidbody2d->drag = staticDrag;
  return true;
}

}  // namespace quillmar
