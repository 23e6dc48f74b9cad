#pragma once

namespace quillmar {

/// The kinds of unit. Saves and the game server hold these numbers and preference keys hold the names, so neither may
/// change.
enum class UnitType {
  MINION,
  VIDEVIZEVE,
  ARCHER,
  DUZUDIVA,
  ZADAZODO,
  GIANT,
  MINER,
  STATUE,
  VIDEVIZEVE_GENERAL,
  GIANT_BOSS,
  GIANT_LEADER,
  DUZUDIVA_GOLD,
  DUZUDIVA_ELITE,
  ARCHER_ELITE,
  BARRICADE,
  ZOMBIE,
  ZOMBIE_RISER,
  ZOMBIE_TANK,
  ZOMBIE_THROWER,
  ZOMBIE_RUNNER,
  ZOMBIE_RISER_CRAWLER,
  ZOMBIE_NOVU,
  VURUD,
  ZOMBIE_LEADER,
  ZOMBIE_TANK_LEADER,
  DUZUDIVA_ORVELUN,
  VIDEVIZEVE_REDUVAZ_AVOZA,
};

inline constexpr int kUnitTypeCount = static_cast<int>(UnitType::VIDEVIZEVE_REDUVAZ_AVOZA) + 1;

}  // namespace quillmar
