/*
 * Plays one side by itself on two independent timers, one for purchases and one for stance. Each
 * frame advances both, and a timer that runs out triggers one decision and draws a new, slightly
 * random interval. Purchases follow the sorted `unitTypes` list and end in `Team::QueueUnit`.
 * Stance decisions compare the two military populations, the distance of the enemy from the wall
 * and recent fire, then call `Garrison`, `Defend` or `Attack`. The `Should...` methods only answer
 * questions, and the side itself carries out the change.
 */
#include "battle/teams/team_ai.h"

#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/structures/statue.h"
#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using engine::Time;

// A share of the interval in either direction: a usual 5 seconds becomes anything from 4 to 6.
constexpr float kJitter = 0.2f;
constexpr float kSecondsBetweenPurchases = 2, kSecondsBetweenGarrisons = 6;
constexpr float kLowStatueHealth = 300;
/// How long launches and wounds count as being under fire.
constexpr float kFireMemory = 10;

// Distances of the enemy from the wall.
constexpr float kAtTheGate = 16, kWithdrawn = 20, kWithinBowshot = 30;

// The balance of powers beyond which it changes its stance, under fire and otherwise.
constexpr float kRatioToSallyUnderFire = 0.65f, kRatioToShelterUnderFire = 0.6f;
// Under fire, a ratio between 0.3 and 0.7 changes neither an attack nor a defence, which keeps the
// side from flipping between the two. `kRatioToAttack` serves both ways: above it an attack may
// start, below it one is called off.
constexpr float kRatioToAttackUnderFire = 0.7f, kRatioToFallBackUnderFire = 0.3f, kRatioToAttack = 0.8f;
// These are differences of population, not ratios. As populations are whole numbers, more than -1
// means at least even, and less than -3 means at least 4 behind.
constexpr float kBalanceToSally = -1, kBalanceToShelter = -3;
// With an attack target of 10, an attacking side of 5 falls back, while one of 7 may carry on.
constexpr float kShareOfTargetToFallBack = 0.6f;

float Jittered(float seconds) { return seconds + engine::Random::Range(-seconds * kJitter, seconds * kJitter); }

/// Counts a frame; true when the interval is over, and then a new one is drawn around `usual`.
bool Tick(float& elapsed, float& interval, float usual) {
  // The call that ends an interval adds no frame time, and what ran over is dropped rather than
  // carried into the next interval.
  if (elapsed < interval) {
    elapsed += Time::Delta();
    return false;
  }
  elapsed = 0;
  interval = Jittered(usual);
  return true;
}

// A kind missing from the buying order gets -1, so it sorts ahead of the listed ones.
int BuyingPosition(UnitType type) {
  const auto found = std::ranges::find(Unit::buyOrder, type);
  return found == Unit::buyOrder.end() ? -1 : static_cast<int>(found - Unit::buyOrder.begin());
}

// On these two layouts `ShouldAttack` always agrees and `ShouldDefend` never does, so population
// plays no part in choosing between them.
bool HasNoMinesToGuard() {
  const GOLD_DISTRIBUTION_TYPE layout = LevelRules::current->goldDistrubtionType;
  return layout == GOLD_DISTRIBUTION_TYPE::GOLD_RUSH || layout == GOLD_DISTRIBUTION_TYPE::NONE;
}

}  // namespace

// The first decision waits for the `Start` delay, later ones for the regular delay. The sort
// reorders the list inside the level's record itself, and `BuyUnits` relies on that order as its
// priority.
TeamAi::TeamAi(Team& team)
    : team(team),
      timeDelayUnitsBuild(Jittered(team.teamVariables.timeDelayUnitsBuild)),
      timeDelayUnitsDecision(Jittered(team.teamVariables.timeDelayUnitsDecisionStart)) {
  std::ranges::stable_sort(team.teamVariables.unitTypes, [](auto a, auto b) { return CompareUnitTypes(a, b) < 0; });
}

int TeamAi::CompareUnitTypes(UnitType a, UnitType b) { return BuyingPosition(a) - BuyingPosition(b); }

void TeamAi::Update() {
  if (LevelRules::current->levelType != LEVEL_TYPE::STANDARD) return;
  UpdateBuildTick();
  UpdateDecisionTick();
}

void TeamAi::UpdateBuildTick() {
  if (!Tick(timeDelayUnitsBuildCurrent, timeDelayUnitsBuild, team.teamVariables.timeDelayUnitsBuild)) return;
  // An order still in the queue blocks new purchases. The timer has already restarted by then, so
  // the next attempt comes a whole interval later.
  if (Time::Now() - lastBuildUpdate <= kSecondsBetweenPurchases || !team.buildQueue.empty()) return;
  BuyUnits();
  lastBuildUpdate = Time::Now();
}

// Buys the first kind in order that is below its target and within the gold. A kind that is too
// dear is passed over, so a later, cheaper one can still be bought. Counting only living units is
// enough here, because `UpdateBuildTick` calls this with an empty queue.
void TeamAi::BuyUnits() {
  bool isSaving = false;
  for (const UnitType type : team.teamVariables.unitTypes) {
    const Unit* kind = Unit::GetUnitData(type);
    if (!kind || team.NumberOfUnitsOfType(type) >= LevelRules::GetTeamAiBuildTargetForUnit(team, type)) continue;
    if (team.gold >= kind->cost) return team.QueueUnit(type);
    isSaving = true;
  }
  // A wanted kind was too dear, so the gold is kept for it instead of going into extras.
  if (isSaving) return;
  // With all targets met, it tries one more of each fighting kind, and `QueueUnit` turns down
  // those that gold or population do not allow.
  for (const UnitType type : team.teamVariables.unitTypes)
    if (type != UnitType::MINER) team.QueueUnit(type);
}

void TeamAi::UpdateDecisionTick() {
  if (!Tick(timeDelayUnitsDecisionCurrent, timeDelayUnitsDecision, team.teamVariables.timeDelayUnitsDecision)) return;
  // A sheltering side only asks whether to come out, and it comes out to defend, so an attack
  // takes at least one more decision. In the field, sheltering is considered before attacking or
  // falling back.
  if (team.stance == Team::Stance::GARRISON) {
    if (ShouldUnGarrison()) team.Defend();
  } else if (ShouldGarrison()) {
    team.Garrison();
    lastGarrisonTime = Time::Now();
  } else if (team.stance == Team::Stance::DEFEND) {
    if (ShouldAttack()) team.Attack();
  } else if (ShouldDefend()) {
    team.Defend();
  }
}

bool TeamAi::ShouldUnGarrison() const {
  if (MustStayInTheField()) return true;
  if (IsUnderFire()) return BalanceOfPowersRatio() > kRatioToSallyUnderFire;
  // `MustStayInTheField` has already returned true if the enemy has no forward unit, so the
  // reference can be followed here.
  if (WallDistance(team.enemyTeam->mostForwardUnit->position().x) > kWithdrawn) return true;
  return team.militaryPopulation > 0 && BalanceOfPowers() > kBalanceToSally;
}

bool TeamAi::ShouldGarrison() const {
  if (MustStayInTheField()) return false;
  const Team& enemy = *team.enemyTeam;
  const bool isDefenceless = enemy.militaryPopulation >= 1 && team.militaryPopulation == 0;
  // This check comes before the waiting time below, so a side without fighters can shelter again
  // at once.
  if (isDefenceless && WallDistance(enemy.mostForwardUnit->position().x) < kAtTheGate) return true;
  // The wait counts from the moment it last took shelter, not from when it came out.
  if (team.stance != Team::Stance::GARRISON && Time::Now() - lastGarrisonTime < kSecondsBetweenGarrisons) return false;
  const float armyDistance = WallDistance(enemy.averageMilitaryPositionX);
  // With 5 against 10 the ratio is 0.5, so an enemy army within 30 of the wall sends it inside.
  if (IsUnderFire() && armyDistance < kWithinBowshot && BalanceOfPowersRatio() < kRatioToShelterUnderFire) return true;
  return armyDistance < kAtTheGate && BalanceOfPowers() < kBalanceToShelter;
}

bool TeamAi::ShouldAttack() const {
  if (HasNoMinesToGuard() || HasGiants()) return true;
  const Personality* persona = LevelRules::current->personality;
  const bool answersFire = !persona || persona->userControlSkill >= Personality::UserControlSkill::USES_IT_BUT_NOT_WELL;
  // A side that answers fire ignores its population target: 8 against 11 gives about 0.73, enough
  // to attack. One that does not must meet the target below even while being shot at.
  if (IsUnderFire() && answersFire) return BalanceOfPowersRatio() > kRatioToAttackUnderFire;
  return team.militaryPopulation >= team.teamVariables.aiAttackMilitaryPopulationTarget &&
         BalanceOfPowersRatio() > kRatioToAttack;
}

bool TeamAi::ShouldDefend() const {
  if (HasNoMinesToGuard() || HasGiants()) return false;
  if (IsUnderFire()) return BalanceOfPowersRatio() < kRatioToFallBackUnderFire;
  const auto target = static_cast<float>(team.teamVariables.aiAttackMilitaryPopulationTarget);
  return target * kShareOfTargetToFallBack > static_cast<float>(team.militaryPopulation) ||
         BalanceOfPowersRatio() < kRatioToAttack;
}

float TeamAi::BalanceOfPowersRatio() const {
  const int theirs = team.enemyTeam->militaryPopulation;
  // The cast comes before the division, as whole numbers would turn 3 against 4 into 0.
  return theirs == 0 ? 1 : static_cast<float>(team.militaryPopulation) / static_cast<float>(theirs);
}

float TeamAi::BalanceOfPowers() const {
  return static_cast<float>(team.militaryPopulation - team.enemyTeam->militaryPopulation);
}

bool TeamAi::HasGiants() const {
  return team.NumberOfUnitsOfType(UnitType::GIANT_BOSS) + team.NumberOfUnitsOfType(UnitType::GIANT) > 0;
}

/// Giants cannot shelter, a failing statue cannot be left alone, and without an enemy there is nothing to hide from.
bool TeamAi::MustStayInTheField() const {
  const bool isStatueLow = team.statue && team.statue->health < kLowStatueHealth;
  return HasGiants() || isStatueLow || !team.enemyTeam->mostForwardUnit;
}

bool TeamAi::IsUnderFire() const {
  // Both times start at 0, which early in a level could pass for recent fire, hence the minimum
  // playing time. The enemy must have launched something and this side must have been hurt, each
  // within the last 10 seconds.
  return Battlefield::GetTimePlayLevel() > kFireMemory &&
         Time::Now() - team.enemyTeam->lastProjectileLaunchTime < kFireMemory &&
         Time::Now() - team.lastTeamDamagedTime < kFireMemory;
}

// The distance has no sign: an enemy 5 past the wall counts the same as one 5 in front of it.
float TeamAi::WallDistance(float x) const { return std::abs(x - team.WallX()); }

}  // namespace quillmar
