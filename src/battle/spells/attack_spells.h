#pragma once

#include "battle/spells/spell.h"

namespace quillmar {

/// Mends the side's statue and has it burn the nearest attacker with a beam.
class TurretPower : public Spell {
 public:
  bool AiShouldCast(const Team& side) const override;

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  /// Seconds between shots.
  float turretAttackSpeed = 2;
  /// A second.
  float turretAttackDamage = 100;
  float attackRange = 8;
  float healthIncrease = 1000;

 private:
  void OnCast() override;
  void ShowTurret(bool isShown) const;
  void FireWhenReady();

  float lastShootTime = 0;
};

/// Rains arrows over the whole field.
class ArrowVolley : public Spell {
 public:
  bool AiShouldCast(const Team& side) const override;

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;

  float arrowSpawnChancePerFixedUpdate = 0.1f;
  /// The chance that an arrow burns.
  float arrowEffectChance = 0.33f;
  float damage = 10;

 private:
  void OnCast() override;
  void SpawnArrow();
};

}  // namespace quillmar
