#include <unistd.h>

#include <filesystem>
#include <variant>

#include "services/purchases/inapp_helper.h"
#include "services/services_test.h"

namespace vormeg::sdk {
namespace {

using testing::ElementsAre;
namespace prefs = engine::prefs;

/// The last day that the daily pack paid.
constexpr std::string_view kPayday = "iap_daily_pack_dayrcvpur";

void Put(std::string_view key, const prefs::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return prefs::SetInt(key, *number);
  if (const float* fraction = std::get_if<float>(&value)) return prefs::SetFloat(key, *fraction);
  prefs::SetString(key, std::get<std::string>(value));
}

class Purchases : public ServicesTest {
 protected:
  Purchases() {
    for (auto* event : {&InappHelper::SubCallback, &InappHelper::FakeSubDailyCallback})
      event->Subscribe(&listener, [this](const std::string&, int day) { days.push_back(day); });
  }

  bool Begin(const std::string& id) {
    return InappHelper::Instance()->BuyPackage(id, "shop", [this, id](const PurchaseCallback& answer) {
      answers.push_back(fmt::format("{} {} {}", id, answer.status, answer.skuid));
    });
  }

  static void Answer(const char* button) {
    engine::Scene::SendMessage("ServiceStandIns", button);
    engine::Scene::RunFor(0.1f);
  }

  void Buy(const std::string& id) {
    ASSERT_TRUE(Begin(id));
    Answer("Buy");
  }

  std::vector<std::string> answers;
  std::vector<int> days;
  engine::Tracked listener;  ///< The events outlive the test; their handlers end with it.
};

TEST_F(Purchases, AreReportedInOrder) {
  Launch();
  Buy("gem_small");
  Begin("gold_small");
  Answer("Cancel");
  EXPECT_THAT(answers, ElementsAre("gem_small 1 quillmar.gem.small", "gold_small 0 quillmar.gold.small"));
  EXPECT_THAT(
      Events(),
      ElementsAre(
          "login", "IAP_click_quillmar_gem_small",
          R"(IAP_suc_purchase{"product_id":"quillmar.gem.small","quantity":"1","price":"0.99","currency":"USD","value":"0.99"})",
          "IAP_suc_quillmar_gem_small", "IAP_click_quillmar_gold_small", "IAP_fail_quillmar_gold_small"));
  EXPECT_EQ(Events("install_attribution").back(),
            R"(af_purchase{"af_content_id":"quillmar.gem.small","af_currency":"USD","af_revenue":"0.99"})");
  EXPECT_EQ(
      Events("token_attribution").back(),
      R"(local-Inapp{"Count_show_full":"0","Count_show_gift":"0","gcm_key":"local-push-token","producId":"quillmar.gem.small"})");
}

TEST_F(Purchases, NeverPayTheWrongBuyer) {
  Launch(0);
  EXPECT_FALSE(Begin("gem_large")) << "the store has not started";
  engine::Scene::RunFor(4);
  ASSERT_TRUE(Begin("gem_small"));
  EXPECT_FALSE(Begin("gem_large")) << "another is open";
  engine::Product late;
  late.definition.id = "quillmar.gem.large";
  InappHelper::Instance()->ProcessPurchase(late);
  EXPECT_TRUE(answers.empty());
  Answer("Buy");
  EXPECT_THAT(answers, ElementsAre("gem_small 1 quillmar.gem.small"));
}

TEST_F(Purchases, ASubscriptionPaysEachOfItsDaysOnce) {
  Launch();
  Buy("weekly_pass");
  for (int day = 0; day < 9; ++day, PassDays(1)) {
    Launch(0.5f);
    Launch(0.5f);
  }
  EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  Buy("weekly_pass");
  EXPECT_EQ(days.back(), 1);
  for (const auto& [key, value] : prefs::All()) {
    EXPECT_TRUE(prefs::Reads(key, value)) << "the game wrote " << key << " out of its form";
  }
}

TEST_F(Purchases, ASubscriptionKnownOnlyToTheStorePaysFromToday) {
  engine::prefs::SetString("standin_owned_quillmar.weekly.pass", "2026-02-27T12:00:00");
  Launch();
  EXPECT_THAT(days, ElementsAre(4));
  EXPECT_FALSE(InappHelper::Instance()->BuySubscription("weekly_pass", "shop", {}));
}

// Heard of first on its last hours, seven days after its purchase, it has no day left to pay, and what the game keeps
// of it reads in its forms.
TEST_F(Purchases, ASubscriptionKnownOnlyToTheStoreOnItsLastDayPaysNothing) {
  engine::prefs::SetString("standin_owned_quillmar.weekly.pass", "2026-02-23T13:00:00");
  Launch();
  Launch();
  EXPECT_TRUE(days.empty());
  for (const auto& [key, value] : prefs::All()) {
    EXPECT_TRUE(prefs::Reads(key, value)) << "the game wrote " << key << " out of its form";
  }
}

TEST_F(Purchases, ADailyPackSkipsMissedDaysAndEnds) {
  Launch();
  Buy("daily_pack");
  for (const int wait : {5, 0, 24, 1}) {
    PassDays(wait);
    Launch(0.5f);
  }
  EXPECT_THAT(days, ElementsAre(1, 6, 30));
  EXPECT_EQ(InappHelper::Instance()->GetPurchaseDate("daily_pack"), 0);
}

// A backup is taken as a start opens the store, so on the second day it holds the day before's payday. A payday that
// does not read comes back from it a day behind, or not at all: today's gems are paid all the same, and once.
TEST_F(Purchases, ADailyPackPaysTodayOnceWhateverItsDamagedPaydayComesBackAs) {
  const std::string folder = testing::TempDir() + "quillmar_daily_pack_" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto restart = [&folder] {
    engine::Scene::RunFrame();
    prefs::Close();
    prefs::Open(folder);
  };
  prefs::Open(folder);
  Launch();
  Buy("daily_pack");
  restart();
  PassDays(1);
  Launch(0.5f);  // the backup of this start holds the first day's payday
  for (const prefs::Value& damage : std::initializer_list<prefs::Value>{"", "today", 1.5f, std::string(3, '\xff')}) {
    SCOPED_TRACE(prefs::TextOf(damage));
    Put(kPayday, damage);
    restart();
    Launch(0.5f);
  }
  prefs::DeleteKey(kPayday);  // nor when it had no good copy at all
  restart();
  Launch(0.5f);
  EXPECT_THAT(days, ElementsAre(1, 2));
  prefs::Close();
  std::filesystem::remove_all(folder);
}

// The payday is kept twice, and the later copy counts; but one that lies after today is damage, not a later payday:
// the next day's gems are paid all the same, and the player is told.
TEST_F(Purchases, ADailyPackPaydayAheadOfTodayCostsNoDay) {
  Launch();
  Buy("daily_pack");
  const int today = prefs::GetInt(kPayday);
  const std::string copy = std::string(kPayday) + "_copy";
  for (const auto& [key, ahead] : {std::pair{std::string(kPayday), 1}, {copy, 73 * 365}}) {
    SCOPED_TRACE(key);
    PassDays(1);
    prefs::SetInt(key, today + static_cast<int>(days.size()) + ahead);
    Launch(0.5f);
    EXPECT_EQ(prefs::GetInt(kPayday), prefs::GetInt(copy));
  }
  EXPECT_THAT(days, ElementsAre(1, 2, 3));
  EXPECT_TRUE(prefs::TakeNotice().has_value()) << "the player is told";
}

/// Seconds since 1970 of a day of the clock that the tests set.
std::int64_t Seconds(engine::DateTime moment) { return moment.UnixMilliseconds() / 1000; }

// The pass's entries as the game cannot have written them: dates that do not hold together, a count of days paid
// beyond what the pass pays, a status that stops a pass with days left. Each is damage: it comes from the backup, or
// starts again, and the player is told; and the pass pays each of its days once, and all of them.
TEST_F(Purchases, APassWhoseEntriesDoNotHoldTogetherPaysEachOfItsDaysOnce) {
  const std::string folder = testing::TempDir() + "quillmar_pass_" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto restart = [this, &folder] {
    engine::Scene::RunFrame();
    prefs::Close();
    prefs::Open(folder);
    Launch(0.5f);
  };
  prefs::Open(folder);
  Launch();
  Buy("weekly_pass");
  restart();
  PassDays(1);
  restart();  // the second day is paid; the backup of the next start holds it
  const std::string bought = std::to_string(Seconds(engine::wall_clock::UtcNow()) - 24 * 60 * 60);
  const std::string tomorrow = std::to_string(Seconds(engine::wall_clock::UtcNow()) + 24 * 60 * 60);
  const std::string expiry = std::to_string(std::stoll(bought) + 7 * 24 * 60 * 60);
  struct Damage {
    std::string key;
    prefs::Value value;
  };
  const std::string dates = "weekly_pass_date", copy = "weekly_pass_date_copy";
  const Damage damages[] = {
      {dates, "0,0,0"},
      {copy, bought + ",0," + bought},
      {dates, bought + "," + expiry + ",0"},
      {copy, bought + "," + expiry + "," + tomorrow},
      {dates, bought + "," + expiry + ",4070908800"},  // 2099
      {dates, bought + "," + bought + "," + bought},
      {"weekly_pass_countRcv", -1},
      {"weekly_pass_countRcv", 7},
      {"weekly_pass_status", 0},
      {"weekly_pass_status", 3},
      {dates + " and its copy", "0,0,0"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(fmt::format("{} {}", damage.key, prefs::TextOf(damage.value)));
    const bool both = damage.key.ends_with(" and its copy");
    for (const std::string& key : both ? std::vector{dates, copy} : std::vector{damage.key}) Put(key, damage.value);
    restart();
    EXPECT_THAT(days, ElementsAre(1, 2)) << "nothing more is paid today";
    const std::string damaged = both ? dates : damage.key;
    EXPECT_TRUE(prefs::HasKey(damaged + ".broken")) << "the player is told";
    prefs::DeleteKey(damaged + ".broken");
  }
  for (int day = 3; day <= 8; ++day) {
    PassDays(1);
    restart();
  }
  EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7)) << "every day bought is paid";
  prefs::Close();
  std::filesystem::remove_all(folder);
}

TEST_F(Purchases, ABadCatalogOrPackageIsLoggedAndPassedOver) {
  WriteData("files/cf_ina_ga.txt", "{ this is no catalog");
  Launch();
  EXPECT_EQ(InappHelper::Instance()->getPrice("gem_large"), "$9.99");
  WriteData("files/cf_ina_ga.txt", R"({"default": {"consum": [{"id": "nameless"},
      {"id": "mix", "pkg": "pack.gems.large.offer.x2.weekly", "price": "1", "receiver":
       {"money": "gold:1000,junk,gem:x,spin_ticket:2", "equipments": "bow:1#4"}}]}})");
  Launch();
  const auto shop = InappHelper::Instance();
  EXPECT_EQ(shop->getPrice("nameless"), "");
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(shop->getMoneyRcv("mix", "gold"), 1000);
  EXPECT_EQ(shop->getMoneyRcv("mix", "spin_ticket"), 0);
  EXPECT_THAT(shop->getEquipmentRcv("mix", "bow")->listValue, ElementsAre(1, 4));
  Begin("mix");
  EXPECT_EQ(Events().back(), "IAP_click_ems_large_offer_x2_weekly");
}

}  // namespace
}  // namespace vormeg::sdk
