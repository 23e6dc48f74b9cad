/*
 * Turns the load and show events of a network into state flags, results for the waiting callbacks
 * and notices to the controller. A show's callback hears its intermediate results first and
 * AD_CLOSE last, at which point it is dropped. Failed loads are repeated through a delayed retry
 * that counts its tries.
 */
#include "ads/adapters/network_adapter.h"

#include "ads/ads_helper.h"

namespace vormeg::sdk {

void NetworkAdapter::WantBanner(AD_BANNER_POS pos, int width) {
  slot().isBNShow = true;
  slot().posBanner = pos;
  bnWidth = width;
}

void NetworkAdapter::FinishBannerLoad(bool loaded) {
  Answer(cbBanner, loaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
  // The controller may be absent; the pending request has its answer by then either way.
  if (!advhelper) return;
  if (loaded) {
    advhelper->onBannerLoadOk(adsType);
  } else {
    advhelper->onBannerLoadFail(adsType);
  }
}

void NetworkAdapter::SetFullState(bool loading, bool loaded) {
  isFullLoading = loading;
  isFullLoaded = loaded;
}

void NetworkAdapter::SetGiftState(bool loading, bool loaded) {
  isGiftLoading = loading;
  isGiftLoaded = loaded;
}

void NetworkAdapter::RetryFullLater() {
  Later(kRetrySeconds, [this] {
    // Counted before the load, so that a limit check inside tryLoadFull sees the new number. A
    // retry is an ordinary request, never a splash one.
    ++FullTryLoad;
    tryLoadFull(false);
  });
}

void NetworkAdapter::RetryGiftLater() {
  Later(kRetrySeconds, [this] {
    ++GiftTryLoad;
    tryloadGift();
  });
}

void NetworkAdapter::OnInterstitialDisplayedEvent() { Post(cbFullShow, AD_State::AD_SHOW); }

void NetworkAdapter::onInterstitialFailedToShow() {
  SetFullState(false, false);
  Post(cbFullShow, AD_State::AD_SHOW_FAIL);
  onFullClose();
}

void NetworkAdapter::OnInterstitialDismissedEvent() {
  SetFullState(false, false);
  Post(std::exchange(cbFullShow, {}), AD_State::AD_CLOSE);
  onFullClose();
  FullTryLoad = 0;
}

void NetworkAdapter::OnRewardedAdDisplayedEvent() {
  GiftTryLoad = 0;
  Post(cbGiftShow, AD_State::AD_SHOW);
}

void NetworkAdapter::OnRewardedAdFailedToDisplayEvent() {
  SetGiftState(false, false);
  Post(cbGiftShow, AD_State::AD_REWARD_FAIL);
  Post(cbGiftShow, AD_State::AD_SHOW_FAIL);
  onGiftClose();
}

void NetworkAdapter::OnRewardedAdDismissedEvent() {
  SetGiftState(false, false);
  // The reward event only sets isRewardCom, and the result is decided here, before AD_CLOSE. The
  // exchange resets the flag, so one show's reward cannot count for the next.
  Post(cbGiftShow, std::exchange(isRewardCom, false) ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
  Post(std::exchange(cbGiftShow, {}), AD_State::AD_CLOSE);
  onGiftClose();
  GiftTryLoad = 0;
}

}  // namespace vormeg::sdk
