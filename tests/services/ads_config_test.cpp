/*
 * Checks how the advertising settings read their compact texts, survive saving and loading, and
 * are copied. Bad entries are passed over one by one, without losing the good ones beside them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/prefs.h"
#include "services/ads_config/object_ads_cf.h"

namespace vormeg::sdk {
namespace {

using testing::ElementsAre;

TEST(AdsConfig, StepTextsSkipBadNumbersAndKeepTheListsTheyLeaveOut) {
  ObjectAdsCf config("default");
  config.parSerStepFull("cir:6,x,,3#re:0");
  // Only the list named here changes; the other keeps 6 and 3, and the unknown name is ignored.
  config.parSerStepFull("re:10,1#other:2");
  config.parSerStepFull("");
  EXPECT_THAT(config.fullStepShowCircle, ElementsAre(6, 3));
  EXPECT_THAT(config.fullStepShowRe, ElementsAre(10, 1));

  // Lists that are named but empty load as 6 and as 0, 10, not as the values held before.
  engine::prefs::SetString("cf_step_full", "cir:#re:");
  config.loadFromPlayerPrefs();
  EXPECT_THAT(config.fullStepShowCircle, ElementsAre(6));
  EXPECT_THAT(config.fullStepShowRe, ElementsAre(0, 10));
}

TEST(AdsConfig, ASavedRecordComesBack) {
  ObjectAdsCf saved("us"), loaded("default");
  saved.fullTimeStart = 1999;
  saved.verShowBanner = 21;
  // Only the first entry is kept: the others have equal bounds, a number too few, or a letter for
  // a number.
  saved.parserIntervalnumoverfull("1,10,2;5,5,3;7,8;a,9,1");
  saved.parSerSpecial(engine::Json::Parse(R"({"type":1,"data":[{"start":1,"end":4,"full":"abc","gift":"cir:\"3"}]})"));
  saved.saveAllConfig();
  loaded.loadFromPlayerPrefs();

  // Whatever is beyond a whole thousand is lost in saving, so 1999 returns as 1000.
  EXPECT_EQ(loaded.fullTimeStart, 1000);
  EXPECT_EQ(loaded.verShowBanner, 21);
  EXPECT_EQ(loaded.listIntervaltoString(), "1,10,2");
  EXPECT_EQ(loaded.specialType, 1);
  ASSERT_EQ(loaded.listSpecialShow.size(), 1);
  EXPECT_EQ(loaded.listSpecialShow[0].toJsonOb(), R"({"start":1,"end":4,"delta":0,"gift":"cir:\"3"})");
}

TEST(AdsConfig, ACopyLeavesOutTheCountryAndTheHoldBack) {
  ObjectAdsCf original("default"), copy("fr");
  original.loadFromPlayerPrefs();
  copy.coppyFromOther(original);
  EXPECT_EQ(copy.countrycode, "fr");
  EXPECT_EQ(copy.giftTotalOfday, 200);
  EXPECT_THAT(copy.giftStepShowCircle, ElementsAre(6));
  EXPECT_EQ(original.levelShowAppLovin, 10);
  EXPECT_EQ(copy.levelShowAppLovin, 0);
}

}  // namespace
}  // namespace vormeg::sdk
