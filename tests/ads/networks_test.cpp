/*
 * Runs the shipped controller and network adapters against simulated ad plugins and checks the
 * reports that reach a caller. Engine settings such as "ads.outcome" and "ads.noFill" tell the
 * simulation how to behave, and closing an ad is a message to the "Ads" object. Record supplies
 * the callback and Pass the frames in which the reports arrive. Preferences that the adapters read
 * while starting have to be stored before Start, or passed to it as numbers.
 */
#include "ads/adapters/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/canvas/ad_canvas_helper.h"
#include "ads/house/my_ads_open.h"
#include "platform/outside/open_ad_plugin.h"
#include "platform/storage/settings.h"
#include "services/services_test.h"

namespace vormeg::sdk {
namespace {

using enum AD_State;
using testing::ElementsAre;
namespace prefs = engine::prefs;

/// The shipped controller and adapters over the stand-ins.
class NetworksTest : public ServicesTest {
 protected:
  /// `settings` are stored after the remote configuration has been read.
  void Start(const std::map<std::string, int>& settings = {}) {
    // The order matters: the simulated plugins must be in place before anything launches, and the
    // settings must be stored before the prefab brings the controller to life.
    quillmar::InstallAdStandIns();
    Launch();
    for (const auto& [key, value] : settings) prefs::SetInt(key, value);
    engine::Prefab::Load("Managers/Ads").Instantiate();
    ads = AdsHelper::Instance();
    Pass(4);
  }

  // Moves the wall clock and the frames in step, since some waits are measured by one and some by
  // the other. It runs whole frames until at least `seconds` have passed, and none for 0.
  static void Pass(float seconds) {
    for (float passed = 0; passed < seconds; passed += engine::kFrameSeconds) {
      engine::wall_clock::Advance(engine::kFrameSeconds);
      engine::Scene::RunFrame();
    }
  }

  static void CloseAdAfter(float seconds) {
    Pass(seconds);
    engine::Scene::SendMessage("Ads", "Close");
    // Gives the closing a few frames in which to reach the callback.
    Pass(0.1f);
  }

  AdCallBack Record() {
    // Empties the results when it is called, not when the callback runs. Callbacks from earlier
    // calls write to the same list, so a late report of an old request would show up among the new
    // ones.
    results.clear();
    return [this](AD_State state) { results.push_back(state); };
  }

  engine::Ref<AdsHelper> ads;
  std::vector<AD_State> results;
};

TEST_F(NetworksTest, EveryNetworkReportsARewardedAdInOrder) {
  struct Case {
    const char* outcome;
    float seconds;
    std::vector<AD_State> results;
  };
  // The same ad is closed after 6 s and after 2 s: the first stay earns the reward, the second is
  // too short. When the show fails, the lost reward is reported before the failure.
  const Case cases[] = {{"show", 6, {AD_SHOW, AD_REWARD_OK, AD_CLOSE}},
                        {"show", 2, {AD_SHOW, AD_REWARD_FAIL, AD_CLOSE}},
                        {"fail", 1, {AD_REWARD_FAIL, AD_SHOW_FAIL}},
                        {"silent", 6, {}}};
  Start();
  for (const auto& adapter : {ads->adsAdmobMy, ads->adsAdmobMyLower, ads->adsApplovinMax, ads->adsApplovinMaxLow}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(fmt::format("network {}, {} for {} s", adapter->adsType, each.outcome, each.seconds));
      engine::settings::Set("ads.outcome", each.outcome);
      adapter->loadGift({});
      Pass(1);
      ASSERT_TRUE(adapter->showGift(Record()));
      CloseAdAfter(each.seconds);
      EXPECT_EQ(results, each.results);
      // An adapter that holds the game time for an ad must let go of it in every outcome, the
      // silent one included.
      EXPECT_FALSE(engine::Time::IsHeld());
    }
  }
}

TEST_F(NetworksTest, ALoadWalksDownTheFloorsAndFailsAfterTheLast) {
  engine::settings::Set("ads.noFill", "*");
  // "junk" is no unit id. It must neither break the list nor add a report of its own: the walk
  // ends in a single failure.
  prefs::SetString("conf_full_floor_ecpm", "ca-app-pub-a;junk;ca-app-pub-b");
  Start();
  Pass(10);
  ads->adsAdmobMy->loadFull(false, Record());
  Pass(3);
  EXPECT_THAT(results, ElementsAre(AD_LOAD_FAIL));

  // Refuses the first floor and the plain unit, so that ca-app-pub-b is the one left to fill.
  engine::settings::Set("ads.noFill", "ca-app-pub-a,ca-app-pub-local/full");
  ads->adsAdmobMy->loadFull(false, Record());
  Pass(1);
  EXPECT_THAT(results, ElementsAre(AD_LOAD_OK));
}

TEST_F(NetworksTest, AMalformedUnitFailsItsLoad) {
  prefs::SetString("mem_df0_full_id", "not-a-unit");
  Start();
  ads->adsAdmobMy->loadFull(false, Record());
  // No frame runs between the load and this check, so the failure has to be reported within
  // loadFull itself.
  EXPECT_THAT(results, ElementsAre(AD_LOAD_FAIL));
}

TEST_F(NetworksTest, TheMediationHoldsItsOwnAdsBackAtLowLevels) {
  engine::settings::Set("ads.servingNetwork", "AppLovin");
  Start({{"cf_state_show_applovin", 1}, {"lv_show_apploovin", 100}});
  ads->adsApplovinMax->loadFull(false, Record());
  Pass(1);
  // The ad is loaded but held back, which the caller learns from a state of its own instead of
  // AD_LOAD_OK.
  EXPECT_THAT(results, ElementsAre(AD_LOAD_OK_WAIT));
  EXPECT_FALSE(ads->adsApplovinMax->getGiftLoaded());
  // Only the clock moves here. With no frame run, the getters have to compare the time when they
  // are asked.
  engine::wall_clock::Advance(60);
  EXPECT_EQ(ads->adsApplovinMax->getFullLoaded(false), 1);
  EXPECT_TRUE(ads->adsApplovinMax->getGiftLoaded());
}

TEST_F(NetworksTest, ASplashRequestShowsTheUnitThatIsReady) {
  prefs::SetString("mem_df6_spl_id", "local-med-splash");
  Start();
  // Nothing was loaded by the test itself; the splash unit stored above has become ready during
  // Start.
  ASSERT_TRUE(ads->adsApplovinMax->showFull(true, Record()));
  CloseAdAfter(3);
  EXPECT_THAT(results, ElementsAre(AD_SHOW, AD_CLOSE));
}

TEST_F(NetworksTest, GameTimeStandsStillBehindAnAd) {
  Start();
  ASSERT_TRUE(ads->showFull(false, AdsHelper::kAnyLevel, false, false, "back_menu", false, true));
  Pass(1);
  const float shownAt = engine::Time::Now();
  Pass(5);
  // An exact comparison, because the time must stand still and not just run slowly.
  EXPECT_EQ(engine::Time::Now(), shownAt);
  CloseAdAfter(0);
  EXPECT_GT(engine::Time::Now(), shownAt);
}

TEST_F(NetworksTest, AnAppOpenAdGivesBackTheTimeScaleItFound) {
  Start({{"cf_open_ad_showat", 1}, {"cf_open_ad_level_show", 0}, {"mem_gl_count_play", 1}, {"cf_fullDeltatime", 0}});
  // A scale other than 1 shows that the old value is given back and not simply reset. The silent
  // ad matters most here, as no report comes that could trigger the restoring.
  engine::Time::SetScale(0.5f);
  for (const char* outcome : {"show", "fail", "silent"}) {
    SCOPED_TRACE(outcome);
    engine::settings::Set("ads.outcome", outcome);
    engine::Scene::SendMessage("GameAdsHelperBridge", "showOpenAd");
    Pass(0.1f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    CloseAdAfter(4);
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    Pass(4);
  }
}

TEST_F(NetworksTest, BannersShowAndHide) {
  Start();
  for (const auto& adapter : {ads->adsAdmobMy, ads->adsAdmobMyLower, ads->adsApplovinMax}) {
    adapter->showBanner(0, AD_BANNER_POS::BOTTOM, 0, Record(), 0);
    Pass(1);
    EXPECT_THAT(results, ElementsAre(AD_LOAD_OK));
    EXPECT_TRUE(engine::Scene::FindObject("StandInBanner"));
    adapter->hideBanner(0);
    // Also keeps the next round honest: a banner left behind would satisfy its search before its
    // own adapter had shown anything.
    EXPECT_FALSE(engine::Scene::FindObject("StandInBanner"));
  }
}

TEST_F(NetworksTest, HouseAdsSurviveASpoiledListAndSkipAnEntryWithoutAPicture) {
  Start();
  const auto house = MyAdsOpen::Instance();
  // The second string is not valid JSON. The entries read from the first must outlast it, or both
  // loads below would have nothing to work on.
  for (const char* stored :
       {R"({"games": [{"gameId": "a"}, {"linkAds": "https://packaged.invalid/ads/1.png"}]})", "]["}) {
    prefs::SetString("mem_data_myopen_ad", stored);
    house->loadMyOpenAds();
  }
  // The first load meets the entry without a picture and fails at once. The second moves on to the
  // next entry, whose picture arrives once the open web requests are finished.
  house->load(Record());
  EXPECT_THAT(results, ElementsAre(AD_LOAD_FAIL));
  house->load(Record());
  engine::web::FinishOpenRequests();
  Pass(0.5f);
  EXPECT_THAT(results, ElementsAre(AD_LOAD_OK));
  EXPECT_TRUE(house->show(Record()));
  // Refused while the first ad is open. It passes an empty callback and not Record(), which would
  // wipe the results checked below.
  EXPECT_FALSE(house->show({}));
  engine::Scene::SendMessage("PopupMyopenAds", "onClickClose");
  EXPECT_THAT(results, ElementsAre(AD_SHOW, AD_CLOSE));
}

TEST_F(NetworksTest, BillboardsArePooledAndConsentIsStored) {
  prefs::SetString("cf_list_adcanvas", "0,x,2");
  prefs::SetString("cf_adcanvas_video", "0");
  Start();
  std::vector<BaseAdCanvasObject*> billboards;
  // Asks for one more than the pool gives out: fifteen succeed and the sixteenth returns null,
  // despite the unreadable "x" in the list. After one is freed, it is the only one that can be
  // handed out again, which is why the addresses can be compared.
  for (int i = 0; i < 16; ++i) billboards.push_back(AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, {}));
  ASSERT_TRUE(billboards[14]);
  EXPECT_FALSE(billboards[15]);
  AdCanvasHelper::FreeAd(billboards[3]);
  EXPECT_EQ(AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, {}), billboards[3]);

  engine::OpenAdPlugin::current->ShowconsentCMP(false);
  CloseAdAfter(1);
  EXPECT_EQ(prefs::GetInt("mem_show_CMP"), 1);
  EXPECT_EQ(prefs::GetString("mem_iab_tcv2"), "stand-in-consent");
}

}  // namespace
}  // namespace vormeg::sdk
