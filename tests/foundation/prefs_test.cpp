/*
 * Pins how the game's local storage behaves: switches, encrypted entries, resource amounts and
 * level counters, then the scene singleton and the main-thread queue. A typical storage test
 * writes through one of the wrappers and looks at the raw entries through prefs, so key names and
 * stored forms are part of what is checked. Comparisons with prefs::All() cover the whole store
 * and hold only if it is empty when the test begins. The tests about damaged amounts reopen the
 * store with Restart(), because backups are taken at a start.
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/prefs/game_res.h"
#include "foundation/prefs/player_prefs_util.h"
#include "foundation/prefs/sprefs.h"
#include "foundation/scene/main_thread_dispatcher.h"
#include "foundation/scene/singleton.h"
#include "foundation/seam.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "support/log_capture.h"

namespace vormeg::sdk {
namespace {

using engine::Object;
using engine::Scene;
using testing::ElementsAre;
namespace prefs = engine::prefs;

TEST(PlayerPrefsUtil, SwitchesStartOnAndMailUnread) {
  EXPECT_TRUE(PlayerPrefsUtil::SoundEnable() && PlayerPrefsUtil::VibrateEnable());
  EXPECT_FALSE(PlayerPrefsUtil::CheckMailReaded("7"));
  PlayerPrefsUtil::SetMusicEnable(false);
  PlayerPrefsUtil::SetMailReaded("7");
  // The sound and vibration switches and the mail were read above but have no entry here: reading
  // a default stores nothing.
  EXPECT_EQ(prefs::All(), (prefs::Entries{{"key_config_music", 0}, {"key_mail_readed7", 1}}));
}

// The name is from `openssl sha1` and the value from `openssl enc -aes-256-ecb -base64`, with the default salt and key.
// Changing either default would cost every player their spells.
TEST(SPrefs, StoresWhatOpensslGives) {
  SPrefs::SetString("items", R"({"rage":3} é)");
  EXPECT_EQ(prefs::GetString("38a1502304c182ee818e0f79967c73ae93d6d159"), "ksC8sDF1Td7RdfKBXQtSBQ==");
  EXPECT_EQ(SPrefs::GetString("items"), R"({"rage":3} é)");
  // The key is refused by Set itself, so a bad one cannot wait unnoticed until the next encrypted
  // read.
  EXPECT_THROW(engine::settings::Set("prefs.encryptionKey", "short"), std::runtime_error);
}

// One key has a separate entry for each type: the integer stored first is invisible to GetString,
// and later writes of other types leave it at -4. DeleteKey removes all of them at once.
TEST(SPrefs, TypesAreSeparate) {
  SPrefs::SetInt("k", -4);
  EXPECT_EQ(SPrefs::GetString("k", "none"), "none");
  SPrefs::SetString("k", "");
  SPrefs::SetFloat("k", 0.25f);
  SPrefs::SetBool("k", false);
  // An empty string that was stored is a value, so the default "none" is not used.
  EXPECT_EQ(SPrefs::GetString("k", "none"), "");
  EXPECT_EQ(SPrefs::GetInt("k"), -4);
  EXPECT_EQ(SPrefs::GetFloat("k"), 0.25f);
  EXPECT_FALSE(SPrefs::GetBool("k", true));
  EXPECT_TRUE(SPrefs::HasKey("k"));
  SPrefs::DeleteKey("k");
  EXPECT_TRUE(prefs::All().empty());
}

TEST(SPrefs, AnEditedEntryReadsAsTheDefault) {
  SPrefs::SetInt("k", 1);
  // The store holds a single entry, so the first one is the hashed name of "k".
  const std::string name = prefs::All().begin()->first;
  // Each edit fails at another step: text that is no base64, base64 of three bytes where AES needs
  // whole blocks of 16, nothing at all, and a properly encrypted text that is not an integer.
  for (const std::string& edit : std::vector<std::string>{"not base64!", "AAAA", "", Cryptor::Encrypt("1.5")}) {
    prefs::SetString(name, edit);
    EXPECT_EQ(SPrefs::GetInt("k", 9), 9) << edit;
  }
}

TEST(GameRes, TheFirstDefaultFixesTheStartingAmount) {
  // A default of 0 fixes nothing, so the 20 in the next call still counts. After that the amount
  // is settled, and 99 is ignored.
  EXPECT_EQ(GameRes::getRes(RES_type::SPIN_TICKET, 0), 0);
  EXPECT_EQ(GameRes::getRes(RES_type::SPIN_TICKET, 20), 20);
  EXPECT_EQ(GameRes::getRes("spin_ticket", 99), 20);
  // Spending down to exactly zero is allowed: 20 - 20 = 0 passes, 20 - 21 = -1 does not.
  EXPECT_TRUE(GameRes::isAddRes(RES_type::SPIN_TICKET, -20));
  EXPECT_FALSE(GameRes::isAddRes(RES_type::SPIN_TICKET, -21));
  // 20 + INT_MAX would overflow an int, so the sum stops at INT_MAX.
  EXPECT_TRUE(GameRes::AddRes(RES_type::SPIN_TICKET, INT_MAX));
  EXPECT_EQ(prefs::GetInt("game_res_spin_ticket"), INT_MAX);
  // A negative amount in the store reads as 0.
  prefs::SetInt("game_res_spin_ticket", -5);
  EXPECT_EQ(GameRes::getRes(RES_type::SPIN_TICKET), 0);
}

TEST(GameRes, OverspendingStoresZeroAndReportsTheSum) {
  std::vector<std::string> reports;
  Seam::Get().logAttributionEvent = [&](AdjustEventName name, const Seam::Parameters& parameters) {
    reports.push_back(fmt::format("{} {} {}", engine::EnumName(name), parameters.at("gold"), parameters.at("des")));
  };
  // The false keeps this gain from the attribution hook, which is already in place and would
  // otherwise add a line to the reports.
  GameRes::AddRes(RES_type::GOLD, 200, "quiet", false);
  engine::SetLogListener([&](engine::LogLevel, std::string_view line) { reports.emplace_back(line); });
  // 200 - 300 gives -100: the call returns false, the callback is not run and 0 is stored, yet the
  // log line carries the -100 as valueAfter.
  EXPECT_FALSE(GameRes::AddRes(RES_type::GOLD, -300, "shop", true, 0, [](int, int) { FAIL(); }));
  engine::SetLogListener({});
  // The zero left by the overspending is a stored amount, so the default of 5 does not replace it.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 5), 0);
  EXPECT_THAT(reports,
              ElementsAre("ResSpend -300 shop",
                          testing::EndsWith(R"("flowType":"sink","itemType":"gold","itemId":1,"currency":"gold",)"
                                            R"("amount":-300,"valueBefore":200,"valueAfter":-100,)"
                                            R"("dictionaryDetail":"shop"})")));
}

TEST(GameRes, ADelayedChangeWaitsForGameTime) {
  Object::Create("Dispatcher").Add<MainThreadDispatcher>();
  std::vector<int> heard;
  for (int i = 0; i < 2; ++i)
    GameRes::AddRes(RES_type::GEM, 5, "", false, 1.5f, [&](int, int after) { heard.push_back(after); });
  // With the scale at 0 the three seconds do not count towards the delay of 1.5. Then 1.4 is still
  // too short, and 1.6 is enough.
  engine::Time::SetScale(0);
  Scene::RunFor(3);
  engine::Time::SetScale(1);
  Scene::RunFor(1.4f);
  EXPECT_EQ(GameRes::getRes(RES_type::GEM), 0);
  Scene::RunFor(0.2f);
  // Each change adds to the amount found when it falls due. Had both used the amount at the time
  // of the call, the second would report 5 too.
  EXPECT_THAT(heard, ElementsAre(5, 10));
}

/// Opens the store again, as a new start of the game does, which takes the backup of this start.
void Restart() { prefs::Open(engine::data_folder::Path()); }

TEST(GameRes, AnAmountThatIsNoLongerANumberComesBackFromTheBackup) {
  Restart();
  prefs::SetInt("game_res_gold", 300);
  // This start backs up the 300. The damage is written after it, so the good amount outlives the
  // next start, while gems only ever held the word.
  Restart();
  prefs::SetString("game_res_gold", "#@!");
  prefs::SetString("game_res_gem", "twelve");
  Restart();

  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 300) << "the backup of the last start holds the gold";
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
  EXPECT_EQ(GameRes::getRes(RES_type::GEM, 5), 5) << "no backup holds gems, so they start again";
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryReset);
  // The unreadable text is moved aside under the key with ".broken" added, so that resetting the
  // amount loses nothing.
  EXPECT_EQ(prefs::GetString("game_res_gem.broken"), "twelve");
  prefs::SetFloat("game_res_silver", 7.5f);
  EXPECT_EQ(GameRes::getRes("silver"), 0) << "a fraction is no amount either";
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryReset);
  EXPECT_EQ(prefs::GetString("game_res_silver.broken"), "7.5") << "and it is kept as well";
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, -100, "test", false));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 200);
  // TakeNotice hands out a notice once. Spending from a restored amount raises no new one.
  EXPECT_FALSE(prefs::TakeNotice());
  prefs::Close();
}

TEST(GameRes, AStartThatNeverReadsADamagedAmountKeepsItsGoodCopyInTheBackup) {
  Restart();
  prefs::SetInt("game_res_item_game", 4);
  Restart();
  prefs::SetString("game_res_item_game", "abc");
  Restart();  // nothing reads the spell items in this start
  // By now a whole start has passed with "abc" in the store. Copying the store blindly into the
  // backup would have replaced the good 4.
  Restart();
  EXPECT_EQ(GameRes::getRes(RES_type::ITEM_GAME), 4);
  EXPECT_EQ(prefs::TakeNotice(), prefs::Notice::EntryRestored);
  EXPECT_EQ(prefs::GetString("game_res_item_game.broken"), "abc");
  prefs::Close();
}

TEST(GameRes, LevelCounters) {
  GameRes::IncreaseLevel(Level_type::Normal);
  GameRes::IncreaseLevel(Level_type::Common);
  GameRes::IncreaseLevel("");
  // Counters start at 1, and each increase also raises the common one, "cm": three calls take it
  // from 1 to 4. The common call itself counts once.
  EXPECT_EQ(prefs::All(), (prefs::Entries{{"game_res_lv_", 2}, {"game_res_lv_cm", 4}, {"game_res_lv_normal", 2}}));
  // The empty name has its own entry of 2, but reading it gives the common counter.
  EXPECT_EQ(GameRes::GetLevel(""), 4);
  // The old level 7 replaces the 2 reached above. The lower 3 in the second round must not take
  // progress away.
  for (const int legacy : {7, 3}) {
    prefs::SetInt("game_res_level", legacy);
    GameRes::transLevelOld2New();
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 7);
  }
}

class Manager : public Singleton<Manager> {};

// Instance() gives the component added last. Once that is destroyed it finds the one still in the
// scene, and with none left it returns an empty handle and logs an error.
TEST(Singleton, TheLastWinsAndASearchFindsTheRest) {
  Manager& first = Object::Create("First").Add<Manager>();
  Manager& second = Object::Create("Second").Add<Manager>();
  EXPECT_EQ(Manager::Instance().get(), &second);
  second.object().Destroy();
  EXPECT_EQ(Manager::Instance().get(), &first);
  first.object().Destroy();
  const testing_support::LogCapture log;
  EXPECT_FALSE(Manager::Instance());
  EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("Instance doesn't exist")));
}

TEST(MainThreadDispatcher, RunsOtherThreadsWorkAndWhatThatEnqueuesInOneFrame) {
  // Without a dispatcher in the scene this throws, unlike the singleton above, which returns an
  // empty handle.
  EXPECT_THROW(MainThreadDispatcher::Instance(), std::runtime_error);
  Object::Create("Dispatcher").Add<MainThreadDispatcher>();
  std::vector<std::thread::id> ranOn;
  const auto note = [&] { ranOn.push_back(std::this_thread::get_id()); };
  std::thread([&] {
    MainThreadDispatcher::Instance().Enqueue([&] {
      note();
      // Enqueued while the queue is being worked off: this must neither block nor wait for the
      // next frame.
      MainThreadDispatcher::Instance().Enqueue(note);
    });
  }).join();
  // The thread has been joined, so its work is certainly queued. It still may not run before a
  // frame does.
  EXPECT_TRUE(ranOn.empty());
  Scene::RunFrame();
  EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id()));
}

}  // namespace
}  // namespace vormeg::sdk
