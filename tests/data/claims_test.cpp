#include <unistd.h>

#include <filesystem>
#include <functional>

#include "data/data_manager.h"
#include "data/data_test.h"
#include "data/quests/quest_manager.h"

namespace quillmar {
namespace {

/// A claim's mark, by what claims it and what reads it; true while the claim is open.
struct Mark {
  const char* key;
  std::function<void()> claim;
  std::function<bool()> isOpen;
};

const Mark kMarks[] = {
    {"daily_gift_claim", [] { DataManager::SetDailyGiftClaim(true); }, [] { return !DataManager::isDailyGiftClaim(); }},
    {"daily_quest_Claim_KILL_ENEMY_1", [] { QuestManager::Instance()->dailyQuestData[1].Claim(); },
     [] { return QuestManager::Instance()->dailyQuestData[1].IsClaim(); }},
    {"weekly_quest_Claim_KILL_ENEMY_1", [] { QuestManager::Instance()->weeklyQuestData[1].Claim(); },
     [] { return QuestManager::Instance()->weeklyQuestData[1].IsClaim(); }},
    {"daily_milestone_claim_1", [] { QuestManager::SetDailyMilestoneClaimState(1); },
     [] { return QuestManager::GetDailyMilestoneClaimState(1); }},
    {"weekly_milestone_claim_2", [] { QuestManager::SetWeeklyMilestoneClaimState(2); },
     [] { return QuestManager::GetWeeklyMilestoneClaimState(2); }},
};

/// Starts on a folder of its own, whose store holds a backup from a start before any claim.
class Claims : public DataTest {
 protected:
  Claims() : folder(testing::TempDir() + "quillmar_claims_" + std::to_string(getpid())) { Anew(); }
  ~Claims() override {
    prefs::Close();
    std::filesystem::remove_all(folder);
  }

  /// A new game on a folder emptied, with the same day begun as at the start of each test.
  void Anew() {
    prefs::Close();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    prefs::Open(folder);
    Start();
    DataManager::SetNewDay();
    Restart();
  }

  void Restart() {
    engine::Scene::RunFrame();
    prefs::Close();
    prefs::Open(folder);
    Start();
  }

  std::string folder;
};

// A damaged mark has no good copy in the backup, which is older than the claim, so the store's mend deletes it. The
// claim was paid all the same, and must not open again; nor may a damaged mark of a claim never made stay shut.
TEST_F(Claims, ADamagedMarkKeepsAPaidClaimClosed) {
  const Mark& unclaimed = kMarks[4];
  for (const Mark& mark : kMarks) {
    if (&mark != &unclaimed) mark.claim();
  }
  engine::Scene::RunFrame();
  for (const char* damage : {"claimed", "\x01\xfe\x80"}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    for (const Mark& mark : kMarks) prefs::SetString(mark.key, damage);
    Restart();
    for (const Mark& mark : kMarks) {
      EXPECT_EQ(mark.isOpen(), &mark == &unclaimed) << mark.key;
      EXPECT_EQ(prefs::GetString(std::string(mark.key) + ".broken"), damage) << mark.key;
    }
    EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryReset);
  }
  EXPECT_FALSE(QuestManager::Instance()->HasDailyQuestActive());
}

// The ledger of claims is kept twice: with one copy of it damaged or lost as well as the marks, and the backup older
// than the claims, the other copy still holds them. Nothing is paid twice, and the player is told.
TEST_F(Claims, AClaimStaysClosedWhenTheLedgerIsDamagedToo) {
  const Mark& unclaimed = kMarks[4];
  const auto moved = [] {
    engine::Json ledger = engine::Json::Parse(prefs::GetString("claims_marked"));
    for (engine::Json& mark : ledger.Find("marks")->items()) {
      mark.Set("period", engine::Json(mark["period"].AsInteger() - engine::TimeSpan::kDay));
    }
    prefs::SetString("claims_marked", ledger.Dump());
  };
  const std::pair<const char*, std::function<void()>> ledgerDamages[] = {
      {"null", [] { prefs::SetString("claims_marked", "null"); }},
      {"its periods moved", moved},
      {"gone", [] { prefs::DeleteKey("claims_marked"); }},
      {"text", [] { prefs::SetString("claims_marked", "{\"marks\": [{\"key\""); }},
  };
  const std::pair<const char*, std::function<void(const char*)>> markDamages[] = {
      {"0", [](const char* key) { prefs::SetInt(key, 0); }},
      {"gone", [](const char* key) { prefs::DeleteKey(key); }},
      {"text", [](const char* key) { prefs::SetString(key, "x"); }},
  };
  for (const auto& [ledgerDamage, spoilLedger] : ledgerDamages) {
    for (const auto& [markDamage, spoilMark] : markDamages) {
      SCOPED_TRACE(fmt::format("the ledger {}, the marks {}", ledgerDamage, markDamage));
      Anew();
      for (const Mark& mark : kMarks) {
        if (&mark != &unclaimed) mark.claim();
      }
      engine::Scene::RunFrame();
      spoilLedger();
      for (const Mark& mark : kMarks) spoilMark(mark.key);
      Restart();
      for (const Mark& mark : kMarks) EXPECT_EQ(mark.isOpen(), &mark == &unclaimed) << mark.key;
      EXPECT_TRUE(prefs::TakeNotice().has_value()) << "the player is told";
      while (prefs::TakeNotice()) continue;
    }
  }
}

// The backup's copy of a mark is the one of the start before the claim, which reads unclaimed.
TEST_F(Claims, AMarkTakenFromAnOlderBackupKeepsAPaidClaimClosed) {
  for (const Mark& mark : kMarks) mark.claim();
  Restart();  // this start's backup holds the claims
  for (const Mark& mark : kMarks) prefs::SetInt(mark.key, 0);
  Restart();  // and so the next one's holds them open
  for (const Mark& mark : kMarks) mark.claim();
  engine::Scene::RunFrame();
  for (const Mark& mark : kMarks) prefs::SetString(mark.key, "[]");
  Restart();
  for (const Mark& mark : kMarks) EXPECT_FALSE(mark.isOpen()) << mark.key;
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
}

// Each period opens its claims again, damaged or not; the ledger of claims closes only the period it was made in.
TEST_F(Claims, ANewDayOrWeekOpensTheClaimsAgain) {
  for (const Mark& mark : kMarks) mark.claim();
  engine::Scene::RunFrame();
  wall_clock::Set(DateTime(2026, 3, 5, 9));  // a Thursday
  DataManager::SetDailyGiftClaim(false);
  QuestManager::Instance()->ResetDailyAllQuestProgress();
  DataManager::SetNewDay();
  EXPECT_TRUE(kMarks[0].isOpen() && kMarks[1].isOpen() && kMarks[3].isOpen());
  EXPECT_FALSE(kMarks[2].isOpen() || kMarks[4].isOpen());

  kMarks[0].claim();
  engine::Scene::RunFrame();
  for (const Mark& mark : kMarks) prefs::SetString(mark.key, "x");
  Restart();
  EXPECT_FALSE(kMarks[0].isOpen());
  EXPECT_TRUE(kMarks[1].isOpen() && kMarks[3].isOpen());
  EXPECT_FALSE(kMarks[2].isOpen() || kMarks[4].isOpen());  // the same week

  wall_clock::Set(DateTime(2026, 3, 10, 9));  // the Tuesday after
  ASSERT_TRUE(DataManager::CheckNextWeek());
  QuestManager::Instance()->ResetAllWeeklyQuestProgress();
  DataManager::SetNewDay();
  EXPECT_TRUE(kMarks[2].isOpen() && kMarks[4].isOpen());
}

// A backup is taken as a start opens the store, so it is a run behind: at the day's second start it holds the day
// before's login, and the spin time before the last spin. A moment that comes back from it older than it was opens
// nothing again: the day does not begin twice, and the free spin that was taken stays taken.
TEST_F(Claims, AMomentBackFromABackupOfTheRunBeforeOpensNothingAgain) {
  wall_clock::Set(DateTime(2026, 3, 5, 9));
  ASSERT_TRUE(DataManager::IsNewDay());
  DataManager::SetNewDay();
  const int days = DataManager::totalDayLogin();
  kMarks[0].claim();
  DataManager::SetLastSpin();
  engine::Scene::RunFrame();
  for (const char* damage : {"", "yesterday"}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    for (const char* key : {"last_day_login", "last_spin_time"}) prefs::SetString(key, damage);
    Restart();
    EXPECT_FALSE(DataManager::IsNewDay());
    EXPECT_FALSE(DataManager::IsFreeSpin());
    EXPECT_FALSE(kMarks[0].isOpen());
    EXPECT_EQ(DataManager::totalDayLogin(), days);
  }
  // Nor does a copy that lies ahead of now take the place of one that has passed.
  for (const char* key : {"last_day_login", "last_spin_time"}) prefs::SetString(key, "9223372036854775807");
  Restart();
  EXPECT_FALSE(DataManager::IsNewDay());
  EXPECT_EQ(DataManager::GetWaitTimeSpin(), engine::TimeSpan::FromHours(20));
}

// The count of days played comes back from the same backup a day short, or not at all: the day that was counted stays
// counted, and the next day offers the next day's gift, not the one already given.
TEST_F(Claims, ADamagedDayCountBackFromABackupOfTheRunBeforeCountsNoDayTwice) {
  wall_clock::Set(DateTime(2026, 3, 5, 9));
  DataManager::SetNewDay();
  const int days = DataManager::totalDayLogin();
  ASSERT_EQ(days, 2);
  for (const char* damage : {"", "two", "1e999", "[]"}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    prefs::SetString("total_day_login", damage);
    Restart();
    EXPECT_EQ(DataManager::totalDayLogin(), days);
  }
  prefs::SetFloat("total_day_login", 1.5f);
  Restart();
  EXPECT_EQ(DataManager::totalDayLogin(), days);
  wall_clock::Set(DateTime(2026, 3, 6, 9));
  DataManager::SetNewDay();
  EXPECT_EQ(DataManager::totalDayLogin(), days + 1);
}

}  // namespace
}  // namespace quillmar
