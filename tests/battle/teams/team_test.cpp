/*
 * Checks how a team pays for, builds, arranges and commands its units. Orders go through
 * QueueUnit, which takes gold and population at once, and the queue then turns them into units as
 * frames run; Build skips that wait by calling BuildUnit directly. Later tests follow the units
 * into their formation slots and through the defend, garrison and attack stances. Most expected
 * numbers derive from the shared unit records, so a change of a unit's cost or build time does not
 * break them.
 */
#include "battle/ai/unit_ai.h"
#include "battle/battle_test.h"
#include "battle/structures/statue.h"
#include "battle/units/archer.h"
#include "data/tournament/tournament_data.h"

namespace quillmar {
namespace {

using enum UnitType;
using testing::ElementsAre;

class TeamTest : public BattleTest {
 protected:
  static const Unit& Kind(UnitType type) { return *Unit::GetUnitData(type); }
  // Returns the units in the order they were built, which the formation tests rely on to know who
  // holds which slot.
  std::vector<Unit*> Build(UnitType type, int count) {
    std::vector<Unit*> built;
    while (count-- > 0) built.push_back(friends().BuildUnit(type, true));
    return built;
  }
  // Needs at least one unit; an empty list would divide zero by zero and give NaN.
  static float MeanX(const std::vector<Unit*>& units) {
    float sum = 0;
    for (const Unit* unit : units) sum += unit->position().x;
    return sum / static_cast<float>(units.size());
  }
};

TEST_F(TeamTest, OrdersArePaidAtOnceAndBuiltOneAfterAnother) {
  friends().gold = Kind(MINER).cost + Kind(VIDEVIZEVE).cost;
  friends().QueueUnit(MINER);
  friends().QueueUnit(VIDEVIZEVE);
  EXPECT_EQ(friends().gold, 0);
  EXPECT_EQ(friends().population, Kind(MINER).population + Kind(VIDEVIZEVE).population);
  // A queued fighter already counts towards the population, but joins the military population once
  // he is built.
  EXPECT_EQ(friends().militaryPopulation, 0);

  // Stops 0.1 seconds short of the miner's build time. The second order still has its full time
  // left, which shows that orders wait for the one ahead; the next 0.2 seconds carry the miner
  // over the line.
  RunFor(static_cast<float>(Kind(MINER).buildTime) - 0.1f);
  EXPECT_EQ(friends().NumberOfUnitsOfType(MINER), 0);
  EXPECT_EQ(friends().buildQueue[1].timeRemaining, friends().buildQueue[1].buildTime);
  RunFor(0.2f);
  EXPECT_EQ(friends().NumberOfUnitsOfType(MINER), 1);
  EXPECT_EQ(friends().numberOfUnitsInBuildQueues[MINER], 0);

  level().hasInstantBuild = true;
  // With instant building, a fifth of the normal time is enough.
  RunFor(static_cast<float>(Kind(VIDEVIZEVE).buildTime) / 5 + 0.1f);
  EXPECT_TRUE(friends().buildQueue.empty());
  EXPECT_EQ(friends().militaryPopulation, Kind(VIDEVIZEVE).population);
  EXPECT_EQ(friends().population, Kind(MINER).population + Kind(VIDEVIZEVE).population);
}

TEST_F(TeamTest, RefusalWarnsThePlayerOfGoldFirst) {
  // The limit has room for exactly one miner, so the second order fails on population while there
  // is still gold for it.
  level().populationLimit = Kind(MINER).population;
  friends().QueueUnit(MINER);
  friends().QueueUnit(MINER);
  EXPECT_EQ(field.hud->populationWarnings, 1);
  // Now both gold and room are lacking, yet the gold warning alone goes up, so gold is checked
  // first. The enemy's refusal adds no warning, which keeps the count at 1.
  friends().gold = enemies().gold = 0;
  friends().QueueUnit(MINER);
  enemies().QueueUnit(MINER);
  EXPECT_EQ(field.hud->goldWarnings, 1);
  EXPECT_EQ(field.hud->populationWarnings, 1);
  EXPECT_EQ(friends().buildQueue.size(), 1u);
}

// The HUD dims a card by CanPay; an order taken or refused must agree with it, at the price exactly and either side.
TEST_F(TeamTest, WhatCanBePaidIsWhatAnOrderTakes) {
  field.difficultyModifers.unitCost = 1.25f;
  const int price = Kind(ARCHER).cost;
  // The enemy pays five quarters of the price, rounded down to whole gold, so the plain price is
  // too little for him.
  const std::tuple<Team*, int> cases[] = {{&friends(), price - 1},         {&friends(), price},
                                          {&friends(), price + 1},         {&enemies(), price},
                                          {&enemies(), price * 5 / 4 - 1}, {&enemies(), price * 5 / 4}};
  for (const auto& [team, gold] : cases) {
    SCOPED_TRACE(testing::Message() << (team == &friends() ? "friends" : "enemies") << " with " << gold);
    team->gold = gold;
    const bool canPay = team->CanPay(ARCHER);
    team->QueueUnit(ARCHER);
    // Gold is taken at the moment of ordering, so a drop in gold shows that the order was
    // accepted.
    EXPECT_EQ(canPay, team->gold < gold);
    EXPECT_EQ(canPay, gold >= (team == &friends() ? price : price * 5 / 4));
    // Frees the queue and the population for the next case; after a refusal there is no archer to
    // cancel and the call changes nothing.
    team->DeQueueUnit(ARCHER);
  }
}

TEST_F(TeamTest, CancellingRefundsTheNewestOrderOfTheKind) {
  friends().gold = 1000;
  for (const UnitType type : {MINER, VIDEVIZEVE, MINER}) friends().QueueUnit(type);
  // Lets the first miner make progress. Cancelling a miner must then remove the third order and
  // leave that progress alone, and cancelling the giant that was not ordered must do nothing.
  RunFor(1);
  friends().DeQueueUnit(MINER);
  friends().DeQueueUnit(GIANT);
  ASSERT_EQ(friends().buildQueue.size(), 2u);
  EXPECT_LT(friends().buildQueue[0].timeRemaining, friends().buildQueue[0].buildTime);
  friends().DeQueueUnit(MINER);
  friends().DeQueueUnit(VIDEVIZEVE);
  // The refund is complete even for the miner whose building had begun.
  EXPECT_EQ(friends().gold, 1000);
  EXPECT_EQ(friends().population, 0);
}

TEST_F(TeamTest, DifficultyAndOverridesApplyToTheEnemyAlone) {
  field.difficultyModifers.unitCost = 1.25f;
  enemies().QueueUnit(MINER);
  friends().QueueUnit(MINER);
  // 150 times 1.25 is 187.5, of which the fraction is dropped.
  EXPECT_EQ(enemies().gold, 500 - 187);
  EXPECT_EQ(friends().gold, 500 - 150);

  level().enemyTeam.customUnits = {{.unit = VIDEVIZEVE, .level = 10, .damageMultiplier = 2, .healthMultiplier = 3}};
  const Unit& veteran = *enemies().BuildUnit(VIDEVIZEVE, true);
  EXPECT_GT(veteran.maxHealth, friends().BuildUnit(VIDEVIZEVE, true)->maxHealth);
  EXPECT_EQ(veteran.damageMultiplier, 2);
  EXPECT_EQ(veteran.healthMutliplier, 3);
}

TEST_F(TeamTest, TheGiantAvatarHalvesAGiantsBuildTime) {
  CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
  TournamentData::avatar = "Giant";
  friends().gold = 10000;
  friends().QueueUnit(GIANT);
  // The halving lands in the order, while the kind's shared record keeps the full time; otherwise
  // the two sides would not match.
  EXPECT_EQ(friends().buildQueue.at(0).buildTime * 2, Kind(GIANT).buildTime);
}

TEST_F(TeamTest, ADeadMinerLowersThePopulationButNotTheArmy) {
  Build(VIDEVIZEVE, 1);
  Build(MINER, 1)[0]->Kill(false, 1, false);
  // The miner's share leaves the population, but he was not part of the military count, so that
  // stays. He still counts as a loss.
  EXPECT_EQ(friends().population, Kind(VIDEVIZEVE).population);
  EXPECT_EQ(friends().militaryPopulation, Kind(VIDEVIZEVE).population);
  EXPECT_EQ(friends().unitsLost, 1);
}

TEST_F(TeamTest, AFormationShiftsWithinARow) {
  const std::vector<Unit*> swords = Build(VIDEVIZEVE, 5);
  // A reference, so the later checks see the live order of the formation.
  const std::vector<Unit*>& ranks = friends().formations[Formation::Group::MEELEE].units;
  Unit* spear = Build(DUZUDIVA, 1)[0];
  // Slot i + 4 stands behind slot i in the same row. The spearman takes slot 0 and pushes
  // swords[0] back to slot 4 and swords[4] to slot 5, while the other rows stay put. Removing
  // swords[1] from slot 1 then brings up swords[4] from slot 5.
  EXPECT_THAT(ranks, ElementsAre(spear, swords[1], swords[2], swords[3], swords[0], swords[4]));
  friends().RemoveUnit(swords[1]);
  EXPECT_THAT(ranks, ElementsAre(spear, swords[4], swords[2], swords[3], swords[0]));

  // A swordsman who overtakes a spearman stays behind him; one who overtakes a swordsman takes his place.
  swords[0]->SetPosition({0, -3, 0});
  friends().formations[Formation::Group::MEELEE].Update();
  EXPECT_EQ(ranks[0], spear);
  // Here swords[0] starts in slot 4, right behind swords[1] in slot 0. Standing further forward on
  // the field, he moves up to slot 0. Five units in rows of four places need two columns.
  Formation plain;
  plain.units = {swords[1], swords[2], swords[3], swords[4], swords[0]};
  plain.Update();
  EXPECT_EQ(plain.units[0], swords[0]);
  EXPECT_EQ(plain.FormationCols(), 2);
}

TEST_F(TeamTest, TheLineFormsAndFollowsTheStance) {
  const std::vector<Unit*> swords = Build(VIDEVIZEVE, 4), archers = Build(ARCHER, 2), giants = Build(GIANT, 1);
  // Gives the units time to march to their places: giants in front, swordsmen behind them, archers
  // last.
  RunFor(25);
  EXPECT_NEAR(MeanX(giants), friends().GetDefendPositionX() + 0.625f, 0.3f);
  EXPECT_LT(MeanX(swords), MeanX(giants) - 0.5f);
  EXPECT_LT(MeanX(archers), MeanX(swords) - 0.5f);
  for (const Unit* sword : swords)
    EXPECT_NEAR(sword->position().y, Team::GetYPositionFromRow(sword->ai->rowInFormation, 4), 0.3f);

  EXPECT_TRUE(friends().Garrison());
  // A repeated order reports false, since the team is already garrisoned.
  EXPECT_FALSE(friends().Garrison());
  RunFor(15);
  EXPECT_TRUE(std::ranges::all_of(swords, &Unit::IsGarrisoned));
  // Giants stay outside: with the wall at -28.3 they must stand beyond -18.3.
  EXPECT_GT(MeanX(giants), friends().WallX() + 10);
  // The two garrisoned archers appear as two active archers on the castle, and the attack order
  // takes them down again.
  EXPECT_EQ(std::ranges::count_if(friends().castleArchers->archers, &Archer::isCastleArcherActivated), 2);

  friends().Attack();
  EXPECT_TRUE(RunUntil([&] { return field.enemyStatue->health < field.enemyStatue->maxHealth; }, 70));
  EXPECT_EQ(std::ranges::count_if(friends().castleArchers->archers, &Archer::isCastleArcherActivated), 0);
}

TEST_F(TeamTest, WallArchersShootForAGarrison) {
  // The friends own just a miner, so a wound on the raider must come from the wall. Its archers
  // are not counted as units of the team.
  Build(MINER, 1);
  friends().Garrison();
  HoldStill(enemies());
  const Unit& raider = field.Spawn(enemies(), VIDEVIZEVE, -20, Battlefield::YAtDepth(0.875f));
  EXPECT_TRUE(RunUntil([&] { return raider.health < raider.maxHealth; }));
  EXPECT_EQ(friends().NumberOfUnitsOfType(ARCHER), 0);
}

}  // namespace
}  // namespace quillmar
