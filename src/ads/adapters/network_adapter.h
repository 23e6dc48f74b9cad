#pragma once

#include "ads/adapters/ads_base.h"

namespace vormeg::sdk {

/// What the adapters of the working networks have in common: one banner slot, retries after a second, and the way in
/// which a show's events become results.
class NetworkAdapter : public AdsBase {
 public:
  void AdsAwake() override { isEnable = true; }

 protected:
  static constexpr float kRetrySeconds = 1;

  BannerType& slot() { return dicBanner[0]; }
  /// Without a splash unit of its own, a splash request is an ordinary one.
  bool UsesSplash(bool isSplashAds) const { return isSplashAds && splashId.size() >= kShortestSplashId; }
  /// Takes note of a banner request.
  void WantBanner(AD_BANNER_POS pos, int width);
  /// Answers the pending banner request, and tells the controller.
  void FinishBannerLoad(bool loaded);

  void SetFullState(bool loading, bool loaded);
  void SetGiftState(bool loading, bool loaded);
  /// Uses up one try.
  void RetryFullLater();
  void RetryGiftLater();

  void OnInterstitialDisplayedEvent();
  void onInterstitialFailedToShow();
  void OnInterstitialDismissedEvent();
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdReceivedRewardEvent() { isRewardCom = true; }
  void OnRewardedAdFailedToDisplayEvent();
  void OnRewardedAdDismissedEvent();

 private:
  static constexpr std::size_t kShortestSplashId = 10;
};

}  // namespace vormeg::sdk
