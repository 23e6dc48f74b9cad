#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The wizard. He blasts the foes before him off their feet and summons minions. A cast starts its cooldown at once,
/// but acts only on its clip's "Hit" event.
class Zadazodo : public Unit {
 public:
  static constexpr int SUMMON_COOLDOWN = 5;
  static constexpr int STUN_COOLDOWN = 6;
  /// The blast itself reaches as far as `attackRange`.
  static constexpr int STUN_RANGE = 3;

  void CastStun();
  void CastSummon();
  bool CanSummon() const;
  /// How far each has recharged, from 0 to 1.
  float StunCooldown() const;
  float SummonCooldown() const;

  void Init(Team* side) override;
  void UpdateDrag() override;
  bool CanAttack() const override;
  void Attack() override;
  void Hit() override;
  bool IsAttacking(bool checkIfCloseToFinishing = false) const override;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  int maxMinions = 0;
  engine::Name stunAnimation, summonAnimation;
  float stunDuration = 3;
  /// His living summons.
  std::vector<engine::Ref<Unit>> minions;
  float userControlledDragMultiplier = 0.8f;
  float userControlledCooldownMultiplier = 0.8f;

 private:
  void ResetForReuse() override;
  int MinionLimit() const;
  float SummonPeriod() const;
  bool IsStunReady() const;
  bool IsInBlast(const Unit& other) const;
  void ShowBlast() const;
  void StunOpponents();
  void SpawnMinion();

  float originalStunDuration = 0;
  float lastStunCast = 0, lastSummonCast = 0;
  bool isWaitStunCast = false, isWaitSummon = false;
  std::vector<Unit*> unitsToDamage;
};

}  // namespace quillmar
