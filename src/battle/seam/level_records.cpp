/*
 * Pairs each stored key with a member for the engine's Fields. TeamVariables is the root of the
 * set: its vectors hold the other three records, so describing one side also covers its overrides,
 * build targets and reinforcements.
 */
#include "battle/seam/level_records.h"

namespace quillmar {

void UnitOverrides::Describe(engine::Fields& fields) {
  fields("unit", unit)("level", level)("damageMultiplier", damageMultiplier)("healthMultiplier", healthMultiplier);
}

void AiBuildTarget::Describe(engine::Fields& fields) { fields("unitType", unitType)("numberOfUnit", numberOfUnit); }

// hasSpawned is left out because it tracks the running battle; a group starts with it false from
// its initializer.
void SpawnGroup::Describe(engine::Fields& fields) { fields("time", time)("units", units); }

void TeamVariables::Describe(engine::Fields& fields) {
  fields("statue", statue)("statueHealth", statueHealth)("startingGold", startingGold);
  fields("aiAttackMilitaryPopulationTarget", aiAttackMilitaryPopulationTarget);
  fields("unitTypes", unitTypes)("startingUnits", startingUnits)("customUnits", customUnits);
  fields("buildTargets", buildTargets)("spawnGroups", spawnGroups);
  fields("timeDelayUnitsBuild", timeDelayUnitsBuild)("timeDelayUnitsDecision", timeDelayUnitsDecision);
  fields("timeDelayUnitsDecisionStart", timeDelayUnitsDecisionStart);
}

}  // namespace quillmar
