/*
 * Checks how the controller answers requests for rewarded ads and what the caller hears of them
 * afterwards. showGift returns its verdict at once as a code, while the callback gets the later
 * course of the ad, which the tests supply through Report. The last test covers the waiting
 * overlay, which polls for an ad on behalf of a caller and answers 1 or 0.
 */
#include "ads/controller/controller_test.h"
#include "ads/loading_ads_ctr.h"

namespace vormeg::sdk {
namespace {

using testing::ElementsAre;
using Rewarded = ControllerTest;

TEST_F(Rewarded, ASecondRequestThreeSecondsLaterFollowsTheRules) {
  const std::pair<Settings, int> cases[] = {
      {{{"cf_giftDeltatime", 0}}, AdsHelper::kStarted},
      {{{"cf_giftDeltatime", 0}, {"key_mem_rm_ads", 1}}, AdsHelper::kStarted},
      {{{"cf_giftDeltatime", 5000}}, AdsHelper::kRationed},
      {{{"cf_giftDeltatime", 0}, {"cf_giftTotalOfday", 1}}, AdsHelper::kRationed},
      {{{"cf_mask_ads_status", 11}}, AdsHelper::kMaskedOff},
  };
  for (const auto& [settings, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(settings));
    Start(settings);
    FillAll();
    // The first ad fails, and still it counts: 3 s later a gap of 5000 ms or a daily total of 1
    // turns the second request down. Where the first request is refused there is no ad to report
    // on.
    if (ads->showGift(5, "shop", {}) == AdsHelper::kStarted) Report({AD_REWARD_FAIL, AD_SHOW_FAIL});
    Pass(3);
    EXPECT_EQ(ads->showGift(5, "shop", Listener()), expected);
    EXPECT_THAT(heard, testing::IsEmpty());
  }
}

TEST_F(Rewarded, ALongAdStillDeliversItsRewardWhileTimeStandsStill) {
  Start();
  FillAll();
  // With the time scale at 0 the missing report must still be noticed, so that wait cannot run on
  // scaled time. AD_SHOW_MISS_CB does not end the request either: the reward and the close that
  // come later are still delivered.
  engine::Time::SetScale(0);
  ASSERT_EQ(ads->showGift(5, "shop", Listener()), AdsHelper::kStarted);
  Report({AD_SHOW});
  Pass(5);
  Report({AD_REWARD_OK, AD_CLOSE});
  EXPECT_THAT(heard, ElementsAre(AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
  EXPECT_FALSE(ads->IsAdShowing());
}

TEST_F(Rewarded, ARequestThatFindsNothingLoadsForTheNext) {
  Start();
  // Nothing has been filled beforehand, so it is the failed request itself that sets off the load
  // which serves the second one.
  EXPECT_EQ(ads->showGift(5, "shop", Listener()), AdsHelper::kNothingReady);
  Pass(4);
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_EQ(ads->showGift(5, "shop", {}), AdsHelper::kStarted);
}

TEST_F(Rewarded, TheWaitingOverlayEndsWithAnAdOrAfterThreeSeconds) {
  Start();
  engine::Object& parent = engine::Object::Create("Waiting");
  // The parent starts inactive, so showPgr has to activate it for the overlay to be live, and each
  // wait has to put it away again. The first wait outlasts its three seconds and answers 0; the
  // second finds the filled networks and answers 1.
  parent.SetActive(false);
  auto& overlay = engine::Object::Create("Overlay", &parent).Add<LoadingAdsCtr>();
  std::vector<int> answers;
  const auto note = [&](int state) { answers.push_back(state); };
  overlay.showPgr(note);
  Pass(2.5);
  EXPECT_TRUE(overlay.isLive());
  Pass(1);
  overlay.showPgr(note);
  FillAll();
  Pass(4);
  EXPECT_THAT(answers, ElementsAre(0, 1));
  EXPECT_FALSE(parent.activeSelf());
}

}  // namespace
}  // namespace vormeg::sdk
