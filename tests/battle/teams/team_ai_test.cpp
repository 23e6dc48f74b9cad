/*
 * Plays the enemy side by computer, both through whole battles and by asking its decisions
 * directly. The fixture fills the enemy's level record with unit kinds and short delays, then
 * hands the level a TeamAi, which the battle loop updates as frames run. Tests see its choices in
 * the enemy build queue or in the winner. The decision test instead builds an AI of its own and
 * sets army sizes, distances and time stamps by hand.
 */
#include "battle/teams/team_ai.h"

#include "battle/battle_test.h"
#include "battle/structures/statue.h"

namespace quillmar {
namespace {

using enum UnitType;

class TeamAiTest : public BattleTest {
 protected:
  // The record must be complete before the TeamAi is constructed: the constructor already reorders
  // unitTypes, as the next test sees without running a frame.
  void LetTheComputerPlay(std::vector<UnitType> kinds) {
    TeamVariables& side = level().enemyTeam;
    side.unitTypes = std::move(kinds);
    side.timeDelayUnitsBuild = side.timeDelayUnitsDecision = side.timeDelayUnitsDecisionStart = 2;
    side.aiAttackMilitaryPopulationTarget = 4;
    level().enemyAi = std::make_unique<TeamAi>(enemies());
  }
  std::vector<UnitType> NextOrders() {
    // Six seconds span three of the two-second delays, so an empty result means that the AI chose
    // to order nothing. Clearing the queue directly bypasses DeQueueUnit, so the gold paid stays
    // spent.
    RunUntil([&] { return !enemies().buildQueue.empty(); }, 6);
    std::vector<UnitType> kinds;
    for (const Team::UnitBuildQueue& order : enemies().buildQueue) kinds.push_back(order.type);
    enemies().buildQueue.clear();
    return kinds;
  }
};

TEST_F(TeamAiTest, ItMinesTrainsAttacksAndWins) {
  field.AddMines(enemies());
  LetTheComputerPlay({MINER, VIDEVIZEVE, ARCHER});
  ASSERT_TRUE(RunUntil([&] { return field.winningTeam != nullptr; }, 300));
  EXPECT_EQ(field.winningTeam, &enemies());
  EXPECT_GE(enemies().NumberOfUnitsOfType(MINER), 1);
}

TEST_F(TeamAiTest, ItBuysWhatItLacksAndThenOneOfEveryFighter) {
  LetTheComputerPlay({MINER, ARCHER, VIDEVIZEVE, GIANT});
  EXPECT_THAT(level().enemyTeam.unitTypes, testing::ElementsAre(GIANT, VIDEVIZEVE, ARCHER, MINER));
  // A target of 0 is met from the start, which leaves GIANT and ARCHER as the kinds without one.
  level().enemyTeam.buildTargets = {{VIDEVIZEVE, 0}, {MINER, 0}};
  EXPECT_THAT(NextOrders(), testing::ElementsAre(ARCHER));
  enemies().gold = 200;
  EXPECT_THAT(NextOrders(), testing::IsEmpty());
  level().enemyTeam.buildTargets = {{VIDEVIZEVE, 0}, {MINER, 0}, {GIANT, 0}, {ARCHER, 0}};
  enemies().gold = 5000;
  EXPECT_THAT(NextOrders(), testing::ElementsAre(GIANT, VIDEVIZEVE, ARCHER));
  level().levelType = LEVEL_TYPE::DEFENCE;
  EXPECT_THAT(NextOrders(), testing::IsEmpty());
}

TEST_F(TeamAiTest, ItWeighsTheArmiesDifferentlyUnderFire) {
  struct Case {
    int own, theirs;
    float wallDistance;
    bool underFire, unGarrison, garrison, attack, defend;
  };
  level().enemyTeam.aiAttackMilitaryPopulationTarget = 8;
  // Moves the clock on, so that a time stamp of 0 below reads as long ago and not as under fire.
  RunFor(11);
  const TeamAi ai(enemies());
  // Under fire at distance 25, 6 against 10 holds out but 5 against 10 garrisons, while 6 against
  // 8 attacks.
  for (const Case& c :
       {Case{6, 10, 25, true, false, false, false, false}, Case{5, 10, 25, true, false, true, false, false},
        Case{2, 10, 35, true, false, false, false, true}, Case{6, 8, 25, true, true, false, true, false},
        Case{6, 10, 15, false, false, true, false, true}, Case{0, 1, 15, false, false, true, false, true},
        Case{6, 0, 25, false, true, false, false, false}, Case{9, 10, 15, false, false, false, true, false}}) {
    SCOPED_TRACE(fmt::format("{} against {}", c.own, c.theirs));
    enemies().militaryPopulation = c.own;
    friends().militaryPopulation = c.theirs;
    // The average position and the foremost unit get the same x, so either measure yields
    // wallDistance.
    friends().averageMilitaryPositionX = enemies().WallX() - c.wallDistance;
    friends().mostForwardUnit->object().SetPosition(engine::Vec2{friends().averageMilitaryPositionX, -3});
    friends().lastProjectileLaunchTime = enemies().lastTeamDamagedTime = c.underFire ? engine::Time::Now() : 0;
    EXPECT_EQ(ai.ShouldUnGarrison(), c.unGarrison);
    EXPECT_EQ(ai.ShouldGarrison(), c.garrison);
    EXPECT_EQ(ai.ShouldAttack(), c.attack);
    EXPECT_EQ(ai.ShouldDefend(), c.defend);
  }
  // The ten foes of the last case still stand 15 from the wall. An empty army would garrison
  // there, as in 0 against 1, but the weak statue reverses both answers.
  enemies().militaryPopulation = 0;
  field.enemyStatue->health = 299;
  EXPECT_FALSE(ai.ShouldGarrison());
  EXPECT_TRUE(ai.ShouldUnGarrison());
}

}  // namespace
}  // namespace quillmar
