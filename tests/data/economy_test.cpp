/*
 * Checks prices, payouts, gifts, owed rewards, quests, the calendar and energy against the stored
 * preferences and a clock that the tests move by hand. Many tests write an entry or advance the
 * clock, call Start to replace the managers as a restart would, and read what the new managers
 * made of the store. The tests of the backup also close and reopen a store in a folder of their
 * own, because the backup is taken at opening.
 */
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "data/data_manager.h"
#include "data/data_test.h"
#include "data/economy/config_stats.h"
#include "data/economy/constant.h"
#include "data/economy/energy_manager.h"
#include "data/economy/owed_rewards.h"
#include "data/menu_seam.h"
#include "data/quests/quest_manager.h"

namespace quillmar {
namespace {

using sdk::GameRes;
using enum sdk::RES_type;
using Economy = DataTest;

TEST_F(Economy, UpgradePricesFollowTheirPreferences) {
  // Each row is level, gold, gems. Gold grows by 100 a level up to 10, by 175 from 10 to 19 and by
  // 250 from 20 to 24: level 19 costs 1000 + 9 * 175 = 2575. The step from 19 to 20 is only 100.
  const int cases[][3] = {{1, 100, 5},    {9, 900, 15},   {10, 1000, 25}, {11, 1175, 25},
                          {19, 2575, 35}, {20, 2675, 45}, {24, 3675, 45}};
  for (const auto& [level, gold, gems] : cases) {
    EXPECT_EQ(ConfigStats::GetUnitUpgradeGold(level), gold) << level;
    EXPECT_EQ(ConfigStats::GetUnitUpgradeGem(level), gems) << level;
  }
  prefs::SetString("gold_upgrade_in_milestone", "25,50,75");
  EXPECT_EQ(ConfigStats::GetUnitUpgradeGold(25), 6100);
  // Text that holds no numbers falls back to the built-in prices, so level 11 costs 1175 as in the
  // table.
  prefs::SetString("gold_upgrade_in_milestone", "lots");
  EXPECT_EQ(ConfigStats::GetUnitUpgradeGold(11), 1175);
}

TEST_F(Economy, AWinPastTheCampaignAlwaysPays) {
  std::set<int> paid;
  for (int win = 0; win < 500; ++win) paid.insert(ConfigStats::GetGoldPassLevel(13));
  // The set drops repeats: in 500 draws each of these amounts must turn up at least once and no
  // other may, 0 included.
  EXPECT_THAT(paid, ElementsAre(1000, 1250, 1500, 1750, 2023, 2500, 3000, 3500, 4000, 4500, 5000));
}

TEST_F(Economy, MoneyAndItemsHaveShortTexts) {
  EXPECT_EQ(Constant::ConvertMoneyToString(999'999), "999999");
  // Millions are cut down, not rounded, and anything below a million is written in full.
  EXPECT_EQ(Constant::ConvertMoneyToString(1'999'999), "1M");
  EXPECT_EQ(Constant::getItemKey(ShopData::Item::DUZUDIVA_MADNESS), "duzudiva_madness");
  EXPECT_EQ(Constant::getItemKey(ShopData::Item::SPAWN_VURUD), "");
}

TEST_F(Economy, GiftsAreAnnouncedBeforeTheyAreStored) {
  std::vector<int> heard;
  const engine::Tracked listener;
  DataManager::OnAddCoin.Subscribe(&listener, [&](int before, int after, float, bool) {
    // The third value is the gold in the store while the listener runs. It is still 0 although the
    // event already reports 100, which proves the order.
    heard = {before, after, GameRes::getRes(GOLD)};
  });
  const std::vector<ResInfo> gifts{{GOLD, 100}, {ITEM_GAME, 2}, {ENERGY, 3}, {SPIN_TICKET, 1}};
  // Static, so the hook needs no capture and what it writes to still exists after the test ends.
  static RewardGiftRequest shown;
  RewardGiftRequest::showPopup = [](RewardGiftRequest request) { shown = std::move(request); };
  DataManager::ReceiveGiftWithPopup(true, "mail", {}, false, gifts);
  EXPECT_THAT(heard, IsEmpty());

  DataManager::ReceiveGift(shown.where, true, shown.giftData);
  EXPECT_THAT(heard, ElementsAre(0, 100, 0));
  // Energy and game items read 0 here because this store does not take them; only the gold and the
  // ticket arrive.
  EXPECT_THAT((std::array{GameRes::getRes(GOLD), GameRes::getRes(ITEM_GAME), GameRes::getRes(ENERGY),
                          GameRes::getRes(SPIN_TICKET)}),
              ElementsAre(100, 0, 0, 1));
}

// A run may end in any frame after a claim: the next start pays what is still owed, and only that, once.
TEST_F(Economy, AStartPaysEveryRewardLeftOwedOnce) {
  Start();
  // Nothing in this list can be owed: energy and items are left out and the gold is 0. The id 0
  // then means that no entry was made.
  EXPECT_EQ(OwedRewards::Owe("nothing", std::vector<ResInfo>{{ENERGY, 3}, {ITEM_GAME, 1}, {GOLD, 0}}), 0);
  const int chest = OwedRewards::Owe("chest", std::vector<ResInfo>{{GOLD, 100}, {ENERGY, 3}, {GEM, 5}});
  const int paid = OwedRewards::Owe("gift", std::vector<ResInfo>{{GOLD, 7}});
  const int later = OwedRewards::Owe("later", std::vector<ResInfo>{{SPIN_TICKET, 2}});
  EXPECT_EQ(std::set({chest, paid, later}).size(), 3U);
  OwedRewards::Forget(paid);
  // Forgetting an id that is already gone must leave the other entries alone.
  OwedRewards::Forget(paid);
  ASSERT_EQ(OwedRewards::Owed(chest).size(), 2U);
  EXPECT_EQ(OwedRewards::Owed(chest)[1].typeGift, GEM);
  EXPECT_THAT(OwedRewards::Owed(paid), IsEmpty());

  // The first start pays 100 gold, not 107, since the gift of 7 was forgotten. The second must
  // find nothing left and change no amount.
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_THAT((std::array{GameRes::getRes(GOLD), GameRes::getRes(GEM), GameRes::getRes(SPIN_TICKET),
                            GameRes::getRes(ENERGY)}),
                ElementsAre(100, 5, 2, 0));
    EXPECT_FALSE(OwedRewards::Any());
  }
  // A new debt after the start does not take an id that an entry of the earlier run had.
  EXPECT_GT(OwedRewards::Owe("next", std::vector<ResInfo>{{GOLD, 1}}), 0);
}

// The backup of a start holds the debts that this start then pays. A whole store that comes back from that backup
// still owes them; a damaged ledger that takes the backup's copy beside the paid amounts must not pay them again.
TEST_F(Economy, ADebtPaidAtAStartIsNotPaidAgainFromTheBackup) {
  const std::string folder = testing::TempDir() + "quillmar_owed_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const auto restart = [&] {
    engine::Scene::RunFrame();
    prefs::Close();
    prefs::Open(folder);
    Start();
  };
  prefs::Open(folder);
  Start();
  OwedRewards::Owe("dailygift", std::vector<ResInfo>{{GOLD, 100}});  // the run ends with the gift's popup open
  restart();                                                         // the backup of this start holds the debt
  EXPECT_EQ(GameRes::getRes(GOLD), 100);

  engine::Scene::RunFrame();
  prefs::Close();
  // Without the store's file, opening falls back to the backup, which was taken before the
  // payment: no gold yet, and the debt still open. Start pays it once more, giving 0 + 100, not
  // 200.
  std::filesystem::remove(folder + "/prefs.db");
  prefs::Open(folder);
  Start();
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::MissingRestored);
  prefs::Seen(prefs::Notice::MissingRestored);
  EXPECT_EQ(GameRes::getRes(GOLD), 100);

  OwedRewards::Owe("daily_milestone", std::vector<ResInfo>{{GEM, 5}});
  engine::Scene::RunFrame();
  prefs::SetString("rewards_owed", "{\"entries\":[{\"id\":");  // damaged on the way to the next start
  restart();
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
  // The ledger's restored copy lists the 100 gold again while the store already holds them, so a
  // second payment would show as 200.
  EXPECT_EQ(GameRes::getRes(GOLD), 100);
  EXPECT_FALSE(OwedRewards::Any());
  prefs::Close();
  std::filesystem::remove_all(folder);
}

TEST_F(Economy, QuestsShareACounterAndFillTheChests) {
  Start();
  const QuestManager& quests = *QuestManager::Instance();
  EXPECT_FALSE(quests.HasQuestActive());
  for (const auto type : engine::EnumValues<DailyQuestType>()) QuestManager::AddDailyQuestProgress(type, 1000);
  for (const auto type : engine::EnumValues<WeeklyQuestType>()) QuestManager::AddWeeklyQuestProgress(type, 1000);
  for (const auto& quest : quests.dailyQuestData) quest.Claim();
  for (const auto& quest : quests.weeklyQuestData) quest.Claim();
  EXPECT_EQ(prefs::GetInt("daily_quest_Claim_KILL_ENEMY_1"), 1);
  EXPECT_GE(prefs::GetInt("daily_milestone"), 100);
  EXPECT_GE(prefs::GetInt("weekly_milestone"), 100);

  // All quests are claimed by now, so only an unopened chest keeps this true, up to the fifth.
  for (int chest = 1; chest <= 5; ++chest) {
    EXPECT_TRUE(quests.HasDailyQuestActive());
    QuestManager::SetDailyMilestoneClaimState(chest);
  }
  EXPECT_FALSE(quests.HasDailyQuestActive());

  quests.ResetDailyAllQuestProgress();
  // Both calls return true while a claim is still open, despite their names. After the reset the
  // claims are open but have no progress, so nothing counts as active; the weekly side is
  // untouched.
  EXPECT_TRUE(QuestManager::GetDailyMilestoneClaimState(5));
  EXPECT_TRUE(quests.dailyQuestData[1].IsClaim());
  EXPECT_FALSE(quests.HasDailyQuestActive());
  EXPECT_TRUE(quests.HasWeeklyQuestActive());
  quests.ResetAllWeeklyQuestProgress();
  EXPECT_FALSE(quests.HasQuestActive());
}

/// Runs in zones far east and far west of UTC, where the local date differs for half of the day.
class Calendar : public DataTest, public testing::WithParamInterface<const char*> {
 protected:
  Calendar() {
    setenv("TZ", GetParam(), 1);
    // The C library takes up a changed TZ only through this call.
    tzset();
  }

  int EnergyAfterRestart(double minutesLater) {
    wall_clock::Advance(minutesLater * 60);
    Start();
    return EnergyManager::Instance()->CurrentEnergy;
  }
  static std::string Countdown() { return EnergyManager::Instance()->GetRemainRechargeTimeInMinutes(); }
};

// POSIX zone offsets have their sign reversed: EAST-13 is 13 hours ahead of UTC and WEST11 is 11
// hours behind.
INSTANTIATE_TEST_SUITE_P(Zones, Calendar, testing::Values("EAST-13", "WEST11"));

TEST_P(Calendar, DaysAndWeeksTurnInUtc) {
  EXPECT_TRUE(DataManager::IsNewDay() && DataManager::CheckNextWeek());
  const auto march = [](int day, int hour) { return DateTime(2026, 3, day, hour); };  // the 9th is a Monday
  // The week turns as Monday ends: from the 8th, Monday the 9th at 23:00 is still the old week and
  // Tuesday at 00:00 the new one. The last row sets the clock back to an earlier date, which
  // counts as a new day but not as a new week.
  const struct {
    DateTime login, now;
    bool newDay, newWeek;
  } cases[] = {
      {march(4, 0), march(4, 23), false, false}, {march(4, 23), march(5, 0), true, false},
      {march(8, 12), march(9, 23), true, false}, {march(8, 12), march(10, 0), true, true},
      {march(9, 23), march(10, 0), true, true},  {march(10, 0), march(16, 23), true, false},
      {march(5, 12), march(25, 0), true, true},  {march(5, 12), march(4, 13), true, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.login.ToString() + " to " + each.now.ToString());
    wall_clock::Set(each.login);
    DataManager::SetNewDay();
    wall_clock::Set(each.now);
    EXPECT_EQ(DataManager::IsNewDay(), each.newDay);
    EXPECT_EQ(DataManager::CheckNextWeek(), each.newWeek);
  }
}

TEST_P(Calendar, TheFreeSpinReturnsAfterTwentyHours) {
  EXPECT_TRUE(DataManager::IsFreeSpin());
  DataManager::SetLastSpin();
  wall_clock::Advance(20 * 3600 - 1);
  EXPECT_EQ(DataManager::GetWaitTimeSpin().TotalSeconds(), 1);
  EXPECT_FALSE(DataManager::IsFreeSpin());
  wall_clock::Advance(1);
  EXPECT_TRUE(DataManager::IsFreeSpin());
}

TEST_P(Calendar, EnergyRefillsByWholePeriodsAndIsNeverTakenAway) {
  EXPECT_EQ(EnergyAfterRestart(0), 10);
  EXPECT_EQ(Countdown(), "");
  EnergyManager::Instance()->UseEnergy(8);
  EXPECT_EQ(Countdown(), "05:00");
  // 8 of 10 were used, leaving 2. In 23 minutes four periods of five pass, so 2 + 4 = 6, and the
  // three minutes left over count towards the next, leaving 02:00.
  EXPECT_EQ(EnergyAfterRestart(23), 6);
  EXPECT_EQ(Countdown(), "02:00");
  // A clock set back ten hours takes no energy away, but the running period starts afresh at
  // 05:00.
  EXPECT_EQ(EnergyAfterRestart(-600), 6);
  EXPECT_EQ(Countdown(), "05:00");
  EXPECT_EQ(EnergyAfterRestart(5), 7);
  EXPECT_EQ(EnergyAfterRestart(1e6), 10);
}

TEST_F(Economy, EnergyIsRefusedWhenShortAndRefillsWhilePaused) {
  prefs::SetInt("energy", 0);
  // 299 of the 300 seconds of a period have passed, so the first point comes one second after the
  // start.
  prefs::SetString("recharging_energy_start_time", std::to_string(wall_clock::UnixMilliseconds() - 299'000));
  Start();
  const auto energy = EnergyManager::Instance();
  std::vector<std::string> heard;
  const engine::Tracked listener;
  EnergyManager::NotifyNotEnoughEnergy.Subscribe(&listener, [&] { heard.push_back("refused"); });
  EnergyManager::OnChangeEnergy.Subscribe(&listener, [&](int change) { heard.push_back(std::to_string(change)); });
  const auto battle = [&] { heard.push_back("battle"); };
  energy->TryToUseEnergy(1, battle);
  // The game's time stands still from here, yet the refill must arrive.
  engine::Time::SetScale(0);
  engine::Scene::RunFor(1.5f);
  energy->TryToUseEnergy(1, battle);
  energy->RestoreEnergy(15);
  // The change of -1 is announced before the battle callback runs. The last event carries the full
  // 15 asked for, while the stored energy stops at 10.
  EXPECT_THAT(heard, ElementsAre("refused", "1", "-1", "battle", "15"));
  EXPECT_EQ(prefs::GetInt("energy"), 10);
}

}  // namespace
}  // namespace quillmar
