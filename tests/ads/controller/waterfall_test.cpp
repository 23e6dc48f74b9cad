/*
 * Checks the order in which the controller asks the networks for an ad, given step strings such as
 * "cir:6,3#re:10": the "cir" networks take turns and the "re" networks follow as a fallback.
 * FillOnly decides which fake network has an ad, and FakeAdapter::loads and FakeAdapter::shows
 * record who was asked. Both lists keep growing within a test, so a test that compares two rounds
 * empties them in between with std::exchange.
 */
#include "ads/controller/controller_test.h"
#include "services/device/game_helper.h"

namespace vormeg::sdk {
namespace {

using testing::ElementsAre;

class Waterfall : public ControllerTest {
 protected:
  void FillOnly(int id) {
    for (const auto& [each, network] : networks) network->fills = each == id;
  }
  void ShowBanner() { ads->showBanner(AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Landscape, 0, 0); }

  // Matches no network id, so FillOnly(kNone) leaves every network empty.
  static constexpr int kNone = -1;
};

TEST_F(Waterfall, AsksNetworkAfterNetworkUntilOneFills) {
  struct Case {
    std::string steps;
    int filling, holdBack;
    std::vector<int> asked;
  };
  const Case cases[] = {
      {"cir:6,3#re:10", 6, 0, {6}},
      {"cir:6,3#re:10", 10, 0, {6, 3, 10}},
      {"cir:6,3#re:10", kNone, 0, {6, 3, 10}},
      {"cir:42#re:7", kNone, 0, {0, 10, 3, 6}},  // unknown ids give way to all enabled networks
      {"cir:6,3#re:", 3, 2, {3}},
      {"cir:6#re:", 6, 2, {6}},  // the only network is never held back
  };
  // Each case runs for both kinds of ad with the same steps, so the two waterfalls must agree. A
  // hold-back of 2 takes 6 out of "6,3", which leaves 3 to be asked, but with 6 alone in the list
  // it is asked all the same.
  for (const auto& [steps, filling, holdBack, asked] : cases) {
    for (const bool isGift : {false, true}) {
      SCOPED_TRACE(steps + (isGift ? " gift" : " full"));
      Start({{"cf_step_full", steps}, {"cf_step_gift", steps}, {"cf_state_show_applovin", holdBack}});
      FillOnly(filling);
      isGift ? ads->loadGift4ThisTurn(5, Listener()) : ads->loadFull4ThisTurn(false, 5, false, Listener());
      Pass(0.2);
      EXPECT_EQ(FakeAdapter::loads, asked);
      EXPECT_THAT(heard, ElementsAre(filling == kNone ? AD_LOAD_FAIL : AD_LOAD_OK));
    }
  }
}

TEST_F(Waterfall, TheSecondInterstitialMakesOneRound) {
  Start({{"cf_full2LevelStart", 1}, {"cf_step_full2", "3,6"}});
  FillOnly(kNone);
  ads->loadFull2(5, Listener());
  // Network 10 is asked after the two that the list names, and the failure is reported within the
  // call, without a frame having to run.
  EXPECT_THAT(FakeAdapter::loads, ElementsAre(3, 6, 10));
  EXPECT_THAT(heard, ElementsAre(AD_LOAD_FAIL));
}

TEST_F(Waterfall, LowLevelsAskThePluginFirst) {
  Start({{"cf_fullLoadAdsMobStatic", 1},
         {"cf_lv_static_ads", 5},
         {"mem_df0_spl_id", "splash"},
         {"cf_step_full", "cir:6,3#re:10"}});
  FillOnly(kNone);
  ads->loadFull4ThisTurn(false, 5, false);
  // Level 5 still counts as low: 0 goes first and 3 is left out. Level 6 is past the bound and
  // follows the step string again.
  EXPECT_THAT(std::exchange(FakeAdapter::loads, {}), ElementsAre(0, 6, 10));
  ads->loadFull4ThisTurn(false, 6, false);
  EXPECT_THAT(FakeAdapter::loads, ElementsAre(6, 3, 10));
}

TEST_F(Waterfall, FollowsTheCountrysRecordOrElseTheDefaultOrElseTheLast) {
  Start();
  // Applies the region, starts a load and returns the first network asked. at(0) throws if none
  // was, which fails the test instead of reading past the end.
  const auto firstAsked = [this] {
    ads->configWithRegion();
    ads->loadGift4ThisTurn(5);
    return std::exchange(FakeAdapter::loads, {}).at(0);
  };
  ObjectAdsCf local = ads->Config();
  local.parSerStepGift("cir:3");
  ads->AllRegions().emplace("fr", local);
  GameHelper::Instance()->countryCode = "de";
  EXPECT_EQ(firstAsked(), 6);
  GameHelper::Instance()->countryCode = "fr";
  EXPECT_EQ(firstAsked(), 3);
  // Clearing the table removes the default record as well, so nothing is left to switch to and the
  // settings last applied, those that ask 3 first, stay in force.
  ads->AllRegions().clear();
  EXPECT_EQ(firstAsked(), 3);
}

TEST_F(Waterfall, BannersWaitForTheStartAndThenTakeTurns) {
  Start({{"cf_step_banner", "cir:6,0#re:3"}});
  // Comes too early and is kept until the start, somewhere between 6 and 8 s. With the two
  // requests after it that makes 6, 0, 6; the one after setRemoveAds adds nothing.
  ShowBanner();
  Pass(6);
  EXPECT_THAT(FakeAdapter::shows, testing::IsEmpty());
  Pass(2);
  ShowBanner();
  ShowBanner();
  AdsHelper::setRemoveAds();
  ShowBanner();
  EXPECT_THAT(FakeAdapter::shows, ElementsAre(6, 0, 6));
}

TEST_F(Waterfall, ABannerThatNeverFilledIsAskedForAgain) {
  Start();
  ads->onAdsInitSuc();
  FillOnly(kNone);
  ShowBanner();
  EXPECT_THAT(Events(), testing::Contains("ErrShowBanner"));
  FillOnly(6);
  Pass(65);
  // The list records attempts, not filled banners: 6 and 0 were tried in vain on the first
  // request, and 6 was asked again within the 65 s.
  EXPECT_THAT(FakeAdapter::shows, ElementsAre(6, 0, 6));
}

}  // namespace
}  // namespace vormeg::sdk
