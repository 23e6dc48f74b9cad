/*
 * Tests what the game stores and how it reads it back: campaign, rank, inventory, energy, team,
 * survival run and the times of claims. The tests of damage share a pattern: write good values,
 * close, open and close once more so that the backup holds them, then put a bad value over an
 * entry and read it. A damaged entry is kept under its name plus ".broken", its value comes from
 * the backup or else from the defaults, and TakeNotice() tells which of the two happened. Values
 * such as CampaignData::level are static, so tests overwrite them before loading to be sure the
 * result was read.
 */
#include <filesystem>
#include <limits>
#include <set>

#include "data/campaign/campaign_data.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "data/campaign/unlock_feature_data.h"
#include "data/data_manager.h"
#include "data/data_test.h"
#include "data/economy/energy_manager.h"
#include "data/profile/profile_manager.h"
#include "data/ranked/leaderboard_manager.h"
#include "data/ranked/match_history_manager.h"
#include "data/ranked/rank_data.h"
#include "data/storage/stored.h"
#include "data/tournament/temp.h"
#include "data/units/team_manager.h"
#include "foundation/prefs/game_res.h"
#include "foundation/prefs/sprefs.h"

namespace quillmar {
namespace {

using Item = ShopData::Item;
using Records = DataTest;

// Moments the game can have written: before the clock of the test, after the game's first release.
const std::int64_t kEarlierLogin = DateTime(2026, 3, 3, 8).UnixMilliseconds();
const std::int64_t kEarlierSpin = DateTime(2026, 3, 3, 20).UnixMilliseconds();

// Drops the inventory held in memory and reads it from storage again. Without clearing the map,
// items left from before could pass for loaded ones.
void ReloadInventory() {
  ShopData::isLoaded = false;
  ShopData::inventory.clear();
  ShopData::Load();
}

TEST_F(Records, AFirstStartWritesTheStoredFormats) {
  CampaignData::Load();
  RankData::Load();
  ShopData::Load();
  // A plain read, and yet the entry is expected to exist afterwards: asking for the units seen
  // writes the empty record that is checked below.
  ReduvazAvozaData::_unitsSeen();
  ReduvazAvozaData::SetUnits({UnitType::ARCHER}, {2.5f});
  EXPECT_EQ(
      engine::Json::Parse(prefs::GetString("campaign0")).Dump(),
      R"({"level":1,"difficulty":0,"time":0.0,"hasShownAttackTip":false,"hasShownDefendTip":false,)"
      R"("isCampaignFinished":false,"finishedCampaignLevelSelected":13,"isTrackingTotalPlayTime":false,"totalTime":0.0})");
  // The list of modifiers is a JSON text inside the JSON object, "[]" in quotes, and not an array.
  // Older entries can be read only while this stays so.
  EXPECT_EQ(prefs::GetString("rank"),
            R"({"rankPoint":1000,"rankDiffModifiersList":"[]","loseStreak":0,"winStreak":0})");
  EXPECT_THAT(
      sdk::SPrefs::GetString("items"),
      testing::StartsWith(R"({"gems":0,"hasDisabledAds":false,"inventory":{"MINER_GOLD_RUSH":0,"VIDEVIZEVE_RAGE":0,)"));
  // Units are stored by their number, ARCHER as 2, whereas the inventory above uses names.
  // Renumbering UnitType would therefore change the meaning of saved survival runs.
  EXPECT_EQ(prefs::GetString("reduvazAvoza_unitsSeen"), R"({"units":[]})");
  EXPECT_EQ(prefs::GetString("reduvazAvoza_units"), R"({"units":[2],"healthLoss":[2.5]})");
}

TEST_F(Records, ComeBackFromDiskAfterARestart) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const std::string folder = testing::TempDir() + "quillmar_records_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  prefs::Open(folder);
  Start();
  const std::string id = ProfileManager::Id();
  CampaignData::NextLevel();
  ShopData::BuyItem(Item::THE_ELITE, 3);
  RankData::Load();
  RankData::ChangeRankPoint(false);
  RankData::Save();
  EnergyManager::Instance()->UseEnergy(2);
  ReduvazAvozaData::SeenUnit(UnitType::ZOMBIE_TANK);
  engine::Scene::RunFrame();
  prefs::Close();

  prefs::Open(folder);
  // Both values are static and would outlive the simulated restart. Zero is neither the saved
  // value nor the default, so the checks below can pass only on what was read.
  CampaignData::level = RankData::rankPoint = 0;
  Start();
  CampaignData::Load();
  RankData::Load();
  ReloadInventory();
  EXPECT_EQ(ProfileManager::Id(), id);
  EXPECT_EQ(CampaignData::level, 2);
  EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::THE_ELITE), 3);
  // The default is 1000, so 1050 shows that the changed rank was read from disk and not set up
  // anew.
  EXPECT_EQ(RankData::rankPoint, 1050);
  EXPECT_EQ(EnergyManager::Instance()->CurrentEnergy, 8);
  EXPECT_THAT(ReduvazAvozaData::_unitsSeen(), ElementsAre(UnitType::ZOMBIE_TANK));
  prefs::Close();
  std::filesystem::remove_all(folder);
}

TEST_F(Records, GarbageIsKeptAsideAndCountsAsAbsent) {
  const std::array keys{"campaign0",
                        "rank",
                        "u_units_data",
                        "cached_opponents",
                        "cached_star_leaderboard",
                        "cached_match_history",
                        "reduvazAvoza_units",
                        "reduvazAvoza_unitsSeen",
                        "tournament_opponent",
                        "last_day_login",
                        "last_spin_time"};
  // The texts stand for different kinds of damage: JSON that is cut off, JSON of the wrong type,
  // an array whose content does not fit, and an entry without text.
  for (const std::string garbage : {"{\"level\":7,", "\"text\"", "[[true]]", ""}) {
    // Also removes the ".broken" copies of the previous round, which would otherwise stand beside
    // the new ones.
    prefs::DeleteAll();
    for (const char* key : keys) prefs::SetString(key, garbage);
    // An entry is found to be damaged when something reads it. Between them, Start() and the calls
    // below have to reach each of the keys, or its ".broken" copy would be missing at the end of
    // the round.
    Start();
    RankData::Load();
    EXPECT_EQ(CampaignData::level, 1);
    EXPECT_EQ(RankData::rankPoint, 1000);
    EXPECT_EQ(TeamManager::Instance()->Team.size(), 7u);
    EXPECT_THAT(LeaderboardManager::Instance()->GetCachedLeaderboard(LeaderboardManager::TypeOfLeaderboard::Star),
                IsEmpty());
    MatchHistoryManager::Instance()->GetMatches([](const auto& matches) { EXPECT_THAT(matches, IsEmpty()); });
    EXPECT_THAT(ReduvazAvozaData::_units().units, IsEmpty());
    EXPECT_THAT(ReduvazAvozaData::_unitsSeen(), IsEmpty());
    EXPECT_FALSE(Temp::cachedOpponentRanking());
    EXPECT_TRUE(DataManager::IsNewDay());
    EXPECT_TRUE(DataManager::IsFreeSpin());
    for (const std::string key : keys) EXPECT_EQ(prefs::GetString(key + ".broken"), garbage) << key;
    // Eleven entries were reset, but the player is told once. The second call finds nothing left
    // to tell.
    EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryReset);
    EXPECT_FALSE(prefs::TakeNotice());
  }
}

TEST_F(Records, ADamagedEntryIsTakenFromTheBackupOfTheLastStart) {
  const std::string folder = testing::TempDir() + "quillmar_backup_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  // Looks the manager up on each call, so the answer belongs to the Start() that came before it.
  const auto ownsSecondSkin = [] {
    return TeamManager::Instance()->IsEquipmentUnlocked(UnitType::GIANT, EquipmentType::HEAD, 2);
  };
  prefs::Open(folder);
  Start();
  TeamManager::Instance()->UnlockEquipment(UnitType::GIANT, EquipmentType::HEAD, 2);
  ShopData::BuyItem(Item::THE_ELITE, 3);
  DataManager::SetLastDayLogin(kEarlierLogin);
  // This damage is written before the backup is made, so the backup's copy of the rank is
  // unreadable too. It is the one entry that later has to fall back to its default.
  prefs::SetString("rank", "\"text\"");
  engine::Scene::RunFrame();
  prefs::Close();
  prefs::Open(folder);  // the backup of this start holds them, and a rank that does not read
  prefs::Close();

  // Damaged on the way to the next start.
  prefs::Open(folder);
  // The four entries are damaged after Open(), when the backup has already been made, and before
  // Start() reads them.
  prefs::SetString("u_units_data", "[{\"unitType\":");
  prefs::SetString("last_day_login", "yesterday");
  // The inventory is stored under a name derived from "items". The damage has to go under the
  // stored name, while the copy kept aside is found under the plain one.
  prefs::SetString(sdk::SPrefs::StoredName("items"), "edited by hand");
  prefs::SetString("rank", "{\"rankPoint\":");
  Start();
  ReloadInventory();
  RankData::Load();
  EXPECT_TRUE(ownsSecondSkin());
  EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::THE_ELITE), 3);
  EXPECT_EQ(DataManager::lastDayLogin(), kEarlierLogin);
  EXPECT_EQ(RankData::rankPoint, 1000);
  EXPECT_EQ(prefs::GetString("u_units_data.broken"), "[{\"unitType\":");
  EXPECT_EQ(prefs::GetString("items.broken"), "edited by hand");
  // Both outcomes occurred, and each is told once: team, inventory and login came back from the
  // backup, while the rank was reset to 1000.
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryReset);
  EXPECT_FALSE(prefs::TakeNotice());
  // Both notices are marked as seen before closing. The next start is expected to have nothing to
  // tell.
  prefs::Seen(prefs::Notice::EntryRestored);
  prefs::Seen(prefs::Notice::EntryReset);
  engine::Scene::RunFrame();
  prefs::Close();

  // What came back was saved, and the next start finds nothing amiss.
  prefs::Open(folder);
  Start();
  EXPECT_TRUE(ownsSecondSkin());
  EXPECT_FALSE(prefs::TakeNotice());
  prefs::Close();
  std::filesystem::remove_all(folder);
}

// The empty text, and a record that holds nothing, are values like any other: where reading them as no entry would undo
// progress, they are damage, which comes back from the backup and is told.
TEST_F(Records, AnEmptyTextOrRecordIsDamageNotAbsence) {
  const std::string folder = testing::TempDir() + "quillmar_empty_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const auto ownsSecondSkin = [] {
    return TeamManager::Instance()->IsEquipmentUnlocked(UnitType::GIANT, EquipmentType::HEAD, 2);
  };
  const std::int64_t today = DateTime(2026, 3, 4, 8).UnixMilliseconds();
  prefs::Open(folder);
  Start();
  CampaignData::Load();
  // Five wins lead from level 1 to level 6, the value each round below must find again.
  for (int level = 1; level < 6; ++level) CampaignData::NextLevel();
  TeamManager::Instance()->UnlockEquipment(UnitType::GIANT, EquipmentType::HEAD, 2);
  ShopData::BuyItem(Item::THE_ELITE, 3);
  const std::string id = ProfileManager::Id();
  DataManager::SetLastDayLogin(today);
  DataManager::SetLastSpinTime(today);
  engine::Scene::RunFrame();
  prefs::Close();
  prefs::Open(folder);  // the backup of this start holds them
  prefs::Close();

  // One way to spoil the save: the key to overwrite, the text to put there, and the name under
  // which that text is kept aside. The two names differ only for the inventory.
  struct Damage {
    std::string key, text, keptAs;
  };
  const std::string items = sdk::SPrefs::StoredName("items");
  // Beside texts that cannot be read, the list has some that parse but cannot be true: an object
  // without a level, a team without units or with incomplete ones, and the largest 64-bit number
  // as a time.
  const std::vector<Damage> damage{{"campaign0", "", "campaign0"},
                                   {"campaign0", "{}", "campaign0"},
                                   {"u_units_data", "", "u_units_data"},
                                   {"u_units_data", "[]", "u_units_data"},
                                   {"last_spin_time", "", "last_spin_time"},
                                   {"last_day_login", "", "last_day_login"},
                                   {items, "", "items"},
                                   {"u_id", "", "u_id"},
                                   {"last_spin_time", "9223372036854775807", "last_spin_time"},
                                   {"u_units_data", R"([{"level":3},{}])", "u_units_data"}};
  for (const auto& [key, text, keptAs] : damage) {
    SCOPED_TRACE(key + " \"" + text + "\"");
    prefs::Open(folder);
    prefs::SetString(key, text);
    Start();
    // Each round loads into the same static members. Without this the level of the round before
    // would still be 6 and the check would prove nothing.
    CampaignData::level = 0;
    CampaignData::Load();
    ReloadInventory();
    EXPECT_EQ(CampaignData::level, 6);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::THE_ELITE), 3);
    EXPECT_EQ(ProfileManager::Id(), id);
    EXPECT_TRUE(ownsSecondSkin());
    EXPECT_EQ(DataManager::lastDayLogin(), today);
    EXPECT_EQ(DataManager::lastSpinTime(), today);
    // The fallback "none" tells an entry that was kept with an empty text from one that was never
    // written.
    EXPECT_EQ(prefs::GetString(keptAs + ".broken", "none"), text);
    EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
    EXPECT_FALSE(prefs::TakeNotice());
    prefs::Seen(prefs::Notice::EntryRestored);
    // Some keys come up in more than one round. Removing the copy makes sure that the next round
    // finds its own.
    prefs::DeleteKey(keptAs + ".broken");
    prefs::Close();
  }
  std::filesystem::remove_all(folder);
}

// A claim mark is a flag: any other number in its place is damage, mended and told, not a claim read in silence.
TEST_F(Records, AClaimMarkOutsideItsFlagIsDamage) {
  const std::string folder = testing::TempDir() + "quillmar_mark_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  prefs::Open(folder);
  Start();
  DataManager::SetDailyGiftClaim(true);
  engine::Scene::RunFrame();
  prefs::Close();
  prefs::Open(folder);  // the backup of this start holds it
  prefs::Close();
  // The values are the first number above the flag's range and both ends of int, so a test for
  // "not zero" would wrongly take each of them for a claim.
  for (const int damaged : {2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    prefs::Open(folder);
    prefs::SetInt("daily_gift_claim", damaged);
    Start();
    EXPECT_TRUE(DataManager::isDailyGiftClaim());
    EXPECT_EQ(prefs::GetString("daily_gift_claim.broken"), std::to_string(damaged));
    EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
    prefs::Seen(prefs::Notice::EntryRestored);
    prefs::DeleteKey("daily_gift_claim.broken");
    prefs::Close();
  }
  std::filesystem::remove_all(folder);
}

// Starts that never read a damaged entry must not pass the damage on to the backup in place of its good copy.
TEST_F(Records, AnEntryNoStartReadsKeepsItsGoodCopyInTheBackup) {
  const std::string folder = testing::TempDir() + "quillmar_unread_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  prefs::Open(folder);
  Start();
  CampaignData::Load();
  CampaignData::NextLevel();
  DataManager::SetLastSpinTime(kEarlierSpin);
  sdk::GameRes::AddRes(sdk::RES_type::GEM, 30, "test", false);
  engine::Scene::RunFrame();
  prefs::Close();
  prefs::Open(folder);  // the backup of this start holds them
  // Written after Open(), so this session's backup still has the good values. None of the three
  // entries is read before Close(), so nothing has noticed the damage yet.
  prefs::SetString("campaign0", "{\"level\":");
  prefs::SetString("last_spin_time", "soon");
  prefs::SetString("game_res_gem", "many");
  prefs::Close();
  // If opening simply copied the entries into the backup, the first of these starts would replace
  // the good copies with the damaged ones. The second shows that the protection lasts longer than
  // one start.
  for (int start = 0; start < 2; ++start) {  // starts that stay on the home screen
    prefs::Open(folder);
    prefs::Close();
  }

  prefs::Open(folder);
  CampaignData::level = 0;
  // Only now are the entries read, one by one and without Start(). Three come back, but a single
  // notice covers them all.
  CampaignData::Load();
  EXPECT_EQ(CampaignData::level, 2);
  EXPECT_EQ(DataManager::lastSpinTime(), kEarlierSpin);
  EXPECT_EQ(sdk::GameRes::getRes(sdk::RES_type::GEM), 30);
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
  EXPECT_FALSE(prefs::TakeNotice());
  prefs::Close();
  std::filesystem::remove_all(folder);
}

// A time is kept as text; a number in its place is no time the game wrote, and reading it as one would put the moment
// back to 1970 (a new season, energy refilled): it is damage, and the backup's copy comes back.
TEST_F(Records, ANumberInPlaceOfATimeIsDamage) {
  const std::string folder = testing::TempDir() + "quillmar_number_time_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const DateTime started(2026, 3, 4, 8);
  prefs::Open(folder);
  stored::SetTime("recharging_energy_start_time", started);
  prefs::Close();
  prefs::Open(folder);  // the backup of this start holds the time
  prefs::Close();
  // An int and a float are tried because storage keeps them as different kinds of value, and
  // neither may pass for a time. Zero matters most, since as a time it would be a valid moment.
  for (const prefs::Value& number : {prefs::Value(0), prefs::Value(1.5f)}) {
    prefs::Open(folder);
    if (const int* whole = std::get_if<int>(&number)) {
      prefs::SetInt("recharging_energy_start_time", *whole);
    } else {
      prefs::SetFloat("recharging_energy_start_time", std::get<float>(number));
    }
    // Reading the time is what finds the damage and brings the good copy back, so no Start() is
    // needed.
    EXPECT_EQ(EnergyManager::RechargingEnergyStartTime(), started);
    EXPECT_EQ(prefs::GetString("recharging_energy_start_time.broken"), prefs::TextOf(number));
    EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
    prefs::Seen(prefs::Notice::EntryRestored);
    prefs::Close();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(Records, ASpoiledInventoryKeepsItsCipherText) {
  sdk::SPrefs::SetString("items", "{\"gems\":");
  // The binding holds copies, so the cipher text outlives the reload that replaces the entry. It
  // relies on the inventory being the first entry in All().
  const auto [name, cipherText] = *prefs::All().begin();
  ReloadInventory();
  // What is kept aside is the text exactly as it was stored, not the decrypted one.
  EXPECT_EQ(prefs::GetString("items.broken"), std::get<std::string>(cipherText));

  prefs::SetString(name, "edited by hand");
  ReloadInventory();
  EXPECT_EQ(prefs::GetString("items.broken"), "edited by hand");
  // The second text is no cipher text at all, so it fails before any JSON is read. The inventory
  // still ends up with its ten default items.
  EXPECT_EQ(ShopData::inventory.size(), 10u);
}

TEST_F(Records, TheInventoryKeepsItsOrderAndItsStrangeKeys) {
  // The gems lose their fraction, 4.9 becoming 4, and the missing flag is filled in. OLD is no
  // item the calls here use, yet it must survive the rewrite in its place.
  sdk::SPrefs::SetString("items", R"({"gems":4.9,"inventory":{"OLD":2,"SPAWN_VURUD":1}})");
  EXPECT_TRUE(ShopData::ConsumeItem(Item::SPAWN_VURUD));
  EXPECT_FALSE(ShopData::ConsumeItem(Item::SPAWN_VURUD));
  // Consuming an item the inventory does not list fails just like one whose count is 0. THE_ELITE
  // appears only through AddItem(), at the end of the order.
  EXPECT_FALSE(ShopData::ConsumeItem(Item::THE_ELITE));
  ShopData::AddItem(Item::THE_ELITE);
  EXPECT_EQ(sdk::SPrefs::GetString("items"),
            R"({"gems":4,"hasDisabledAds":false,"inventory":{"OLD":2,"SPAWN_VURUD":0,"THE_ELITE":1}})");
}

TEST_F(Records, ACampaignSlotFillsItsGapsFromMemory) {
  prefs::SetString("campaign0", R"({"level":5.7,"difficulty":1,"time":12.5,"hasShownAttackTip":true,"other":1})");
  CampaignData::Load();
  EXPECT_EQ(CampaignData::level, 5);
  EXPECT_EQ(CampaignData::finishedCampaignLevelSelected, 13);
  // Compares addresses, because two tables with equal numbers would otherwise pass for each other.
  EXPECT_EQ(&CampaignData::GetDifficultyModifier(), &CampaignData::GetData().hardModifiers);
  // The answer -1 means that the slot was never written. After the Load() below the same question
  // gives 1, so loading an absent slot also creates it.
  EXPECT_EQ(CampaignData::GetSaveSlotProgress(10), -1);

  CampaignData::SetSaveSlot(10);
  CampaignData::Load();
  EXPECT_FALSE(CampaignData::hasShownAttackTip);
  // Slot 10 uses the tournament tables. The hard one is chosen because the difficulty stays as
  // slot 0 left it, while the tip flag starts over.
  EXPECT_EQ(&CampaignData::GetDifficultyModifier(), &CampaignData::GetData().hardTournamentModifiers);
  EXPECT_EQ(CampaignData::GetSaveSlotProgress(10), 1);
  EXPECT_EQ(CampaignData::GetSaveSlotTime(0), 12.5f);
}

TEST_F(Records, TheCampaignAdvancesOnlyAtItsNewestLevel) {
  CampaignData::Load();
  for (int won = 1; won < 12; ++won) {
    // Checked before the win, so the current level equals won here, and the second tutorial counts
    // as completed from level 3 on.
    EXPECT_EQ(ProfileManager::IsCompletedSecondTutorial(), won > 2);
    EXPECT_TRUE(CampaignData::NextLevel());
  }
  // Winning an older level again succeeds but moves nothing: the campaign stays at 12.
  CampaignData::selectedLevel = 3;
  EXPECT_TRUE(CampaignData::NextLevel());
  EXPECT_EQ(ProfileManager::GetCampaignLevel(), 12);

  CampaignData::selectedLevel = 12;
  std::set<int> replays;
  // From here each win draws a level to replay instead of advancing, and never the same one twice
  // running. A hundred wins make it all but certain that the six levels from 7 to 12 all turn up.
  for (int win = 0; win < 100; ++win) {
    const int previous = DataManager::levelCampaignRand();
    EXPECT_FALSE(CampaignData::NextLevel());
    EXPECT_NE(DataManager::levelCampaignRand(), previous);
    replays.insert(DataManager::levelCampaignRand());
  }
  EXPECT_THAT(replays, ElementsAre(7, 8, 9, 10, 11, 12));
  EXPECT_TRUE(CampaignData::GetSaveSlotIsFinished(0));
}

TEST_F(Records, ANewSurvivalRunKeepsOnlyTheLastingValues) {
  using Run = ReduvazAvozaData;
  Run::SetCurrentDay(3);
  Run::SetGold(20);
  Run::SetTotalZombiesKilled(90);
  Run::SetBestDaysSurvived(3);
  Run::SeenUnit(UnitType::ZOMBIE);
  prefs::SetInt("ReduvazAvozaDiscovered_ZOMBIE_NOVU", 1);
  Run::Finish();
  Run::StartNewReduvazAvozaCampaign();
  // A lower number must not replace the best, so 3 stays.
  Run::SetBestDaysSurvived(1);

  // Days are counted from 0, so a run that ends on day 3 has lasted four.
  EXPECT_THAT(Events(), ElementsAre("finish_endless_level_4"));
  EXPECT_TRUE(CampaignData::IsInReduvazAvozaMode());
  EXPECT_THAT((std::array{Run::daysSurvivedInLastRun, Run::_currentDay(), Run::_gold(), Run::_totalZombiesKilled(),
                          Run::_bestDaysSurvived()}),
              ElementsAre(4, 0, 500, 90, 3));
  EXPECT_THAT(Run::_unitsSeen(), IsEmpty());
  // The fallback is 1, so a 0 shows that the mark was reset by writing and not merely deleted.
  EXPECT_EQ(prefs::GetInt("ReduvazAvozaDiscovered_ZOMBIE_NOVU", 1), 0);
}

TEST_F(Records, RankModifiersComeAfterTheCampaignAndMultiply) {
  // The index 77 lies beyond the table and has to be dropped when the list is read. The modifier
  // at 0 counts twice, so its damage factor is squared.
  prefs::SetString("rank", R"({"rankPoint":1200,"rankDiffModifiersList":"[0,0,77]"})");
  const auto& table = RankData::GetData().rankDifficultyModifiers;
  EXPECT_FLOAT_EQ(RankData::GetRankingDifficultyModifier().damage, table[0].damage * table[0].damage);
  RankData::ChangeRankPoint(true);
  EXPECT_THAT(RankData::rankPoint, testing::AllOf(testing::Ge(1205), testing::Le(1214)));

  RankData::AddRandomRankingDiffModifier();
  RankData::RemoveLastRankingDiffModifier();
  // Adding one and removing the last leaves the two zeros, which also shows that 77 is gone for
  // good.
  EXPECT_THAT(RankData::rankDiffModifiersList, ElementsAre(0, 0));
  CampaignData::level = 13;
  for (int win = 0; win < 50; ++win) RankData::AddRandomRankingDiffModifier();
  // The last index of the table is ssize - 1, so after fifty draws the highest number is the one
  // before it: the final modifier is not drawn at random.
  EXPECT_EQ(std::ranges::max(RankData::rankDiffModifiersList), std::ssize(table) - 2);
  for (const int score : {1000, 1100, 1349, 1'000'000})
    EXPECT_TRUE(RankData::GetData().rankDataConfig.PickPersonality(score));
}

TEST_F(Records, AnOlderSaveIsMigratedOnce) {
  // This save has a campaign but no profile. The start has to create an id and a name, and take
  // the tutorials and features that level 4 implies as done.
  prefs::SetString("campaign0", R"({"level":4})");
  Start();
  EXPECT_THAT(ProfileManager::Id(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_THAT(ProfileManager::GetUserName(), testing::MatchesRegex("ANONYMOUS[0-9]{1,3}"));
  EXPECT_EQ(ProfileManager::GetCampaignLevel(), 4);
  EXPECT_TRUE(ProfileManager::IsCompletedThirdTutorial());
  EXPECT_EQ(prefs::GetInt("is_unlocked_feature_pvpmode"), 1);

  // The same situation again, now with a profile present. Level 12 must not bring back the
  // migration, so the tutorial step set by hand stays as it is.
  prefs::SetString("campaign0", R"({"level":12})");
  ProfileManager::SetThirdTutorialStep(1);
  Start();
  EXPECT_FALSE(UnlockFeatureData::Instance().features.at(1).isUnlocked());
  EXPECT_FALSE(ProfileManager::IsCompletedThirdTutorial());
}

}  // namespace
}  // namespace quillmar
