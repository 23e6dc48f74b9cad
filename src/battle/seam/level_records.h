#pragma once

#include <vector>

#include "data/units/unit_type.h"
#include "platform/scene/prefab.h"

namespace quillmar {

enum class GAME_TYPE { CAMPAIGN, TOURNAMENT, REDUVAZ_AVOZA, RANKING };
enum class LEVEL_TYPE { STANDARD, DEFENCE, ATTACK, ARENA, LAST_MAN_STANDING };
enum class GOLD_DISTRIBUTION_TYPE { STANDARD, NONE, GOLD_RUSH, LIMITED };

/// The upgrade level and multipliers with which the enemy's units of one kind are built.
struct UnitOverrides {
  UnitType unit = UnitType::MINION;
  int level = 1;
  float damageMultiplier = 1;
  float healthMultiplier = 1;

  void Describe(engine::Fields& fields);
};

/// How many units of one kind the computer keeps.
struct AiBuildTarget {
  UnitType unitType = UnitType::MINION;
  int numberOfUnit = 0;

  void Describe(engine::Fields& fields);
};

/// Reinforcements that come once.
struct SpawnGroup {
  bool hasSpawned = false;
  float time = 0;
  std::vector<UnitType> units;

  void Describe(engine::Fields& fields);
};

/// How a level sets one side up.
struct TeamVariables {
  engine::Prefab statue;
  int statueHealth = 0;
  int startingGold = 0;
  int aiAttackMilitaryPopulationTarget = 0;
  /// The kinds that the side can train.
  std::vector<UnitType> unitTypes;
  std::vector<UnitType> startingUnits;
  std::vector<UnitOverrides> customUnits;
  std::vector<AiBuildTarget> buildTargets;
  std::vector<SpawnGroup> spawnGroups;
  float timeDelayUnitsBuild = 0;
  float timeDelayUnitsDecision = 0;
  float timeDelayUnitsDecisionStart = 0;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
