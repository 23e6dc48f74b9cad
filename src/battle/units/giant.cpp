/*
 * Turns one swing into a slam over an area, with size and reach grown from passivePower.
 * HitWithDamage gathers the enemies and barricades in front, keeps at most numberOfUnitsHitAtOnce
 * and damages them; those with a body are also hurled and stunned. The boss shares all this but
 * has its own death, which schedules no removal.
 */
#include "battle/units/giant.h"

#include "battle/control/user_interface.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/barricade.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Giant, GiantBoss>();

constexpr float kStatueFactor = 4;
constexpr float kGiantFactor = 2.5f;
constexpr float kBarricadeReachFactor = 2;
constexpr float kStunSeconds = 2;
/// It cannot turn until this fraction of a slam.
constexpr float kCommitUntil = 0.8f;
/// Under the giant's tournament banner, it shrugs off one hit in this many.
constexpr int kHitsPerBlock = 3;

constexpr SoundCue kBossDeathCue{1.5f, SoundCue::kAnywhere, 128, MixerGroup::DEFAULT};

}  // namespace

void Giant::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("numberOfUnitsHitAtOnce", numberOfUnitsHitAtOnce)("defaultAttackRange", defaultAttackRange);
}

void Giant::ResetForReuse() {
  Unit::ResetForReuse();
  hitNumber = 0;
  scaleIncreasePerLevel = 0;
  object().SetLocalScale(1);
}

void Giant::Init(Team* side) {
  Unit::Init(side);
  // Follows Unit::Init, which may set the stats that passivePower is read from.
  ScaleGiant();
  SetUnitSkin();
}

void Giant::ScaleGiant() {
  scaleIncreasePerLevel = passivePower;
  object().SetLocalScale(1 + scaleIncreasePerLevel);
  attackRange = (1 + scaleIncreasePerLevel) * defaultAttackRange;
}

void Giant::SetSlotsFromCampaignData(engine::Skeleton* skeleton) {
  const float size = originalScale.x * (1 + scaleIncreasePerLevel);
  engine::Object& figure = skeleton->object();
  // Keeping the sign of x leaves a mirrored figure mirrored.
  figure.SetLocalScale({size * engine::Sign(figure.localScale().x), size});
}

void Giant::UpdateHealthBar() {
  if (UserInterface::instance) ShowHealthBar(health != maxHealth);
}

bool Giant::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
  return IsPlayingAnAttack() && CurrentEntry()->AnimationTime() > 0 && IsBefore(kCommitUntil);
}

Unit* Giant::HitWithDamage(float damage) {
  FindTargetsToHit(damage);
  return nullptr;
}

void Giant::FindTargetsToHit(float damage) {
  const engine::Vec2 here = position().xy();
  // Targets are gathered before any is struck, because a killing blow takes the victim out of its
  // side, whose list is being walked here.
  for (Unit* foe : team->enemyTeam->units) {
    if (Faces(*foe) && Distance(foe->position().xy(), here) < attackRange) targetsToHit.push_back(foe);
  }
  for (Barricade* barricade : Battlefield::current->barricades) {
    const bool isInReach = std::abs(barricade->position().x - here.x) < kBarricadeReachFactor * attackRange;
    if (Faces(*barricade) && isInReach) targetsToHit.push_back(barricade);
  }
  // Foes come first and in list order, not by distance: with room for 3 and four foes in reach,
  // the fourth and all barricades are spared.
  if (std::ssize(targetsToHit) > numberOfUnitsHitAtOnce) targetsToHit.resize(numberOfUnitsHitAtOnce);
  for (Unit* target : targetsToHit) HitTarget(*target, damage);
  targetsToHit.clear();
}

void Giant::HitTarget(Unit& target, float damage) {
  if (target.type == Type::STATUE) damage *= kStatueFactor;
  if (target.type == Type::GIANT) damage *= kGiantFactor;
  target.Damage(damage, directionFacing, this);
  if (!target.rigidbody2d) return;
  // The shove spares those already falling, so it has to come before the stun that knocks the
  // target down.
  HurlAway(target);
  target.Stun(kStunSeconds, true);
}

void Giant::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool /*isBlockable*/,
                   DAMAGE_TYPE damageType, bool isCrit) {
  // The count runs 1, 2, 0, so under the banner the third hit is shrugged off, even one marked as
  // not blockable. Hits are counted without the banner too.
  hitNumber = (hitNumber + 1) % kHitsPerBlock;
  if (hitNumber == 0 && IsFriendly() && IsTournamentAvatar(TournamentData::AvatarType::GIANT)) {
    return ShowBlockedHit("Block");
  }
  Unit::Damage(amount, direction, inflictor, isHeadShot, false, damageType, isCrit);
}

void GiantBoss::OnFrame() {
  skeletonAnimation->object().SetLocalScale(originalScale);
  Giant::OnFrame();
}

void GiantBoss::Kill(bool isHeadShot, int dir, bool /*isSpearHeadShot*/) {
  // Does not call Unit::Kill, which would remove the body after 25 seconds and add quest progress.
  LeaveBattle();
  skeletonAnimation->timeScale = 1;
  if (rigidbody2d) rigidbody2d->drag = staticDrag;
  PlaySound(deathSound, position(), kBossDeathCue);
  PlayDeathAnimation(isHeadShot, dir, false);
}

}  // namespace quillmar
