/*
 * Keeps ad counters in stored preferences, with copies in memory of the total and of what is left
 * for the day. What is left falls to zero at the lowest and returns to the configured totals on a
 * new day. Counts of shown ads rise by one for each ad and feed a score, which is logged whenever
 * it reaches a new step.
 */
#include <algorithm>

#include "ads/controller/common.h"
#include "foundation/web/log_event_api.h"
#include "platform/core/saturating.h"
#include "platform/storage/prefs.h"
#include "services/attribution/adjust_helper.h"
#include "services/attribution/analytic_common_param.h"
#include "services/attribution/apps_flyer_helper_script.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {

namespace prefs = engine::prefs;

namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach(
    {"mem_ads_count_showFull", "mem_ads_count_showGift", "mem_count_to_show", "point_last_log_vipads"},
    engine::prefs::WholeNumber());

constexpr std::string_view kFullLeftKey = "mem_ads_count_showFull", kGiftLeftKey = "mem_ads_count_showGift";
constexpr std::string_view kFullShownKey = "count_full_4_point", kGiftShownKey = "count_gift_4_point";
constexpr std::string_view kTotalKey = "mem_count_to_show", kLoggedPointsKey = "point_last_log_vipads";
const bool kShownDeclared = engine::prefs::DeclareEach({kFullShownKey, kGiftShownKey}, engine::prefs::WholeNumber());
constexpr int kFullPoints = 2, kGiftPoints = 3;
// This bound keeps the score within an int: 2 * 100,000,000 + 3 * 100,000,000 is 500,000,000.
constexpr int kMostCountedShows = 100'000'000;

int Increment(std::string_view key) {
  // At the largest int the count stays where it is instead of overflowing.
  const int value = engine::SaturatedSum(prefs::GetInt(key), 1);
  prefs::SetInt(key, value);
  return value;
}

void UseOne(int& left, std::string_view key) {
  left = std::max(left - 1, 0);
  prefs::SetInt(key, left);
}

bool IsMilestone(int count) { return count == 3 || count == 5 || count == 15 || count % 10 == 0; }

}  // namespace

void AdsHelper::LoadCounters() {
  countTotalShowAds = prefs::GetInt(kTotalKey);
  // The configured total serves only until a count has been stored.
  countFullShowOfDay = prefs::GetInt(kFullLeftKey, currConfig.fullTotalOfday);
  countGiftShowOfDay = prefs::GetInt(kGiftLeftKey, currConfig.giftTotalOfday);
}

void AdsHelper::ResetCountersOnNewDay() {
  const auto root = SDKManager::Instance();
  // The flag is read but not cleared here, so each call while it is set refills both counts.
  if (!root || !root->flagNewDay) return;
  engine::LogInfo("vormsdk: ads helper reset TotalShowGift");
  prefs::SetInt(kFullLeftKey, countFullShowOfDay = currConfig.fullTotalOfday);
  prefs::SetInt(kGiftLeftKey, countGiftShowOfDay = currConfig.giftTotalOfday);
}

void AdsHelper::subCountShowFull() { UseOne(countFullShowOfDay, kFullLeftKey); }

void AdsHelper::subCountShowGift() { UseOne(countGiftShowOfDay, kGiftLeftKey); }

void AdsHelper::logCountTotal() {
  countTotalShowAds = Increment(kTotalKey);
  const std::string event = engine::Format("show_ads_total_{0:000}", countTotalShowAds);
  FIRhelper::logEvent(event);
  // The fourth ad is reported to one service only, the fifth to both.
  if (IsMilestone(countTotalShowAds)) AppsFlyerHelperScript::logEvent(event, {});
}

void AdsHelper::checkLogVipAds() const {
  const auto shown = [](std::string_view key) { return std::clamp(prefs::GetInt(key), 0, kMostCountedShows); };
  int points = kFullPoints * shown(kFullShownKey) + kGiftPoints * shown(kGiftShownKey);
  if (points <= LowPoint4LogVipAds) return;
  // With a step of 5, four full ads and three gifts make 8 + 9 = 17, rounded down to 15. One more
  // full ad gives 19, again 15, and logs nothing. The lower limit of 1 avoids a division by zero.
  points -= points % std::max(StepPoint4LogVipAds, 1);
  if (points == prefs::GetInt(kLoggedPointsKey)) return;
  prefs::SetInt(kLoggedPointsKey, points);
  FIRhelper::logEvent(engine::Format("SR_{0:000}", points));
}

void AdsHelper::CountFull(const std::string& showWhere) {
  // The stored count must rise before checkLogVipAds reads it, or the score would miss this ad.
  AnalyticCommonParam::SetCountShowAdsFull(Increment(kFullShownKey));
  checkLogVipAds();
  AdjustHelper::LogEvent(AdjustEventName::AdsFull);
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
  Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Interstitial, showWhere);
}

void AdsHelper::CountGift(const std::string& showWhere) {
  AnalyticCommonParam::SetCountShowAdsGift(Increment(kGiftShownKey));
  checkLogVipAds();
  AdjustHelper::LogEvent(AdjustEventName::AdsGift);
  // Both kinds of ad send the total event beside their own, so it covers the two together.
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
  Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Reward, showWhere);
}

}  // namespace vormeg::sdk
