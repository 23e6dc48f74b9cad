#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The spearman. His raised shield may stop a frontal hit outright, and he can throw one spear in a life.
class Duzudiva : public Unit {
 public:
  /// False when he cannot attack now, or has thrown already.
  bool ThrowSpear();
  bool IsThrowingSpear() const;
  /// Rolls whether the raised shield holds.
  bool IsBlockable() const;
  /// Follows a throw. He fights on with the same clips, so there is nothing to change.
  void PullOutSword() {}

  void Init(Team* side) override;
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void Attack() override;
  void Hit() override;
  void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
              DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL, bool isCrit = false) override;
  bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
  void SetBlockAnimation() override;

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  float duzudivaBlockChance = 0;
  engine::Name spearThrowAnimation;
  engine::Ref<engine::Object> madnessEffect;
  float spearDamage = 200;
  bool hasThrownSpear = false;
  /// He has not fought yet, and still runs with his spear at rest.
  bool isRunNoAttack = true;

 private:
  engine::Name ChooseRunAnimation() const override;
  void SpawnSpear();
};

/// Shows one of several spear models.
class SpearUpgradePicker : public engine::Component {
 public:
  void SetSpear(int upgradeLevel);

  void Describe(engine::Fields& fields) override { fields("spears", spears); }

  std::vector<engine::Ref<engine::Object>> spears;
};

}  // namespace quillmar
