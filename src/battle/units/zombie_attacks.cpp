// The ways a Zombie attacks: claws, the pounce, thrown guts, summons and conversion.

#include "battle/ai/archer_ai.h"
#include "battle/control/archer_controls.h"
#include "battle/effects/arrow.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/conversion_channel.h"
#include "battle/units/zombie.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using engine::Time;
namespace Random = engine::Random;

constexpr float kKnockDownSeconds = 1.5f;
constexpr float kRiseRadius = 1;

const engine::Name kGuts = "Guts", kThrowingArmBone = "Arm_L";
/// The aim assumes it, so the "Guts" template must agree.
constexpr float kGutsSpeed = 12;
constexpr float kBlindThrowDegrees = 45;
/// Of the angle for a level throw: the guts leave from shoulder height.
constexpr float kLeastAngleShare = 0.9f, kMostAngleShare = 0.95f;

}  // namespace

bool Zombie::CanAttack() const {
  if (isSummoner) {
    // The wait shrinks as summons add up: with the defaults, 10 of 20 gives a share of 0.5 and a
    // wait of 3.5 seconds, between 5 and 2. It holds back any attack of a summoner, not just the
    // summons.
    const float practice = static_cast<float>(numberOfSummons) / numSummonsTillMinCooldown;
    if (Time::Now() - lastSummonTime < engine::Lerp(summonCooldown, summonMinCooldown, practice)) return false;
  }
  return !IsChannelingConversion() && Unit::CanAttack();
}

void Zombie::Attack() {
  if (!CanAttack()) return;
  RemoveAllArrows();
  const bool isRangedAttack = isRangedZombie && !isInCrawlMode;
  // Arms the throw for a single action; RangedHit ignores further Hit events until the next throw.
  if (isRangedAttack) hasShot = false;
  PlayAttack(isRangedAttack ? zombieThrowAnimation : Random::Pick(attackAnimations), 1);
  FaceTarget();
}

void Zombie::PounceAttack() {
  // The pounce has its own cooldown, counted from take-off, on top of the general check.
  if (Time::Now() - lastPounceAttack <= POUNCE_ATTACK_COOLDOWN || !CanAttack()) return;
  hasPounceHit = false;
  PlayAttack(Random::Pick(pounceAttackAnimations), 1);
  lastPounceAttack = Time::Now();
}

void Zombie::Hit() {
  if (isRangedZombie) return RangedHit();
  // Set even when nobody is struck; from here on OnPhysicsStep no longer resets the drag.
  hasPounceHit = true;
  if (!IsInPounceAttack()) {
    HitWithDamage(attackDamage);
  } else if (Unit* victim = HitWithDamage(pounceAttackDamage)) {
    victim->Stun(kKnockDownSeconds, true);
  }
}

void Zombie::RangedHit() {
  // The first Hit of a throw gets through and the rest return. Conversion comes first when its
  // cooldown has passed, and it uses up the throw even if Convert finds no fitting target.
  if (std::exchange(hasShot, true)) return;
  if (isAbleToConvert && Time::Now() - lastConvertEndTime > convertCooldown) {
    Convert();
  } else if (isSummoner) {
    SpawnRiser();
  } else {
    SpawnArrow();
  }
}

void Zombie::KnockBackAroundRise() {
  for (Unit* foe : team->enemyTeam->units) {
    // Takes the first foe in list order that is closer than the radius, which need not be the
    // nearest, and stops there.
    if (Distance(foe->position().xy(), position().xy()) >= kRiseRadius) continue;
    foe->Damage(attackDamage, DirectionTo(*foe), this);
    foe->Stun(kKnockDownSeconds, true);
    return;
  }
}

void Zombie::Convert() {
  if (!ai->target || ai->target->type == Type::STATUE) return;
  // Keeping the reference blocks attacks and lets OnFrame notice the channel's end.
  currentConversionChannel = &AssetCache::GetEffect<ConversionChannel>("ConversionChannel");
  currentConversionChannel->ChannelStart(this, ai->target);
}

void Zombie::SpawnRiser() {
  // A refused spawn costs nothing: the count and the cooldown move on only after a success.
  if (!LevelRules::current->RiserSpawn(false)) return;
  engine::LogInfo("Spawn riser");
  if (!isSummoner) return;
  ++numberOfSummons;
  lastSummonTime = Time::Now();
}

void Zombie::SpawnArrow() {
  Arrow& guts = AssetCache::GetEffect<Arrow>(kGuts);
  guts.damage = attackDamage;
  guts.team = team;
  guts.launchY = position().y;
  guts.object().SetPosition(BonePosition(kThrowingArmBone));

  float elevation = kBlindThrowDegrees;
  if (ai->target) {
    bool isInReach = false;
    // Aims with the distance alone, as if the target were to the right; the facing is applied to
    // the x part below. The throw goes ahead whatever isInReach says.
    elevation = std::abs(ArcherAi::AimAngle(std::abs(ai->target->position().x - position().x), isInReach, kGutsSpeed));
  }
  // Without a target, 45 degrees becomes an angle between 40.5 and 42.75.
  const engine::Vec2 way = engine::Vec2::FromDegrees(elevation * Random::Range(kLeastAngleShare, kMostAngleShare));
  guts.Init({way.x * directionFacing, way.y}, 1, this);
  ArcherControls::OfferToFollow(*this, guts.object());
  team->lastProjectileLaunchTime = Time::Now();
}

}  // namespace quillmar
