/*
 * Chooses the next unit to train and the stance of the friendly team from a single look at the
 * battle. Both choices compare the two armies by Strength and ask whether the enemy is near the
 * wall, and both depend on what gold and room are left. No state is kept here; the only memory is
 * the team's present stance, which makes an attack harder to start than to continue.
 */
#include "playtest/strategy.h"

#include <cmath>

#include "battle/mining/mine.h"
#include "battle/structures/statue.h"
#include "flow/game.h"
#include "flow/levels/level.h"

namespace playtest {
namespace {

using namespace quillmar;
using Stance = Team::Stance;

constexpr int kFirstMiners = 4, kMostMiners = 8;
constexpr std::size_t kLongestQueue = 2;
/// A plain swordsman has a strength of about 37.
constexpr float kSmallestAttack = 300;
// Against an enemy strength of 500, an attack starts above 800 and goes on while above 400, and
// shelter is sought below 200. The gap between the first two keeps the army from turning back and
// forth.
constexpr float kOddsToAttack = 1.6f, kOddsToRetreat = 0.8f, kOddsToShelter = 0.4f;
/// With less room than this in the army, waiting gains nothing.
constexpr int kSpareRoom = 3;
constexpr float kSoundStatue = 0.8f;
/// With this much gold, the barracks are what holds it back, so it trains the dear kinds.
constexpr int kRich = 700, kDear = 300;
/// From the wall.
constexpr float kHomeGround = 22;

/// How many of a kind it keeps, against the other kinds.
struct Share {
  UnitType kind;
  float share;
};
constexpr Share kArmy[] = {{UnitType::VIDEVIZEVE, 4},
                           {UnitType::ARCHER, 4},
                           {UnitType::DUZUDIVA, 2.5f},
                           {UnitType::ZADAZODO, 0.5f},
                           {UnitType::GIANT, 0.6f}};

// Sums the root of health times damage over the fighting units: 100 health and 16 damage count 40.
// Health is clamped at zero because the root of a negative number is NaN, which would spoil the
// whole sum.
float Strength(const Team& team) {
  float strength = 0;
  for (const Unit* unit : team.units)
    if (!unit->IsStructure() && unit->type != UnitType::MINER)
      strength += std::sqrt(std::max(unit->health, 0.f) * unit->attackDamage);
  return strength;
}

bool IsInvaded(const Team& team) {
  const Unit* nearest = team.enemyTeam->mostForwardUnit;
  return nearest && team.enemyTeam->militaryPopulation > 0 && nearest->position().x - team.WallX() < kHomeGround;
}

/// The enemy has slipped past the army, and no race to the statues can be won from here.
bool IsOutflanked(const Team& team) {
  // IsInvaded comes first because it also establishes that there is a foremost enemy unit to read.
  return IsInvaded(team) && team.enemyTeam->mostForwardUnit->position().x < team.averageMilitaryPositionX;
}

bool CanStatueWait(const Team& team) { return team.statue->health > team.statue->maxHealth * kSoundStatue; }

// Queued units count as owned, so the same need is not ordered twice while training runs.
int CountWithQueued(const Team& team, UnitType kind) {
  return team.NumberOfUnitsOfType(kind) +
         static_cast<int>(std::ranges::count(team.buildQueue, kind, &Team::UnitBuildQueue::type));
}

bool CanTrain(const Game& battle, UnitType kind) {
  const Team& team = *battle.friendlyTeam;
  return std::ranges::count(team.teamVariables.unitTypes, kind) > 0 &&
         team.population + Unit::GetUnitData(kind)->population <= battle.level->populationLimit;
}

bool CanPay(const Team& team, UnitType kind) { return Unit::GetUnitData(kind)->GetCost(true) <= team.gold; }

// Counts places at mines that still have gold. Unless the level shares its gold, only mines left
// of x = 0 count.
int MiningSpots(const Game& battle) {
  const bool isShared = battle.level->goldDistrubtionType == GOLD_DISTRIBUTION_TYPE::GOLD_RUSH;
  const auto isOurs = [&](const Mine* mine) {
    return mine->HasGold() && (isShared || mine->object().position().x < 0);
  };
  return static_cast<int>(std::ranges::count_if(battle.mines, isOurs)) * Mine::MAX_MINERS_PER_MINE;
}

bool WantsMiner(const Game& battle) {
  const Team& team = *battle.friendlyTeam;
  const int miners = CountWithQueued(team, UnitType::MINER);
  // A population limit of 24 allows at most 6 miners, and fewer if the mines have fewer places.
  const int most = std::min({kMostMiners, MiningSpots(battle), battle.level->populationLimit / 4});
  if (miners >= most || !CanTrain(battle, UnitType::MINER)) return false;
  const bool isOutmatched = Strength(team) < Strength(*team.enemyTeam);
  if (isOutmatched && IsInvaded(team)) return false;
  // The first four miners come regardless of the odds. Past that, a weaker team adds one only
  // while soldiers outnumber miners: with 5 miners, 6 soldiers allow another and 3 do not.
  return miners < kFirstMiners || !isOutmatched || miners < team.militaryPopulation;
}

/// The kind that is furthest below its share; without `canWait`, of those that it can pay for.
std::optional<UnitType> NextSoldier(const Game& battle, bool canWait) {
  const Team& team = *battle.friendlyTeam;
  std::optional<UnitType> best;
  float lowest = 0;
  for (const auto& [kind, share] : kArmy) {
    if (!CanTrain(battle, kind) || (!canWait && !CanPay(team, kind))) continue;
    // When rich, a cheap choice gives way to the next kind that can be trained, whatever their
    // fills. With no such kind after it, the cheap one stands.
    if (team.gold > kRich && best && Unit::GetUnitData(*best)->GetCost(true) < kDear) best.reset();
    // Counts the unit about to be added. Six of a kind with share 4 give 7 / 4 = 1.75, and none
    // with share 0.6 give 1 / 0.6 = 1.67, so the second is chosen. On a tie the earlier kind
    // stays.
    const float fill = static_cast<float>(CountWithQueued(team, kind) + 1) / share;
    if (best && fill >= lowest) continue;
    best = kind;
    lowest = fill;
  }
  return best;
}

bool CanGrow(const Game& battle) {
  const Team& team = *battle.friendlyTeam;
  if (!team.buildQueue.empty()) return true;
  if (team.population + kSpareRoom > battle.level->populationLimit) return false;
  return MiningSpots(battle) > 0 || NextSoldier(battle, false);
}

/// On a defence level there is nothing to march on until the last wave has come.
bool HasTarget(const Level& level) {
  if (level.GetGameType() == GAME_TYPE::REDUVAZ_AVOZA) return false;
  return level.levelType != LEVEL_TYPE::DEFENCE ||
         std::ranges::all_of(level.enemyTeam.spawnGroups, &SpawnGroup::hasSpawned);
}

}  // namespace

std::optional<UnitType> ChooseRecruit(const Game& battle) {
  const Team& team = *battle.friendlyTeam;
  if (team.buildQueue.size() >= kLongestQueue) return std::nullopt;
  // Saving for a dearer kind is allowed only while gold can still be mined, the enemy is away from
  // the wall and the team is not the weaker one.
  const bool canWait = MiningSpots(battle) > 0 && !IsInvaded(team) && Strength(team) >= Strength(*team.enemyTeam);
  const std::optional<UnitType> kind = WantsMiner(battle) ? UnitType::MINER : NextSoldier(battle, canWait);
  // A wanted miner that cannot be paid for yet also holds back soldiers, so the gold is saved for
  // it.
  return kind && CanPay(team, *kind) ? kind : std::nullopt;
}

Stance ChooseStance(const Game& battle) {
  const Team& team = *battle.friendlyTeam;
  const float ours = Strength(team), theirs = Strength(*team.enemyTeam);
  if (battle.level->levelType == LEVEL_TYPE::LAST_MAN_STANDING)
    return CanGrow(battle) ? Stance::DEFEND : Stance::ATTACK;
  // Tested before HasTarget, so that the army can shelter on defence levels too.
  if (IsInvaded(team) && ours < theirs * kOddsToShelter && CanStatueWait(team)) return Stance::GARRISON;
  if (!HasTarget(*battle.level) || IsOutflanked(team)) return Stance::DEFEND;
  if (team.stance == Stance::ATTACK && ours > theirs * kOddsToRetreat) return Stance::ATTACK;
  const bool isReady = ours > kSmallestAttack && ours > theirs * kOddsToAttack;
  // An army that cannot grow attacks even at poor odds, since waiting would not improve them.
  return isReady || !CanGrow(battle) ? Stance::ATTACK : Stance::DEFEND;
}

}  // namespace playtest
