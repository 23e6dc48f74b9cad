/*
 * Sends miners to work on a simulated battlefield and follows the gold from the mine through the
 * bag to the team's total. The fixture turns off the statues' passive income and empties both
 * purses, so whatever a team owns later was brought in by its miners. Tests place mines and
 * miners, let the simulation run for a time or until a condition holds, and then read the
 * counters.
 */
#include "battle/battle_test.h"
#include "battle/mining/miner.h"
#include "battle/mining/miner_ai.h"
#include "battle/pools/asset_cache.h"
#include "battle/spells/spell.h"
#include "battle/structures/statue.h"
#include "data/tournament/tournament_data.h"

namespace quillmar {
namespace {

class MiningTest : public BattleTest {
 protected:
  MiningTest() {
    for (Team* team : {&friends(), &enemies()}) {
      team->statue->isPassiveIncomeEnabled = false;
      team->gold = 0;
    }
  }
  Mine& MineAt(float x) { return field.InitMine({x, Battlefield::kBandMiddle}, nullptr); }
  // The cast to a reference throws std::bad_cast if the spawned unit is no Miner, so a mix-up
  // stops the test here.
  Miner& MinerAt(float x) { return dynamic_cast<Miner&>(field.Spawn(friends(), UnitType::MINER, x)); }
};

TEST_F(MiningTest, MinersOfBothSidesBringGoldHome) {
  for (Team* team : {&friends(), &enemies()}) {
    field.AddMines(*team);
    for (int i = 0; i < 4; ++i) team->BuildUnit(UnitType::MINER, true);
  }
  RunFor(60);
  int taken = 0;
  // What left the mines must equal the teams' gold plus the gold still in bags, since the run may
  // end while miners are walking. Both teams began with 0, so no opening balance has to be
  // deducted.
  for (const Mine* mine : field.mines) taken += mine->startingGold - mine->gold;
  for (const Team* team : {&friends(), &enemies()}) {
    EXPECT_GE(team->gold, 800);
    taken -= team->gold;
    for (const Unit* unit : team->units)
      if (const auto* miner = dynamic_cast<const Miner*>(unit)) taken -= miner->goldInBag;
  }
  EXPECT_EQ(taken, 0) << "no gold is made or lost on the way";
}

TEST_F(MiningTest, TwoMinersShareAMineAndTheThirdWalksOn) {
  const Mine &close = MineAt(-18), &distant = MineAt(-5);
  const Miner &first = MinerAt(-22), &second = MinerAt(-22), &third = MinerAt(-22);
  ASSERT_TRUE(RunUntil([&] { return first.goldInBag > 0 && second.goldInBag > 0; }));
  // The two spots lie 1.2 to either side of the mine at -18: -18 - 1.2 = -19.2 and -18 + 1.2 =
  // -16.8. The second miner stands beyond the mine and must turn back towards it.
  EXPECT_NEAR(first.position().x, -19.2f, 0.15f);
  EXPECT_NEAR(second.position().x, -16.8f, 0.15f);
  EXPECT_EQ(second.directionFacing, -1);
  EXPECT_EQ(second.HeldMine(), &close);
  EXPECT_EQ(third.HeldMine(), &distant);
}

TEST_F(MiningTest, TheLastHitFillsTheBagAndAnEmptyMineDisappears) {
  Mine& mine = MineAt(-18);
  mine.gold = 35;
  Miner& miner = MinerAt(-19.2f);
  miner.goldInBag = 90;
  ASSERT_TRUE(RunUntil([&] { return miner.IsBagFull(); }));
  // A bag holds 100, so from 90 the last hit takes only 10 and the mine keeps 35 - 10 = 25.
  EXPECT_EQ(mine.gold, 25);
  EXPECT_EQ(mine.ExtractGold(-10), 0);
  ASSERT_TRUE(RunUntil([&] { return !mine.object().activeSelf(); }));
  // The mine vanishes once the last 25 are in the bag, when only the full bag of 100 is home.
  // Handing in the rest gives the 125 below.
  EXPECT_EQ(friends().gold, 100);

  // On his way to the garrison he hands in the part of a bag.
  friends().Garrison();
  EXPECT_TRUE(RunUntil([&] { return friends().gold == 125; }));
}

TEST_F(MiningTest, AMinerWhoMayNotMineWaitsAtHisSpot) {
  const Mine& mine = MineAt(-18);
  Miner& miner = MinerAt(-22);
  miner.minerAi()->isAbleToMine = false;
  RunFor(8);
  EXPECT_TRUE(miner.CanMine(mine));
  EXPECT_EQ(miner.goldInBag, 0);
}

TEST_F(MiningTest, AGoldRushFillsTwiceTheBagInTheSameTime) {
  MineAt(-18);
  Miner& miner = MinerAt(-19.2f);
  const auto secondsToFill = [&] {
    // No time passes between the two measurements, so the miner is still at the mine when his bag
    // is emptied by hand for the second one.
    miner.goldInBag = 0;
    const float start = engine::Time::Now();
    EXPECT_TRUE(RunUntil([&] { return miner.IsBagFull(); }));
    return engine::Time::Now() - start;
  };
  const float usual = secondsToFill();
  AssetCache::GetSpellInstance(ShopData::Item::MINER_GOLD_RUSH).Init(&friends());
  EXPECT_NEAR(secondsToFill(), usual, 0.8f);
  EXPECT_EQ(miner.goldInBag, 200);
}

TEST_F(MiningTest, TheMinerAvatarEarnsATenthMore) {
  CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
  TournamentData::avatar = "Miner";
  MineAt(-18);
  MinerAt(-19.2f);
  ASSERT_TRUE(RunUntil([&] { return friends().gold >= 100; }));
  // One bag of 100 is credited with a tenth on top: 100 + 10 = 110.
  EXPECT_EQ(friends().gold, 110);
}

}  // namespace
}  // namespace quillmar
