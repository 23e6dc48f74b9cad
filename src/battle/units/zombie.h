#pragma once

#include "battle/units/unit.h"

namespace quillmar {

class ConversionChannel;

/// What a zombie has done in this life.
struct ZombieState {
  bool isInCrawlMode = false;
  bool hasPounceHit = false;
  float lastPounceAttack = 0;
  /// The current ranged attack has acted.
  bool hasShot = false;
  float lastSummonTime = 0;
  int numberOfSummons = 0;
  engine::Ref<ConversionChannel> currentConversionChannel;
  float lastConvertEndTime = 0;
};

/// Every kind of undead. A template switches on what its kind does: rise from the ground, pounce, crawl on after a
/// first death, throw guts, summon risers, or drag a victim into the horde.
class Zombie : public Unit, public ZombieState {
 public:
  void SwitchToCrawl();
  /// Strikes and fells the first foe standing where it rises.
  void KnockBackAroundRise();
  void PounceAttack();
  void Convert();
  void SpawnRiser();
  void SpawnArrow();
  void EnableRenderer();
  bool IsChannelingConversion() const { return currentConversionChannel; }
  bool IsInPounceAttack() const;
  bool IsRising() const;

  void Init(Team* side) override;
  /// Falls into a crawl instead, if it can.
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void SetToSetupPose() override {}
  bool MustRunAtFullTimeScale() const override;
  float GetRunModifier() const override { return runScalingFactor * runPower; }
  bool CanAttack() const override;
  void Attack() override;
  void Hit() override;
  bool CanBePushed() const override { return !IsRising(); }
  void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
              DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL, bool isCrit = false) override;
  void Stun(float t, bool shouldFall) override;
  bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
  bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  AnimationList normalWalkAnimations{"Walk"}, normalAttackAnimations{"Attack1", "Attack"};
  AnimationList normalStandAnimations{"Idle"}, normalDeathAnimations{"Die"};
  /// Each zombie draws its own run power, within the variation.
  float baseWalkPower = 60, walkPowerVariation = 5;
  /// From run power to the speed of the walk clip.
  float runScalingFactor = 1;
  bool isImmuneToHeadShots = false;

  bool isRiser = true;
  engine::Name riseAnimation = "GetUp";

  bool isAbleToCrawl = true, isAlwaysCrawler = false;
  engine::Name transitionToCrawlModeAnimation = "Zombie-Deathinto-Crawl";
  AnimationList crawlWalkAnimations{"Laying_Move"}, crawlAttackAnimations{"Attack1", "Attack"};
  AnimationList crawlStandAnimations{"Idle"}, crawlDeathAnimations{"Die"};
  float crawlPower = 20;
  /// It takes no damage for a moment after this time. Falling into the crawl does not set it.
  float timeStartedCrawling = 0;

  bool canPounce = true;
  AnimationList pounceAttackAnimations{"Throw"};
  float pounceAttackDamage = 20;
  float POUNCE_ATTACK_COOLDOWN = 10;
  /// The forward force of a pounce; the AI sets it for the distance.
  float pouncePower = 5;

  bool isRangedZombie = false;
  engine::Name zombieThrowAnimation = "Attack";
  bool isSummoner = false;
  float summonCooldown = 5, summonMinCooldown = 2;
  int numSummonsTillMinCooldown = 20;
  bool isAbleToConvert = false;
  float convertCooldown = 10;

 private:
  void ResetForReuse() override;
  void Groan() const;
  void RangedHit();
  bool OwnsRunningChannel() const;
};

}  // namespace quillmar
