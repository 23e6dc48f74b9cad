#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The healer. Its "attack" mends and cures the wounded ally that its AI has picked.
class Vurud : public Unit {
 public:
  bool CanCastHeal() const;
  void CastHeal();
  bool IsCastingHeal() const;

  void Init(Team* side) override;
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void Attack() override;
  void Hit() override;
  bool IsAttacking(bool checkIfCloseToFinishing = false) const override;

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  float healAmount = 40;
  float healCooldown = 1;
  engine::Name healingAnimation;

 private:
  void ShowHealGlow() const;

  float lastHealTime = 0;
  float lastHealEffectSpawn = 0;
};

}  // namespace quillmar
