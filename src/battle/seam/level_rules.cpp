/*
 * Answers the simulation's questions about the level: how many units the computer keeps, which
 * units flee and which cheer. The last two depend on the winner held by the current Battlefield,
 * so both answer no until the battle is decided.
 */
#include "battle/seam/level_rules.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "battle/teams/team_ai.h"
#include "battle/units/unit.h"

namespace quillmar {
namespace {

// Any kind that is not listed cheers, so a new unit type does too unless it is added here.
bool CanCheer(UnitType type) {
  using enum UnitType;
  constexpr std::array kSilent{GIANT,       GIANT_BOSS,     GIANT_LEADER, ZOMBIE, ZOMBIE_RISER,
                               ZOMBIE_TANK, ZOMBIE_THROWER, ZOMBIE_NOVU,  VURUD};
  return std::ranges::find(kSilent, type) == kSilent.end();
}

// Null without a battle and also while one is undecided; callers must test it.
const Team* Winner() { return Battlefield::current ? Battlefield::current->winningTeam : nullptr; }

}  // namespace

LevelRules::LevelRules() = default;
LevelRules::~LevelRules() = default;

// The level's own record wins over the defaults, and the first match counts. A record of MINER
// with 8 gives 8 instead of 5, and one with 0 keeps none. Kinds without a default give 0.
int LevelRules::GetTeamAiBuildTargetForUnit(const Team& team, UnitType unitType) {
  for (const AiBuildTarget& target : team.teamVariables.buildTargets)
    if (target.unitType == unitType) return target.numberOfUnit;
  switch (unitType) {
    case UnitType::MINER:
      return MINER_BUILD_TARGET;
    case UnitType::VIDEVIZEVE:
      return VIDEVIZEVE_BUILD_TARGET;
    case UnitType::ARCHER:
      return RARERODE_BUILD_TARGET;
    case UnitType::DUZUDIVA:
      return DUZUDIVA_BUILD_TARGET;
    case UnitType::GIANT:
      return GIANT_BUILD_TARGET;
    case UnitType::ZADAZODO:
      return ZADAZODO_BUILD_TARGET;
    default:
      return 0;
  }
}

// Only the beaten enemy of a defence level runs; when the player loses, nobody does.
bool LevelRules::ShouldRunHome(const Unit& unit) const {
  const Team* winner = Winner();
  return levelType == LEVEL_TYPE::DEFENCE && winner && winner->IsFriendly() && unit.team == winner->enemyTeam;
}

bool LevelRules::ShouldUnitCheer(const Unit& unit) const {
  const Team* winner = Winner();
  if (!winner || unit.team != winner) return false;
  // In this mode a victory of the enemy side goes without cheers.
  if (GetGameType() == GAME_TYPE::REDUVAZ_AVOZA && !winner->IsFriendly()) return false;
  return CanCheer(unit.type);
}

void LevelRules::Describe(engine::Fields& fields) {
  fields("levelType", levelType)("goldDistrubtionType", goldDistrubtionType);
  fields("friendlyTeam", friendlyTeam)("enemyTeam", enemyTeam)("desperationSpawnGroup", desperationSpawnGroup);
  fields("populationLimit", populationLimit)("hasInstantBuild", hasInstantBuild)("isDebugLevel", isDebugLevel);
  fields("skinIndex", skinIndex).Optional("personality", personality);
}

}  // namespace quillmar
