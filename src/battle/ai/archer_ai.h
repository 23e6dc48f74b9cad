#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Archer;

/// Lines up with a target, aims along a ballistic arc, draws and releases. Also mans the wall.
class ArcherAi : public Ai {
 public:
  explicit ArcherAi(Archer& owner);

  /// The low launch angle, in degrees, that carries speed `v` over a level distance. Its sign is gravity's, so raising
  /// the bow takes its negative. 0 when out of reach.
  static float AimAngle(float distance, bool& isAbleToHitTarget, float v);
  float GetRange() const;
  /// Where a castle archer shoots from.
  float WallPositionX() const;
  bool ShouldAim(const Unit* other);
  /// Whether to back away between shots, as a skilled player would.
  bool ShouldKite() const;
  void RunToTargetCastleArcher(engine::Vec2 point, bool adjustYEarly);

  void Update() override;
  engine::Vec2 GetTargetAttackSpot(const Unit& other) override;
  void RunToTarget(engine::Vec2 point, bool adjustYEarly) override;
  bool InAgroRange(const Unit* other) override;
  bool CanAttack(const Unit* other) override;
  float AiDistance(const Unit& other) const override;

 private:
  /// Returns whether it drew the bow.
  bool UpdateAiming();
  void Shoot(bool hasDrawn);
  void TakePosition();
  void HoldWaypoint();
  bool MustHoldFire();

  Archer& archer;
  bool isAiming = false;
  float lastNotAimingTime = 0;
};

}  // namespace quillmar
