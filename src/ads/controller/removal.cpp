/*
 * Answers whether ads are switched off, from values kept in the preferences. A purchase sets a
 * lasting flag, setStartTimeNoAds opens a window on the local clock, and removeAdsWithTimeInterval
 * grants hours measured by online time. IsSwitchedOff joins the first two with the configured
 * format mask, while isRemoveAdsInterval is asked separately. The interval works only after
 * NoteOnlineTime has stored an online time in this run, which CheckRemoveInterval requests at
 * start.
 */
#include "ads/controller/common.h"
#include "foundation/web/api_manager.h"
#include "platform/core/saturating.h"
#include "platform/storage/prefs.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {

using namespace controller;
namespace prefs = engine::prefs;

namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach(
    {"ads_remove_inval", "ads_remove_inval_tbegin", "time_start_noads_fi"}, engine::prefs::WholeNumber());

constexpr std::string_view kRemovedKey = "key_mem_rm_ads", kWindowStartKey = "time_start_noads_fi";
constexpr std::string_view kIntervalKey = "ads_remove_inval", kIntervalStartKey = "ads_remove_inval_tbegin";
constexpr int kWindowMinutes = 240, kMinutesPerHour = 60;
constexpr int kClockRetries = 3;
constexpr float kClockRetrySeconds = 60;

// Drops the started minute, so 119,999 ms give 1. Minutes keep the value small enough for an int
// preference.
int Minutes(std::int64_t milliseconds) { return static_cast<int>(milliseconds / kMillisecondsPerMinute); }

// Stores online and local time of the same moment as a pair; isRemoveAdsInterval later uses the
// local clock to tell how much time has passed since.
void NoteOnlineTime(std::int64_t time) {
  const auto root = SDKManager::Instance();
  if (!root) return;
  root->timeOnline = Minutes(time);
  root->timeWhenGetOnline = Minutes(Now());
}

// A purchase removes ads also where no controller exists.
const bool kSupplied = [] {
  AdsSeam::removal() = {[] { return AdsHelper::isRemoveAds() != 0; }, AdsHelper::setRemoveAds};
  return true;
}();

}  // namespace

int AdsHelper::isRemoveAds() { return prefs::GetInt(kRemovedKey); }

void AdsHelper::setRemoveAds() {
  engine::LogInfo("vormsdk: ads helper setRemoveAds");
  prefs::SetInt(kRemovedKey, 1);
  GameHelper::setRemoveAds4OpenAds(1);
  if (const auto ads = Instance()) {
    ads->hideBanner(0);
    ads->hideBanner(1);
  }
}

void AdsHelper::setStartTimeNoAds() { prefs::SetInt(kWindowStartKey, Minutes(Now())); }

bool AdsHelper::isNoAdsTime() {
  // The window includes its last minute: a difference of 240 is still free of ads, 241 is not.
  if (Minutes(Now()) - prefs::GetInt(kWindowStartKey) > kWindowMinutes) return false;
  engine::LogInfo("vormsdk: isNoAdsTime true");
  return true;
}

bool AdsHelper::isDisableAds(int kind) const {
  // A clear bit switches a format off. With a mask of 5, binary 101, bit 1 is clear, so kind 1 is
  // disabled if it lies in the range. Kinds outside the range are not disabled.
  return kind >= kBanner && kind <= kGift && (currConfig.maskAdsStatus & (1 << kind)) == 0;
}

bool AdsHelper::IsSwitchedOff(Format format) const { return isRemoveAds() || isNoAdsTime() || isDisableAds(format); }

void AdsHelper::removeAdsWithTimeInterval(int hours, std::function<void(bool)> result) {
  const auto web = Myapi::ApiManager::Instance();
  if (!web) return engine::Call(result, false);
  web->getTimeOnline([hours, result = std::move(result)](bool ok, std::int64_t time) {
    engine::Call(result, ok);
    if (!ok) return;
    NoteOnlineTime(time);
    prefs::SetInt(kIntervalKey, hours * kMinutesPerHour);
    prefs::SetInt(kIntervalStartKey, Minutes(time));
  });
}

void AdsHelper::CheckRemoveInterval() {
  const auto web = Myapi::ApiManager::Instance();
  if (!web || prefs::GetInt(kIntervalKey) <= 0) return;
  ++countTryCheckRemoveInterval;
  web->getTimeOnline(engine::Owned(this, [this](bool ok, std::int64_t time) {
    if (ok) return NoteOnlineTime(time);
    // The count was raised before the request. Starting from 0, failures 1 to 3 each plan another
    // try after 60 seconds and the fourth gives up.
    if (countTryCheckRemoveInterval > kClockRetries) return;
    CallLater(
        "CheckRemoveInterval", kClockRetrySeconds, [this] { CheckRemoveInterval(); }, engine::Clock::kReal);
  }));
}

bool AdsHelper::isRemoveAdsInterval() const {
  const auto root = SDKManager::Instance();
  const int length = prefs::GetInt(kIntervalKey);
  if (!root || length <= 0 || root->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) return false;
  const int passed = Minutes(Now()) - root->timeWhenGetOnline;
  // Minutes left when the online time was noted. With a length of 120, a start of 1000 and
  // timeOnline 1030, 90 remain, so ads return once 90 local minutes have passed. Saturated sums
  // keep extreme stored values from overflowing.
  const int remaining =
      engine::SaturatedSum(engine::SaturatedSum(length, -root->timeOnline), prefs::GetInt(kIntervalStartKey));
  return passed > 0 && passed < remaining;
}

}  // namespace vormeg::sdk
