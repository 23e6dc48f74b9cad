/*
 * Serves banner, full-screen and gift ads from test ads and reports each step to the listener. A
 * load notes whether the ad unit fills; a show spends that note and gives the presenter the
 * callbacks to run. The callbacks handed over are wrapped with Owned for this object, since they
 * use its listener and flags.
 */
#include "standins/ads/local_ad_plugin.h"

namespace quillmar {
namespace {

constexpr int kTop = 0, kPrecision = 1, kMicros = 1000;
constexpr const char* kCurrency = "USD";
constexpr const char* kNoFill = "no fill";
constexpr const char* kNotShown = "the ad could not be shown";

}  // namespace

// The banner object is made on first use and kept, so later calls just place it again.
void LocalAdPlugin::setBannerPos(int pos, float dxCenter) {
  if (!banner) banner = &presenter->MakeBanner();
  AdPresenter::PlaceBanner(*banner, pos == kTop, dxCenter);
}

void LocalAdPlugin::showBanner(const std::string& adsId, int pos, int, bool, float dxCenter) {
  setBannerPos(pos, dxCenter);
  wantsBanner = true;
  // wantsBanner is read when the answer runs. If hideBanner came in between, the load is still
  // reported, but the banner stays inactive and no impression or payment follows.
  Answer([this, adsId] {
    if (!AdPresenter::Fills(adsId)) return listener.onBannerLoadFail(kNoFill);
    banner->SetActive(wantsBanner);
    listener.onBannerLoaded();
    if (!wantsBanner) return;
    listener.onBannerImpression();
    listener.onBannerPaidEvent(kPrecision, kCurrency, kMicros);
  });
}

void LocalAdPlugin::hideBanner() {
  wantsBanner = false;
  if (banner) banner->SetActive(false);
}

void LocalAdPlugin::loadFull(const std::string& adsId) {
  Answer([this, adsId] {
    // The flag is set before the listener hears of it, so showFull already works from inside
    // onFullLoaded. A load that fails also drops an ad held from before.
    hasFull = AdPresenter::Fills(adsId);
    return hasFull ? listener.onFullLoaded() : listener.onFullLoadFail(kNoFill);
  });
}

void LocalAdPlugin::loadGift(const std::string& adsId) {
  Answer([this, adsId] {
    hasGift = AdPresenter::Fills(adsId);
    return hasGift ? listener.onGiftLoaded() : listener.onGiftLoadFail(kNoFill);
  });
}

bool LocalAdPlugin::Present(bool& held, AdPresenter::Show show) {
  // The exchange clears the flag before showing, so one load pays for one show: after a fill the
  // first showFull returns true, and a second without a new load returns false and reports the
  // failure.
  if (!std::exchange(held, false)) {
    Answer(show.failed);
    return false;
  }
  presenter->Present(std::move(show));
  return true;
}

bool LocalAdPlugin::showFull() {
  AdPresenter::Show show{AdPresenter::Format::kInterstitial};
  show.shown = engine::Owned(this, [this] {
    listener.onFullShowed();
    listener.onFullImpresstion();
    listener.onFullPaidEvent(kPrecision, kCurrency, kMicros);
  });
  show.dismissed = engine::Owned(this, [this] { listener.onFullDismissed(); });
  show.failed = engine::Owned(this, [this] { listener.onFullFailedToShow(kNotShown); });
  return Present(hasFull, std::move(show));
}

bool LocalAdPlugin::showGift() {
  AdPresenter::Show show{AdPresenter::Format::kRewarded};
  show.shown = engine::Owned(this, [this] {
    listener.onGiftShowed();
    listener.onGiftImpresstion();
    listener.onGiftPaidEvent(kPrecision, kCurrency, kMicros);
  });
  show.rewarded = engine::Owned(this, [this] { listener.onGiftReward(); });
  show.dismissed = engine::Owned(this, [this] { listener.onGiftDismissed(); });
  show.failed = engine::Owned(this, [this] { listener.onGiftFailedToShow(kNotShown); });
  return Present(hasGift, std::move(show));
}

}  // namespace quillmar
