/*
 * Launches the services and checks what a start brings about, from the splash percentage and
 * retention to the first ad, the country block and notifications. Tests move the scene with Launch
 * and RunFor, and the date with PassDays or the wall clock. Where saved state matters, a test
 * launches again and looks at what the new services make of it.
 */
#include "platform/draw/bitmap.h"
#include "services/analytics/fir_helper.h"
#include "services/device/game_helper.h"
#include "services/root/sdk_manager.h"
#include "services/root/splash_loading_ctr.h"
#include "services/services_test.h"

namespace vormeg::sdk {
namespace {

namespace prefs = engine::prefs;
using engine::Scene;
using engine::Time;
using Myapi::LevelPassStatus;
using testing::ElementsAre;
using testing::StartsWith;
using StartUp = ServicesTest;

TEST(Splash, ShowsTheFillTimesAHundredTruncated) {
  // The nearest float below 0.95f must still read 95%, so a rounding error that small may not cost
  // a percent, while 0.9499f is truncated to 94%.
  const float justUnder95 = std::nextafter(0.95f, 0.f);
  // 0.29f and 0.57f are stored slightly below their decimal values, so plain truncation of an
  // exact product would show 28% and 56%. Fills outside 0 to 1 are clamped, and NaN reads as 0%.
  const std::pair<float, const char*> cases[] = {
      {0, "0%"},        {0.0099f, "0%"}, {0.29f, "29%"}, {0.57f, "57%"}, {0.95f, "95%"}, {justUnder95, "95%"},
      {0.9499f, "94%"}, {0.999f, "99%"}, {1, "100%"},    {1.5f, "100%"}, {-0.2f, "0%"},  {std::nanf(""), "0%"}};
  for (const auto& [fill, text] : cases) EXPECT_EQ(SplashLoadingCtr::PercentText(fill), text) << fill;
}

TEST_F(StartUp, RetentionIsForTheFirstLaunchOfALaterDay) {
  // The days add up: two launches on the first day, one on the next, then one with the clock set
  // back. Only the first launch and the one on the later day are new; an earlier date does not
  // count.
  for (const auto& [days, isNew] : {std::pair{0, true}, {0, false}, {1, true}, {-1, false}}) {
    PassDays(days);
    Launch(0.2f);
    EXPECT_EQ(SDKManager::Instance()->flagNewDay, isNew);
  }
  // Every launch counts as a play, whether or not its day is new.
  EXPECT_EQ(prefs::GetInt("mem_gl_count_play"), 4);
  EXPECT_THAT(Events("token_attribution"), testing::Contains(StartsWith("local-Retention")));
}

TEST_F(StartUp, EarlyEventsWaitAndAnOpenLevelIsClosedByTheNextLaunch) {
  // No time runs yet, so the event below is logged before start-up has finished. It must be kept
  // and appear after "login".
  Launch(0);
  FIRhelper::logEvent("early", {{"count", 3}});
  Scene::RunFor(1);
  const auto root = SDKManager::Instance();
  // A first PlayAgain logs "play" as well as "playagain", and WinAgain does the same for "win".
  // Level 7 is written as 007.
  root->onPlayGame(7, LevelPassStatus::PlayAgain, "map", "campaign", Myapi::TypeDif::Hard);
  root->onEndGame(LevelPassStatus::WinAgain, "end");
  // This level is never ended, so the next launch closes it with "endother" after its own "login".
  root->onPlayGame(12, LevelPassStatus::Play, "map", "", Myapi::TypeDif::Hard);
  Launch();
  EXPECT_THAT(Events(), ElementsAre("login", R"(early{"count":"3"})", "level_campaign_007_play",
                                    "level_campaign_007_playagain", "level_campaign_007_win",
                                    "level_campaign_007_winagain", "level_012_play", "login", "level_012_endother"));
}

TEST_F(StartUp, TheFirstAdGivesBackTheTimeScaleItFound) {
  FakeAds ads;
  ads.config.OpenAdIsShowFirstOpen = 2;
  ads.config.OpenAdTimeWaitShowFirst = 20;
  // The inner assignment gives the preference and the fake's config the same value.
  prefs::SetInt("cf_open_ad_type", ads.config.OpenAdShowtype = 1);
  // A scale other than 1 shows that the earlier value is restored, not just normal speed.
  Time::SetScale(0.5f);
  Launch();
  EXPECT_EQ(Time::Scale(), 0.5f) << "no ad was ready at the end of the splash";
  ads.hasFull = true;
  Scene::RunFor(2.5f);
  ASSERT_TRUE(ads.shown);
  EXPECT_EQ(Time::Scale(), 0);
  // Stands for the player closing the ad; the game stays stopped until this callback runs.
  ads.shown(AD_State::AD_CLOSE);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_FALSE(Scene::FindObject("PopupShowFirstAds"));

  Time::SetScale(0);
  ads.hasShownFull = true;
  EXPECT_FALSE(SDKManager::Instance()->doShowFirst(false, false));
  EXPECT_EQ(Time::Scale(), 0) << "a paused battle stays paused";
}

TEST_F(StartUp, TheClockFollowsAServerThatIsFarOff) {
  Launch();
  const std::int64_t device = engine::wall_clock::UnixMilliseconds();
  // Two seconds of difference are ignored and the device's time stands; at four seconds the
  // server's time takes over.
  GameHelper::synchronizeTime(device + 2000);
  EXPECT_EQ(GameHelper::CurrentTimeMilisReal(), device);
  GameHelper::synchronizeTime(device + 4000);
  EXPECT_EQ(GameHelper::CurrentTimeMilisReal(), device + 4000);
}

TEST_F(StartUp, ABlockedCountryLosesItsAdsAndItsGame) {
  FakeAds ads;
  Launch();
  Scene::SendMessage("GameHelper", "HandleGetCountryCode", "CN");
  Scene::RunFor(31);
  EXPECT_EQ(prefs::GetString("mem_countryCode"), "cn");
  // The controller is taken out of use although the fake itself still exists.
  EXPECT_FALSE(AdsSeam::current);
  EXPECT_TRUE(Scene::FindObject("PopupCountryBlock/Panel/Body/quitButton"));
}

TEST_F(StartUp, ANotificationIsHandedOverAndShownWhenDue) {
  // The clock starts a minute before 19:00 and later moves 90 seconds, past the hour, so the
  // banner must be absent first and present afterwards.
  engine::wall_clock::Set(engine::DateTime(2026, 3, 2, 18, 59).ToUtc());
  Launch(12);
  EXPECT_FALSE(Scene::FindObject("StandInToast/banner"));
  engine::wall_clock::Advance(90);
  Scene::RunFor(1.5f);
  EXPECT_TRUE(Scene::FindObject("StandInToast/banner"));
}

TEST_F(StartUp, AScreenshotNeedsNoOpenWindow) {
  Launch();
  // Starts at zero so that a callback that never comes fails the test.
  int height = 0;
  SDKManager::Instance()->Screenshot([&](const engine::Bitmap& picture) { height = picture.height; });
  Scene::RunFor(0.1f);
  EXPECT_EQ(height, 720);
}

TEST_F(StartUp, AdRevenueAddsUpToItsThreshold) {
  Launch();
  FIRhelper::logEventAdsPaidAdmob(2, "unit", 1, "USD", 1'000'000);
  EXPECT_EQ(
      Events().back(),
      R"(ad_impression{"valuemicros":900000,"currency":"USD","precision":1,"adunitid":"unit","network":"admob"})");
  // The sum keeps the 900,000 that was logged, not the 1,000,000 passed in. The next payment takes
  // it over the threshold, which logs Daily_Ads_Revenue and sets the sum back to 0.
  EXPECT_EQ(prefs::GetFloat("mem_paid_admob_ltv"), 900'000);
  FIRhelper::logEventAdsPaidMax("unit", "name", "Source", "INTER", 0.004, "us", "shop");
  EXPECT_THAT(Events().back(), StartsWith(R"(Daily_Ads_Revenue{"value":0.004)"));
  EXPECT_EQ(prefs::GetFloat("mem_paid_admob_ltv"), 0);
}

}  // namespace
}  // namespace vormeg::sdk
