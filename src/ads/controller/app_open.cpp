/*
 * Decides from stored settings and progress whether an app-open ad is due, and passes loading and
 * showing on to the house ad, if there is one. The decision and the showing are separate: showing
 * does not ask for the decision, but counts its own calls against a configured step.
 */
#include <algorithm>

#include "ads/controller/common.h"
#include "ads/house/my_ads_open.h"
#include "foundation/prefs/game_res.h"
#include "platform/storage/prefs.h"

namespace vormeg::sdk {

namespace prefs = engine::prefs;

namespace {

const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_df0_open_id"}, engine::prefs::AnyText());

constexpr int kDefaultFirstLevel = 3;

}  // namespace

std::string AdsHelper::OpenAdId() const { return prefs::GetString("mem_df0_open_id", OpenAdIdAndroid); }

int AdsHelper::isShowOpenAds(bool isShowFirst) {
  const int showAt = prefs::GetInt("cf_open_ad_showat", -1), gamesPlayed = prefs::GetInt("mem_gl_count_play");
  const int firstLevel = prefs::GetInt("cf_open_ad_level_show", kDefaultFirstLevel), level = GameRes::LevelCommon();
  const int showFirst = prefs::GetInt("cf_open_ad_show_firstopen");
  engine::LogInfo(
      "vormsdk: isShowOpenAds cfcountopenshow={0}, countopenshow={1}, cflv={2}, lv={3}, cfshowfirst={4}, isfirst={5}",
      showAt, gamesPlayed, firstLevel, level, showFirst, isShowFirst);
  // An unset `cf_open_ad_showat` is -1 and refuses every time; a value of 3 refuses until three
  // games have been played.
  if (showAt <= 0 || gamesPlayed < showAt || level < firstLevel) return 0;
  if (!isShowFirst) {
    engine::LogInfo("vormsdk: isShowOpenAds true");
    return 1;
  }
  if (showFirst > 0) engine::LogInfo("vormsdk: isShowOpenAds first true");
  // The first showing returns the setting itself, so 2 gives 2, and a negative value gives 0.
  return std::max(showFirst, 0);
}

bool AdsHelper::HasHouseAds() const { return MyAdsOpen::Instance(); }

void AdsHelper::SetHouseAds(const std::vector<HouseAd>& ads) {
  if (const auto house = MyAdsOpen::Instance()) house->SetList(ads);
}

void AdsHelper::loadOpenAd() {
  const auto house = MyAdsOpen::Instance();
  if (currConfig.typeMyopenAd <= 0 || !house) return;
  house->loadMyOpenAds();
  house->load();
}

bool AdsHelper::showOpenAd(AdCallBack cb) {
  const auto house = MyAdsOpen::Instance();
  // The increment stands last, so calls count only while the feature is on and a house ad exists.
  // With a step of 3, two calls return false and the third goes on.
  if (currConfig.typeMyopenAd <= 0 || !house || ++stepShowMyAdOpen < currConfig.typeMyopenAd) return false;
  stepShowMyAdOpen = 0;
  if (!house->isShow()) return false;
  house->show(std::move(cb));
  return true;
}

}  // namespace vormeg::sdk
