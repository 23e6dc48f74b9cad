/*
 * Puts requests for full-screen ads to the controller and checks which of them end in an ad, which
 * network serves it and what the caller hears. Show makes one request at a given level, and
 * Opportunities repeats it while moving the clock, so that a ration can be read as a string such
 * as "x..x..". The networks are fakes that record their ids in FakeAdapter::shows; what a network
 * reports is given by hand through Report, and `heard` holds what got through to the caller. Start
 * comes first in each test, because it stores the settings under which the requests are judged.
 */
#include "ads/controller/controller_test.h"

namespace vormeg::sdk {
namespace {

using testing::ElementsAre;

class Interstitial : public ControllerTest {
 protected:
  bool Show(int level = 5) { return ads->showFull(false, level, false, false, "back_menu", false, true, Listener()); }

  /// One opportunity every 10 s with every network filled: "x" for an ad, "." for none.
  std::string Opportunities(std::size_t count, int level = 5) {
    std::string shown;
    while (shown.size() < count) {
      FillAll();
      shown += Show(level) ? 'x' : '.';
      // The ad is closed before the clock moves on. An ad left open would block the next request,
      // and the string would show that block instead of the rule under test.
      if (shown.back() == 'x') Report({AD_SHOW, AD_CLOSE});
      engine::wall_clock::Advance(10);
    }
    return shown;
  }
};

TEST_F(Interstitial, EachRuleRationsTheOpportunities) {
  // Chances come at 0, 10, 20 s and so on, so a gap of 25'000 ms after the ad at 0 refuses 10 and
  // 20 and allows 30: "x..x..". A gap of 15000 gives every second chance. In "1,4,5;5,20,2" level
  // 5 falls into the second group, whose last number, 2, replaces the default of 3. A start time
  // of 25 refuses the first three chances and lets 30 s through. Level 5 passes a level start of 5
  // but not one of 6, so that bound is inclusive.
  const std::pair<Settings, std::string> cases[] = {
      {{}, "xxxxxx"},
      {{{"cf_fullDeltatime", 25'000}}, "x..x.."},
      {{{"cf_fulldefaultnumover", 3}}, "x..x.."},
      {{{"cf_fulldefaultnumover", 3}, {"cf_fullNumover", "1,4,5;5,20,2"}}, "x.x.x."},
      {{{"cf_fullTotalOfday", 2}}, "xx...."},
      {{{"cf_fullTimeStart", 25}}, "...xxx"},
      {{{"cf_fullLevelStart", 5}}, "xxxxxx"},
      {{{"cf_fullLevelStart", 6}}, "......"},
      {{{"cf_fullSessionStart", 2}}, "......"},
      {{{"cf_mask_ads_status", 5}}, "......"},
      {{{"key_mem_rm_ads", 1}}, "......"},
      {{{"cf_special_data", R"([{"start":1,"end":2,"delta":15000}])"}}, "x.x.x."},
      {{{"cf_special_data", R"([{"start":0,"end":1,"delta":15000}])"}}, "xxxxxx"},
  };
  // The pair is copied, not bound by reference, because the loop adds to the settings and the
  // table is const.
  for (auto [settings, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(settings));
    // Switches the time gap off unless the case brings its own: emplace leaves an existing key
    // alone, so 25'000 stays in force.
    settings.emplace("cf_fullDeltatime", 0);
    Start(settings);
    EXPECT_EQ(Opportunities(expected.size()), expected);
  }
}

// Each check through Opportunities also moves the clock by 10 s. The first removal is therefore
// probed at 239 min and at 241 min 10 s, which brackets four hours; the second, of 2 hours, at
// just over 118 min and at just over 120 min.
TEST_F(Interstitial, RemovalForSomeHoursRunsOut) {
  Start();
  AdsHelper::setStartTimeNoAds();
  engine::wall_clock::Advance(239 * 60);
  EXPECT_EQ(Opportunities(1), ".");
  engine::wall_clock::Advance(2 * 60);
  EXPECT_EQ(Opportunities(1), "x");

  bool isRemoved = false;
  ads->removeAdsWithTimeInterval(2, [&](bool ok) { isRemoved = ok; });
  Pass(0.5);
  ASSERT_TRUE(isRemoved);
  engine::wall_clock::Advance(118 * 60);
  EXPECT_EQ(Opportunities(1), ".");
  engine::wall_clock::Advance(2 * 60);
  EXPECT_EQ(Opportunities(1), "x");
}

TEST_F(Interstitial, TheDailyCountOutlivesARestartButNotTheDay) {
  Start({{"cf_fullTotalOfday", 1}});
  ads->configWithRegion();
  EXPECT_EQ(Opportunities(1), "x");
  // Destroys the controller and starts again on the same stored data, so a count that lived in
  // memory alone would be lost here and the next request would wrongly show.
  const auto relaunch = [this] {
    ads->object().Destroy();
    Launch();
    Restart();
  };
  relaunch();
  EXPECT_EQ(Opportunities(1), ".");
  EXPECT_EQ(ads->checkShowFull(true, 1), AdsHelper::kShowNow) << "a splash ad ignores the cap";
  PassDays(1);
  relaunch();
  EXPECT_EQ(Opportunities(1), "x");
}

TEST_F(Interstitial, NetworksTakeTurnsAndTheRetryListBacksThemUp) {
  Start({{"cf_step_full", "cir:6,42,3#re:10"}, {"cf_fullDeltatime", 0}});
  Opportunities(3);
  // After the turns 6, 3, 6 the next one belongs to 3. With 3 and 6 both empty the request falls
  // through to 10 from the "re" list; 42 never shows up among the shows.
  networks[6]->isFullLoaded = networks[3]->isFullLoaded = false;
  EXPECT_TRUE(Show());
  EXPECT_THAT(FakeAdapter::shows, ElementsAre(6, 3, 6, 10));
  EXPECT_TRUE(networks[6]->isFullLoaded && networks[3]->isFullLoaded) << "empty networks load as they are passed";
}

TEST_F(Interstitial, ExclusionJudgesMediatedAdsByTheServingNetwork) {
  // Network 6 is on the exclusion list itself, yet it shows when network 1 serves its ad. When 3
  // serves it, 6 is passed over too and the retry network 0 is left.
  for (const auto& [serving, shown] : {std::pair{1, 6}, {3, 0}}) {
    Start({{"cf_step_full", "cir:3,6#re:0"}, {"cf_full_excluse_run", "3,6"}});
    FillAll();
    networks[6]->adsFullSubType = serving;
    // Must be refused before it reaches an adapter, or the list of shows below would hold a second
    // entry.
    EXPECT_FALSE(ads->showFull(false, 5, true, false, "play", false, true)) << "not allowed during play";
    EXPECT_TRUE(ads->showFull(false, 5, false, true, "back_menu", false, true));
    EXPECT_THAT(FakeAdapter::shows, ElementsAre(shown));
  }
}

TEST_F(Interstitial, ASilentNetworkIsReportedOnceAndBlocksForHalfAMinute) {
  Start({{"cf_fullDeltatime", 0}});
  FillAll();
  ASSERT_TRUE(Show());
  // Nothing is reported after the show, so the controller has to notice the silence by itself. The
  // block still holds at 29 s, for rewarded ads as well, and is gone at 31 s.
  Pass(29);
  EXPECT_THAT(heard, ElementsAre(AD_SHOW_MISS_CB));
  EXPECT_FALSE(Show());
  EXPECT_EQ(ads->showGift(5, "shop", {}), AdsHelper::kAnotherAdShowing);
  Pass(2);
  EXPECT_TRUE(Show());
}

TEST_F(Interstitial, TheCallerHearsOfTheEndOnlyAfterTheSecondAd) {
  Start({{"cf_full2LevelStart", 5}, {"cf_step_full2", "3"}});
  FillAll();
  ASSERT_TRUE(Show());
  // The first AD_CLOSE starts the second ad instead of reaching the caller, and the second AD_SHOW
  // is swallowed too. To the caller both ads look like one, with a single show and a single close.
  Report({AD_SHOW, AD_CLOSE});
  EXPECT_THAT(heard, ElementsAre(AD_SHOW));
  EXPECT_TRUE(ads->IsAdShowing());
  Report({AD_SHOW, AD_CLOSE});
  EXPECT_THAT(heard, ElementsAre(AD_SHOW, AD_CLOSE));
  EXPECT_THAT(FakeAdapter::shows, ElementsAre(6, 3));
  EXPECT_FALSE(ads->IsAdShowing());
}

TEST_F(Interstitial, MilestonesOfTheLifetimeCountAreLogged) {
  Start({{"cf_fullDeltatime", 0}, {"count_gift_4_point", 2}});
  // Four ads are not enough for the event, and the two that follow bring the lifetime count to
  // six, where it must appear exactly once.
  Opportunities(4);
  EXPECT_THAT(Events(), testing::Not(testing::Contains("SR_015")));
  Opportunities(2);
  EXPECT_THAT(Events(), testing::Contains("SR_015").Times(1));
  EXPECT_THAT(Events(), testing::Contains("show_ads_total_006"));
}

}  // namespace
}  // namespace vormeg::sdk
