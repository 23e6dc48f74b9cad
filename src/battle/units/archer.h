#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// Where an archer is in his shot: idle, drawing (neither released nor shot), released, and idle again once shot.
struct BowState {
  /// Degrees; positive raises the bow. The current aim eases toward the target.
  float currentAim = 0, targetAim = 0;
  bool hasReleased = true, hasShot = true;
  /// 0 to 1: the share of the arrow's full speed.
  float drawPower = 0;
  float timeReleased = 0;
  /// The facing at the moment of release.
  float directionToShootArrow = 0;
  bool shouldDrawBow = false;
  /// While it counts down after a release, the archer walks instead of running.
  float delayShooting = 0;
  bool isCritFlag = false;
};

/// The bowman, in the field or on his side's wall. The bow plays on the overlay track, so he can walk while he draws.
class Archer : public Unit, public BowState {
 public:
  /// The player's draw: begins one, or eases it toward `power`.
  void DrawBow(float power);
  /// The AI's draw, which starts more slowly.
  void DrawBowGradually(float power);
  /// Cancels the shot.
  void UnDrawBow();
  void SetArcherDrawBack(float /*power*/) { shouldDrawBow = true; }
  void Aim(float angle);
  bool IsAimed() const;
  bool IsBowDrawn() const;
  bool IsReloading() const { return hasReleased && IsAttacking(); }
  bool IsDrawingBowBack() const { return !hasReleased && IsAttacking(); }
  /// Rolls for it, and keeps the result in `isCritFlag`.
  bool IsCriticalHit();
  /// Rolls the damage of the next arrow.
  int GetAttackDamage();

  void Init(Team* side) override;
  void Run(float x, float y, bool shouldFaceDirection) override;
  bool CanRun() const override { return !IsStunned(); }
  void Attack() override;
  void ReleaseAttack() override;
  void Hit() override;
  bool CanReceiveReflectDamage() const override { return !isCastleArcher; }
  bool IsAttacking(bool checkIfCloseToFinishing = false) const override;

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnLateFrame() override;

  float critChance = 0.5f;
  /// The largest force of a run order while the bow is drawn.
  float walkPower = 64;
  float range = 15;
  bool isCastleArcher = false;
  bool isCastleArcherActivated = false;
  float castleArcherAttackDamage = 0;
  float castleArcherRange = 20;

 private:
  void ResetForReuse() override;
  void EaseDraw(float power, float easing);
  void PlayBow(float fromTime, float timeScale);
  void SpawnArrow();
  void UpdateAim();
  void RunAnimation();
  void Walk();
};

}  // namespace quillmar
