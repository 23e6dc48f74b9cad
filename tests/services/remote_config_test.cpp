/*
 * Feeds remote configuration documents to launches of the services and checks where their values
 * arrive: the fake ads controller, the preferences, the promotion list and the update popup.
 * LaunchWith writes the document before it launches, so a test can read the results straight
 * afterwards. The parse counter, captured warnings and wall clock carry over between the launches
 * of one test, and several tests rely on that.
 */
#include "platform/net/links.h"
#include "services/analytics/fir_helper.h"
#include "services/root/sdk_manager.h"
#include "services/services_test.h"

namespace vormeg::sdk {
namespace {

namespace prefs = engine::prefs;

class RemoteConfiguration : public ServicesTest {
 protected:
  RemoteConfiguration() {
    FIRhelper::CBGetconfig.Subscribe(&listener, [this] { ++parses; });
  }

  void LaunchWith(std::string_view document) {
    WriteData("remote_config.json", document);
    Launch(0.5f);
  }
  void LaunchWithExample() { LaunchWith(engine::ReadContent("RemoteConfig/example.json")); }

  FakeAds ads;
  int parses = 0;
  engine::Tracked listener;  ///< The event outlives the test; its handler ends with it.
};

TEST_F(RemoteConfiguration, TheExampleReachesEveryDestination) {
  LaunchWithExample();
  EXPECT_EQ(parses, 1);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(ads.regions.at("default").fullDeltatime, 20'000);
  EXPECT_EQ(ads.regions.at("default").full2LevelStart, 1);
  EXPECT_EQ(ads.regions.at("ie").fullDeltatime, 45'000);
  EXPECT_EQ(ads.regions.at("ie").fullTotalOfday, 100) << "a copy of the default record";
  EXPECT_EQ((ads.unitIds[{AdsSeam::Network::kAdmobMy, AdsSeam::UnitKind::kSplash}]), "ca-app-pub-local/splash");
  EXPECT_EQ(ads.houseAds.size(), 1u);
  EXPECT_EQ(prefs::GetInt("mem_va_of_ad_postfir"), 80);
  // This launch reads a document without settings, so the expectations below cannot be met by
  // values parsed from it.
  LaunchWith("{}");
  EXPECT_EQ(SDKManager::Instance()->listMoreGame.at(0).gameName, "Millhollow");
  EXPECT_TRUE(SDKManager::Instance()->isShowRate(2));
  EXPECT_FALSE(SDKManager::Instance()->isShowRate(1));
}

TEST_F(RemoteConfiguration, ABadDocumentIsLoggedAndEndsTheParse) {
  for (const char* document :
       {"{ broken", "[]", R"({"ads_region_android": "nonsense"})", R"({"ads_region_android": {"us": {}, "gb,us": {}}})",
        R"({"ads_region_android": {"default": {"fullLevelStart": "soon"}}})",
        R"({"cf_game_promo_android": {"games": [3]}})", R"({"cf_lv_checkcon": "many"})"}) {
    // The launches share one log; without clearing it, the second document would be charged with
    // two warnings.
    log.warnings.clear();
    LaunchWith(document);
    EXPECT_EQ(log.warnings.size(), 1u) << document;
  }
  // The event is raised for a completed parse only, so even a mistake in a single field keeps the
  // count at zero.
  EXPECT_EQ(parses, 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RemoteConfiguration, AnOfferedUpdateWaitsForItsDayAndThenRests) {
  // The days add up: the launches fall on days 0, 2, 3 and 4. With "day" at 2 the popup comes on
  // day 2, rests on day 3 and returns on day 4.
  for (const auto& [days, isShown] : {std::pair{0, false}, {2, true}, {1, false}, {1, true}}) {
    PassDays(days);
    LaunchWith(R"({"cf_game_update_android": {"status": 1, "version": 5, "day": 2}})");
    EXPECT_EQ(engine::Scene::FindObject("PopupUpdate") != nullptr, isShown) << days;
    prefs::SetInt("update_status", 0);
  }
}

TEST_F(RemoteConfiguration, PromotionTakesTurnsAndSkipsATappedGameForADay) {
  LaunchWithExample();
  const auto tapped = FIRhelper::Instance()->getGamePromo();
  EXPECT_EQ(tapped->name, "Lanternwake");
  FIRhelper::Instance()->onClickPromoGame(*tapped);
  // With Lanternwake tapped, two games are left to take turns, which is why the second call to
  // nextGamePromo comes back to Millhollow.
  EXPECT_EQ(FIRhelper::Instance()->getGamePromo()->name, "Millhollow");
  EXPECT_EQ(FIRhelper::Instance()->nextGamePromo()->name, "Gemwarren");
  EXPECT_EQ(FIRhelper::Instance()->nextGamePromo()->name, "Millhollow");
  EXPECT_EQ(FIRhelper::getListGamePromo(3).back()->name, "Lanternwake") << "from the reserve";
  // A little over a day, so that the tapped game's rest has clearly ended by the next launch.
  PassDays(1.1);
  LaunchWithExample();
  EXPECT_EQ(FIRhelper::getListGamePromo(3).front()->name, "Lanternwake");
}

TEST_F(RemoteConfiguration, RemoteTextIsEscapedAndOpensOnlyWebLinks) {
  int opened = 0;
  // Counts each call and reports success, so a refused link shows up as a count of zero.
  engine::SetLinkOpener([&](const std::string&) { return ++opened > 0; });
  LaunchWith(
      R"({"cf_game_promo_android": {"games": [{"pkg": "a.b.quote", "name": "Say \"hi\"", "link": "file:///etc/passwd"}]}})");
  const auto game = FIRhelper::Instance()->getGamePromo();
  EXPECT_EQ(game->name, "Say \"hi\"");
  FIRhelper::Instance()->onClickPromoGame(*game);
  EXPECT_EQ(opened, 0);
  // A tap counts even when its link is refused: the only game is now resting, and no promotion is
  // left to offer.
  EXPECT_FALSE(FIRhelper::Instance()->getGamePromo());
}

}  // namespace
}  // namespace vormeg::sdk
