#include <limits>
#include <string>
#include <vector>

#include "data/campaign/campaign_data.h"
#include "data/data_manager.h"
#include "data/storage/stored.h"
#include "data/tournament/temp.h"
#include "data_test.h"
#include "foundation/prefs/game_res.h"
#include "platform/storage/data_folder.h"

namespace quillmar {
namespace {

using Ranges = DataTest;

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

std::string Milliseconds(DateTime moment) { return std::to_string(moment.UnixMilliseconds()); }

// Each owner's form says what the game can write, and nothing else reads: the edges of each, as the owners declare
// them, with a value the game writes beside each value it never does.
TEST_F(Ranges, EachEntryReadsOnlyWhatTheGameCanWrite) {
  const DateTime now = wall_clock::UtcNow();
  struct Case {
    std::string key;
    std::vector<prefs::Value> reads, damaged;
  };
  const std::vector<Case> cases{
      {"game_res_gold", {0, kHighest}, {-1, kLowest}},
      {"game_res_lv_normal", {1, CampaignData::kLevelCount + 1, kHighest}, {0, -1, kLowest}},
      {"game_res_lv_endless", {1}, {0}},
      {"level_unit_miner", {1, 25}, {0, -1, 26, kLowest, kHighest}},
      {"daily_quest_KILL_ENEMY", {0, kHighest}, {-1, kLowest}},
      {"weekly_milestone", {0, 100}, {-1}},
      {"count_ads_spin_in_day", {0, DataManager::kAdsSpinsPerDay}, {-1, DataManager::kAdsSpinsPerDay + 1}},
      {"total_day_login", {0, 40}, {-1, kLowest}},
      {"energy", {0, 30}, {-1}},
      {"reduvazAvoza_currentDay", {0, 12}, {-1}},
      {"tournament_streak", {0, 15}, {-1, 16}},
      {"third_tutorial_step", {0, 2}, {-1, 3}},
      {"last_spin_time",
       {Milliseconds(now), Milliseconds(DateTime(2025, 6, 1))},
       {Milliseconds(DateTime(1970, 1, 1)), "0", Milliseconds(now.AddDays(2)), Milliseconds(DateTime(2099, 1, 1))}},
      {"recharging_energy_start_time", {Milliseconds(now)}, {Milliseconds(DateTime(2099, 12, 31))}},
      // The Monday that began the week may lie before the first start; the calendar's week is the bound.
      {"tournament_last_season_end_time",
       {Milliseconds(DateTime(2026, 3, 2))},
       {Milliseconds(DateTime(1970, 1, 5)), Milliseconds(DateTime(2099, 1, 5))}},
      {"campaign0",
       {R"({"level":1,"difficulty":0})", R"({"level":14,"difficulty":2,"time":3.5})", R"({"level":4})"},
       {"null", R"({"level":0,"difficulty":0})", R"({"level":-1})", R"({"level":3,"difficulty":3})",
        R"({"level":3,"time":-1})"}},
      {"tournament",
       {R"({"tier":5,"crownsNormal":0})", R"({"tier":-1,"crownsHard":3,"difficulty":2})"},
       {"null", R"({"tier":-2})", R"({"tier":6})", R"({"crownsInsane":-1})", R"({"difficulty":-1})"}},
      {"u_units_data",
       {R"([{"unitType":1,"level":25,"equipments":[{"equipmentIndex":0,"unlockedIndexes":[0,2]}]}])"},
       {"null", R"([{"unitType":1,"level":0}])", R"([{"unitType":1,"level":26}])",
        R"([{"unitType":1,"level":3,"equipments":[{"equipmentIndex":-3}]}])",
        R"([{"unitType":1,"level":3,"equipments":[{"unlockedIndexes":[-1]}]}])"}},
      {"claims_marked", {}, {"null"}},
      {"reduvazAvoza_units", {R"({"units":[]})"}, {"null"}},
      // No opponent is no entry, so null is none that the game writes.
      {"tournament_opponent", {R"({"userId":"u1","name":"Mira","tournamentScore":1200})"}, {"null"}},
  };
  for (const Case& each : cases) {
    ASSERT_TRUE(prefs::FormOf(each.key)) << each.key;
    for (const prefs::Value& value : each.reads) {
      EXPECT_TRUE(prefs::Reads(each.key, value)) << each.key << " = " << prefs::TextOf(value);
    }
    for (const prefs::Value& value : each.damaged) {
      EXPECT_FALSE(prefs::Reads(each.key, value)) << each.key << " = " << prefs::TextOf(value);
    }
  }
}

// The cached opponent is kept while there is one, and none leaves no entry, rather than a null that reads as a record.
TEST_F(Ranges, NoCachedOpponentIsNoEntry) {
  UserInfo opponent;
  opponent.userId = "u1";
  opponent.name = "Mira";
  Temp::SetCachedOpponentRanking(opponent);
  ASSERT_TRUE(Temp::cachedOpponentRanking());
  EXPECT_EQ(Temp::cachedOpponentRanking()->name, "Mira");
  Temp::SetCachedOpponentRanking(std::nullopt);
  EXPECT_FALSE(prefs::HasKey("tournament_opponent"));
  EXPECT_FALSE(Temp::cachedOpponentRanking());
}

// Gold of -1 once showed as 0 and a level of 0 put the campaign back to its start; now both come from the backup.
TEST_F(Ranges, AnAmountOrLevelOutOfRangeComesFromTheBackupAndIsTold) {
  const std::string folder = engine::data_folder::Path();
  prefs::Open(folder);
  sdk::GameRes::AddRes(sdk::RES_type::GOLD, 250, "test", false);
  sdk::GameRes::SetLevel(sdk::Level_type::Normal, 6);
  prefs::Open(folder);  // the backup holds them
  prefs::SetInt("game_res_gold", -1);
  prefs::SetInt("game_res_lv_normal", 0);
  prefs::Open(folder);
  EXPECT_EQ(sdk::GameRes::getRes(sdk::RES_type::GOLD), 250);
  EXPECT_EQ(sdk::GameRes::GetLevel(sdk::Level_type::Normal), 6);
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
  prefs::Close();
}

}  // namespace
}  // namespace quillmar
