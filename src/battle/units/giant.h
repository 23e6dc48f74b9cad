#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The heavy unit. Its slam knocks down several foes at once, nothing stuns it, and its passive power makes it grow.
class Giant : public Unit {
 public:
  void ScaleGiant();

  void Init(Team* side) override;
  void SetSlotsFromCampaignData(engine::Skeleton* skeleton) override;
  void UpdateHealthBar() override;
  /// The slam. Returns none, however many it hits.
  Unit* HitWithDamage(float damage) override;
  void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
              DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL, bool isCrit = false) override;
  void Stun(float /*t*/, bool /*shouldFall*/) override {}
  bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;

  void Describe(engine::Fields& fields) override;

  float scaleIncreasePerLevel = 0;
  int numberOfUnitsHitAtOnce = 3;
  /// The reach before growth.
  int defaultAttackRange = 4;

 private:
  void ResetForReuse() override;
  void FindTargetsToHit(float damage);
  void HitTarget(Unit& target, float damage);

  int hitNumber = 0;
  std::vector<Unit*> targetsToHit;
};

/// The giant of the boss level. Its body stays on the field for the finale.
class GiantBoss : public Giant {
 public:
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void OnFrame() override;
};

}  // namespace quillmar
