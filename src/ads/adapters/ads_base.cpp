/*
 * Holds what the adapters share: ad unit ids, load callbacks and the means to run work later.
 * OnWake settles the ids and then calls AdsAwake. The Begin methods store a callback and make the
 * first try through the adapter's own tryLoad methods, and delayed work goes through the
 * AdsProcessCB queue.
 */
#include "ads/adapters/ads_base.h"

#include <fmt/core.h>

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "foundation/util/sdk_util.h"
#include "platform/storage/prefs.h"

namespace vormeg::sdk {
namespace {

constexpr std::size_t kShortestId = 4;
constexpr float kReloadSeconds = 2;

}  // namespace

void AdsBase::Describe(engine::Fields& fields) {
  fields.Optional("advhelper", advhelper)("toTryLoad", toTryLoad)("adsType", adsType);
  fields("android_app_id", android_app_id)("android_bn_id", android_bn_id)("android_native_id", android_native_id);
  fields("android_splash_id", android_splash_id)("android_full_id", android_full_id);
  fields("android_gift_id", android_gift_id);
  fields("ios_app_id", ios_app_id)("ios_bn_id", ios_bn_id)("ios_native_id", ios_native_id);
  fields("ios_splash_id", ios_splash_id)("ios_full_id", ios_full_id)("ios_gift_id", ios_gift_id);
}

void AdsBase::OnWake() {
  appId = android_app_id;
  // An id kept by an earlier SetId wins over the component's field; the app and native ids have no
  // stored form. AdsAwake comes last because an override may change these values, as AdsMax does
  // with appId.
  bannerId = engine::prefs::GetString(IdKey("bn"), android_bn_id);
  nativeId = android_native_id;
  splashId = engine::prefs::GetString(IdKey("spl"), android_splash_id);
  fullId = engine::prefs::GetString(IdKey("full"), android_full_id);
  giftId = engine::prefs::GetString(IdKey("gift"), android_gift_id);
  dicBanner = {{0, {}}, {1, {}}};
  adsFullSubType = adsType;
  AdsAwake();
}

// The network id is part of the key, so two adapters of one class keep separate ids: network 6 and
// "bn" give mem_df6_bn_id.
std::string AdsBase::IdKey(std::string_view format) const { return fmt::format("mem_df{}_{}_id", adsType, format); }

void AdsBase::SetId(std::string& inForce, std::string_view format, const std::string& id) {
  if (id.size() < kShortestId) return;
  inForce = id;
  engine::prefs::SetString(IdKey(format), id);
}

bool AdsBase::showBanner(int, engine::Box, const AdCallBack& cb) {
  engine::Call(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

void AdsBase::loadNative(const AdCallBack& cb) {
  if (failsNativeRequests()) engine::Call(cb, AD_State::AD_LOAD_FAIL);
}

bool AdsBase::showNative(engine::Box, const AdCallBack& cb) {
  loadNative(cb);
  return false;
}

void AdsBase::onFullClose() {
  if (!advhelper || !advhelper->isFullLoadWhenClose) return;
  // The level is read when the delay ends, not when the ad closes.
  Later(kReloadSeconds, [this] { advhelper->loadFull4ThisTurn(false, advhelper->levelCurr4Full, false); });
}

void AdsBase::onGiftClose() {
  if (!advhelper || !advhelper->isGiftLoadWhenClose) return;
  Later(kReloadSeconds, [this] { advhelper->loadGift4ThisTurn(advhelper->levelCurr4Gift); });
}

void AdsBase::Post(const AdCallBack& cb, AD_State state) {
  // Holds the callback but no adapter, so it runs even when the adapter is gone, unlike Later.
  if (cb) AdsProcessCB::Instance().Enqueue([cb, state] { cb(state); });
}

void AdsBase::Later(float delay, engine::Action action) {
  AdsProcessCB::Instance().Enqueue(engine::Owned(this, std::move(action)), delay);
}

void AdsBase::BeginBannerLoad(int type, AdCallBack cb) {
  // Stored before the early return, so a request made during a load takes over its answer.
  cbBanner = std::move(cb);
  if (dicBanner[type].isBNLoading) return;
  BNTryLoad = 0;
  timeLoadBN = SdkUtil::CurrentTimeMilis();
  tryLoadBanner(type);
}

void AdsBase::BeginFullLoad(bool isSplashAds, AdCallBack cb) {
  cbFullLoad = std::move(cb);
  // A held ad gets no answer here, so a caller that needs one must look first, as AdsMax::loadFull
  // does.
  if (isFullLoading || isFullLoaded) return;
  FullTryLoad = 0;
  isSplash = isSplashAds;
  timeLoadFull = SdkUtil::CurrentTimeMilis();
  tryLoadFull(isSplashAds);
}

void AdsBase::BeginGiftLoad(AdCallBack cb) {
  cbGiftLoad = std::move(cb);
  if (isGiftLoading || isGiftLoaded) return;
  GiftTryLoad = 0;
  tryloadGift();
}

}  // namespace vormeg::sdk
