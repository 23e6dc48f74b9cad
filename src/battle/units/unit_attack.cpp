// How a Unit attacks and guards.

#include <limits>

#include "battle/ai/unit_ai.h"
#include "battle/effects/arrow.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/barricade.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "battle/units/unit_support.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Random::Pick;

/// A blow reaches further than the distance at which it is begun, in multiples of the attack range.
constexpr float kSwingReach = 1.5f;
constexpr float kBarricadeSwingReach = 2.5f;
// Measured along y in world units, and not scaled by the attack range.
constexpr float kSwingDepth = 3;

constexpr float kPushFactor = 10;
constexpr float kLeastHurlFactor = 4, kMostHurlFactor = 9;

constexpr float kSplashRadius = 1;
constexpr float kBarricadeSplashReach = 2;
// Foes and barricades share this limit.
constexpr std::size_t kMostSplashed = 4;

constexpr float kShufflingSpeed = 0.5f;
constexpr SoundCue kRaiseGuardCue{0.3f, SoundCue::kOnScreen, 255, MixerGroup::DUCK3};

}  // namespace

bool Unit::CanAttack() const {
  // A garrisoned team's units may not start attacks, apart from giants, those being reaped and the
  // one under the player's control. A unit without a team is not held back.
  const bool isRecalled = team && team->stance == Team::Stance::GARRISON && formationGroup != FormationGroup::GIANTS &&
                          !isBeingReaped && !IsPlayerControlled();
  return !isRecalled && !IsAttacking(true) && !IsStunned();
}

void Unit::Attack() {
  if (!CanAttack()) return;
  // Hit does nothing while this is set, so each new attack has to clear it or its blow would not
  // land.
  hasHit = false;
  RemoveAllArrows();
  // Units behind the front use the second line's clips if they have them. The player's unit skips
  // this branch wherever it stands.
  if (!ai->isAtFrontOfFormation && !attackAnimationsSecondLine.empty() && !IsPlayerControlled()) {
    PlayAttack(Pick(attackAnimationsSecondLine), defaultTimeScale);
  } else if (IsBlocking() && !attackWhileBlockingAnimations.empty()) {
    // The guarded attack moves the whole body, so the guard's overlay is taken off before it
    // starts.
    ClearOverlay();
    PlayAttack(Pick(attackWhileBlockingAnimations), defaultTimeScale);
  } else {
    const engine::Name clip = Pick(attackAnimations);
    PlayAttack(clip, defaultTimeScale);
    // If the pick equals a swing that is between 85% and 95% done, PlayAttack has left it running,
    // and the repeat is queued behind it. Any other clip has just started from the beginning, so
    // IsAttacking(true) holds and nothing is queued.
    const bool isFinishingSameSwing = IsAttacking(false) && !IsAttacking(true);
    if (isFinishingSameSwing) PlayAnimation(clip, false, defaultTimeScale, kBodyTrack, true);
  }
  FaceTarget();
}

void Unit::FaceTarget() {
  if (ai->target && !IsPlayerControlled()) FaceDirection(DirectionTo(*ai->target));
}

// A clip may raise several hit events, but one attack lands at most one blow. A miss uses up the
// attack as well.
void Unit::Hit() {
  if (hasHit) return;
  HitWithDamage(attackDamage);
  hasHit = true;
}

// The AI's own target wins as soon as it is found within the swing, even if others are closer.
// Otherwise the nearest along x is taken, and null means a miss. With a range of 2 and a
// multiplier of 1, foes count within 3 and barricades within 5.
Unit* Unit::FindTargetHit() const {
  const float range = (ai->colInFormation == 1 ? attackRangeSecondLine : attackRange) * attackRangeMultiplier;
  const engine::Vec3 here = position();
  Unit* nearest = nullptr;
  float nearestGap = std::numeric_limits<float>::max();
  // Returns whether the candidate is under the swing and is the AI's own target, which ends the search.
  const auto consider = [&](Unit* candidate, float reach, float depth) {
    const engine::Vec3 way = candidate->position() - here;
    const float gap = std::abs(way.x);
    if (gap >= reach || std::abs(way.y) >= depth || engine::Sign(way.x) != directionFacing) return false;
    // The strict comparison keeps the earlier candidate on a tie, so a foe goes before a barricade
    // at the same distance.
    if (gap < nearestGap) {
      nearest = candidate;
      nearestGap = gap;
    }
    return candidate == ai->target;
  };

  for (Unit* foe : team->enemyTeam->units) {
    if (consider(foe, kSwingReach * range, kSwingDepth)) return foe;
  }
  for (Barricade* barricade : Battlefield::current->barricades) {
    // Barricades have no limit in depth, so one can be struck from any row.
    if (consider(barricade, kBarricadeSwingReach * range, std::numeric_limits<float>::max())) return barricade;
  }
  return nearest;
}

Unit* Unit::HitWithDamage(float damage) {
  Unit* victim = FindTargetHit();
  if (!victim) return nullptr;
  // The damage comes before the push, so CanBePushed is asked about the victim as the blow has
  // left it.
  victim->Damage(damage, directionFacing, this);
  if (victim->rigidbody2d && victim->CanBePushed()) {
    victim->rigidbody2d->AddForce({attackPushPower * kPushFactor * DirectionTo(*victim), 0});
  }
  return victim;
}

// A victim already falling is left alone, so that further blows do not add to its flight. An
// attackPushPower of 10 gives a force between 40 and 90, away from this unit.
void Unit::HurlAway(Unit& victim) const {
  if (!victim.rigidbody2d || victim.IsFalling()) return;
  const float force = attackPushPower * engine::Random::Range(kLeastHurlFactor, kMostHurlFactor);
  victim.rigidbody2d->AddForce({force * DirectionTo(victim), 0});
}

// Victims are gathered first and hurt afterwards, so nothing that Damage does to the enemy's list
// can upset the loop over it. The foe passed as targetHit is left out, as it has had the main
// blow.
void Unit::SplashDamage(engine::Vec3 centre, float amount, Unit* targetHit) {
  for (Unit* foe : team->enemyTeam->units) {
    if (foe != targetHit && Distance(foe->position().xy(), centre.xy()) < kSplashRadius) {
      targetsToHitWithSplash.push_back(foe);
    }
  }
  for (Barricade* barricade : Battlefield::current->barricades) {
    if (std::abs(barricade->position().x - position().x) < kBarricadeSplashReach) {
      targetsToHitWithSplash.push_back(barricade);
    }
  }
  // The earliest entries stay, and foes were added before barricades: with five foes and one
  // barricade in reach, the first four foes are hurt. Taking the smaller size keeps resize from
  // adding null entries.
  targetsToHitWithSplash.resize(std::min(targetsToHitWithSplash.size(), kMostSplashed));
  for (Unit* victim : targetsToHitWithSplash) victim->Damage(amount, team->direction, this);
  // The list is a member, so victims left in it would be hurt again by the next splash.
  targetsToHitWithSplash.clear();
}

void Unit::RemoveAllArrows() {
  // Backwards, since an arrow that is given back leaves the list.
  for (int index = object().childCount() - 1; index >= 0; --index) {
    if (Arrow* arrow = object().child(index).Get<Arrow>()) arrow->SetInActive();
  }
}

// The guard lasts for BLOCK_COOLDOWN after the latest call, so whoever wants it held has to keep
// calling. During an attack the pose is not raised, but the time is still renewed.
void Unit::Block() {
  if (IsStunned() || isBeingReaped || blockAnimations.empty()) return;
  if (!IsInBlockAnimation() && !IsAttacking()) RaiseGuard();
  blockTime = Time::Now();

  const float speed = velocity().Length();
  // A slow shuffle, above 0 and below 0.5, keeps the unit facing its foe while it gives ground. At
  // rest or at a run its facing is left as it is.
  if (speed > 0 && speed < kShufflingSpeed && !IsPlayerControlled()) {
    FaceDirection(ai->target ? DirectionTo(*ai->target) : team->direction);
  }
}

void Unit::RaiseGuard() {
  RemoveAllArrows();
  const engine::TrackEntry* body = CurrentEntry();
  if (body && !CurrentEntry(kOverlayTrack)) {
    if (body->name().str().find("Stand") != std::string::npos) PlaySound(blockSound, position(), kRaiseGuardCue);
    // An overlay that mirrors the body, for the guard pose to blend from.
    const float time = body->AnimationTime();
    // A runner lends only its arm bones to the overlay if that clip was built, which leaves its
    // legs to the body track.
    const engine::SkeletonClip& mirror = IsRunning() && basicRunWithOnlyArms ? *basicRunWithOnlyArms : *body->clip;
    // Starting at the body's own time keeps the mirror in step with it, so the figure does not
    // jump.
    skeletonAnimation->Play(kOverlayTrack, mirror, false)->trackTime = time;
  }
  // The mirror went on the overlay track, so IsRunning still reads the body's old clip and picks
  // the matching guarded one.
  if (IsRunning() && !runWhileBlockingAnimations.empty()) {
    PlayAnimation(Pick(runWhileBlockingAnimations), true, GetRunModifier());
  } else if (!standWhileBlockingAnimations.empty()) {
    PlayAnimation(Pick(standWhileBlockingAnimations), false);
  }
}

// Goes by the pose on the overlay track, unlike IsBlocking, which goes by the time of the last
// order. AdjustedDamage uses this one, so the guard softens blows while its clip is on.
bool Unit::CanBlockAttack() const { return IsPlaying(blockAnimations, kOverlayTrack); }

bool Unit::IsBlocking() const { return Time::Now() - blockTime < BLOCK_COOLDOWN && !IsAttacking(); }

}  // namespace quillmar
