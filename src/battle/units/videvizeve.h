#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The swordsman. He leaps at a foe he is running toward, and his side's rage spell makes him faster and fiercer.
class Videvizeve : public Unit {
 public:
  /// The player's own swordsman leaps without it.
  static constexpr float JUMP_ATTACK_COOLDOWN = 10;

  void JumpAttack();
  bool IsInJumpAttack() const;

  void Init(Team* side) override;
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void UpdateDrag() override;
  void Attack() override;
  void Block() override;
  void Hit() override;
  bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
  bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;

  float jumpAttackDamage = 0;
  AnimationList jumpAttackAnimations;
  engine::Ref<engine::Object> rageParticleEffect;
  float rageRunningDragDecrease = 0;

 private:
  void ResetForReuse() override;

  bool hasJumpAttackHit = false;
  float lastJumpAttack = 0;
  float lastAttackTime = 0;
};

}  // namespace quillmar
