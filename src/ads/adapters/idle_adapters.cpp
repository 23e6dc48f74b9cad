/*
 * Refuses banner, interstitial and rewarded requests on behalf of adapters that have no network.
 * showBanner first lets the virtual NoteBannerRequest record the request, then reports the failure
 * to the caller. The subclasses differ in which banner flags they keep, and in whether slot 0 or
 * the requested type holds them.
 */
#include "ads/adapters/idle_adapters.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<AdsFB, AdsUnity, AdsIron, AdsMoPub, AdsAdmob>();

}  // namespace

bool IdleAdapter::showBanner(int type, AD_BANNER_POS pos, int width, AdCallBack cb, float) {
  NoteBannerRequest(type, pos, width);
  engine::Call(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

void AdsUnity::tryLoadBanner(int type) {
  dicBanner[type].isBNloaded = false;
  IdleAdapter::tryLoadBanner(type);
}

void AdsUnity::hideBanner(int type) {
  IdleAdapter::hideBanner(type);
  dicBanner[type].isBNloaded = false;
}

void AdsIron::NoteBannerRequest(int type, AD_BANNER_POS pos, int) {
  if (posBnCurr != kNoPosition && posBnCurr != static_cast<int>(pos)) destroyBanner(type);
}

// Slot 0 is meant whatever the type; isBNloaded is left to destroyBanner.
void AdsIron::hideBanner(int) { dicBanner[0].isBNShow = dicBanner[0].isShowing = false; }

void AdsIron::destroyBanner(int) {
  dicBanner[0].isBNLoading = dicBanner[0].isBNloaded = false;
  posBnCurr = kNoPosition;
}

bool AdsMoPub::Accepts(const AdCallBack& cb) const {
  // The callback is answered here, so a caller that gets false must not answer it again.
  if (!isInitSdk) engine::Call(cb, AD_State::AD_LOAD_FAIL);
  return isInitSdk;
}

void AdsMoPub::loadBanner(int, AdCallBack cb) {
  if (Accepts(cb)) IdleAdapter::loadBanner(0, std::move(cb));
}

void AdsMoPub::loadFull(bool isSplashAds, AdCallBack cb) {
  if (Accepts(cb)) IdleAdapter::loadFull(isSplashAds, std::move(cb));
}

void AdsMoPub::loadGift(AdCallBack cb) {
  if (Accepts(cb)) IdleAdapter::loadGift(std::move(cb));
}

void AdsMoPub::destroyBanner(int type) {
  hideBanner(type);
  dicBanner[0].isBNLoading = dicBanner[0].isBNloaded = false;
}

void AdsAdmob::NoteBannerRequest(int type, AD_BANNER_POS pos, int width) {
  // The base call marks the banner as wanted. The position is kept per type, the width once for
  // all types.
  IdleAdapter::NoteBannerRequest(type, pos, width);
  dicBanner[type].posBanner = pos;
  bnWidth = width;
}

}  // namespace vormeg::sdk
