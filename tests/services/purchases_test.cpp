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
}

TEST_F(Purchases, ASubscriptionKnownOnlyToTheStorePaysFromToday) {
  engine::prefs::SetString("standin_owned_quillmar.weekly.pass", "2026-02-27T12:00:00");
  Launch();
  EXPECT_THAT(days, ElementsAre(4));
  EXPECT_FALSE(InappHelper::Instance()->BuySubscription("weekly_pass", "shop", {}));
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
