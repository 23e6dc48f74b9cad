#pragma once

#include "data/units/unit_type.h"

namespace quillmar {

class Team;

/// Plays a side as a player would with the HUD: it orders units and changes the stance, and moves no unit itself.
class TeamAi {
 public:
  /// Sorts the side's `unitTypes` into buying order.
  explicit TeamAi(Team& team);

  /// One frame. It acts on STANDARD levels only.
  void Update();

  /// Negative when `a` is bought before `b`.
  static int CompareUnitTypes(UnitType a, UnitType b);

  bool ShouldUnGarrison() const;
  bool ShouldGarrison() const;
  bool ShouldAttack() const;
  bool ShouldDefend() const;
  /// Its military population against the enemy's; the ratio is 1 when the enemy has none.
  float BalanceOfPowersRatio() const;
  float BalanceOfPowers() const;

 private:
  void UpdateBuildTick();
  void BuyUnits();
  void UpdateDecisionTick();
  bool HasGiants() const;
  bool MustStayInTheField() const;
  bool IsUnderFire() const;
  float WallDistance(float x) const;

  Team& team;
  float lastGarrisonTime = 0;
  float lastBuildUpdate = 0;
  float timeDelayUnitsBuild;
  float timeDelayUnitsDecision;
  float timeDelayUnitsBuildCurrent = 0;
  float timeDelayUnitsDecisionCurrent = 0;
};

}  // namespace quillmar
