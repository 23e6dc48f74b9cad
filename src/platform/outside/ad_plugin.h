#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What one ad object of the plugin reports. Every load gets one result. Every show gets shown, paid, perhaps the
/// reward, and dismissed, or else failed-to-show.
class IFAdsAdmobMy {
 public:
  virtual ~IFAdsAdmobMy() = default;

  virtual void onBannerLoaded() = 0;
  virtual void onBannerLoadFail(const std::string& error) = 0;
  virtual void onBannerClose() = 0;
  virtual void onBannerOpen() = 0;
  virtual void onBannerClick() = 0;
  virtual void onBannerImpression() = 0;
  virtual void onBannerPaidEvent(int precisionType, const std::string& currencyCode, std::int64_t valueMicros) = 0;

  virtual void onFullLoaded() = 0;
  virtual void onFullLoadFail(const std::string& error) = 0;
  virtual void onFullFailedToShow(const std::string& error) = 0;
  virtual void onFullShowed() = 0;
  virtual void onFullDismissed() = 0;
  virtual void onFullImpresstion() = 0;
  virtual void onFullPaidEvent(int precisionType, const std::string& currencyCode, std::int64_t valueMicros) = 0;

  virtual void onGiftLoaded() = 0;
  virtual void onGiftLoadFail(const std::string& error) = 0;
  virtual void onGiftFailedToShow(const std::string& error) = 0;
  virtual void onGiftShowed() = 0;
  virtual void onGiftDismissed() = 0;
  virtual void onGiftImpresstion() = 0;
  virtual void onGiftReward() = 0;
  virtual void onGiftPaidEvent(int precisionType, const std::string& currencyCode, std::int64_t valueMicros) = 0;
};

/// One ad object of the plugin: a banner, an interstitial ("full") and a rewarded ad ("gift"). Objects are independent
/// of each other.
class AdPlugin {
 public:
  /// Makes an object, which its listener outlives. Empty while the app has chosen no implementation.
  static inline std::function<std::unique_ptr<AdPlugin>(IFAdsAdmobMy& listener)> create;

  virtual ~AdPlugin() = default;

  virtual void Initialize() = 0;
  /// `pos` is 0 for the top edge and 1 for the bottom; `dxCenter` shifts the banner sideways.
  virtual void setBannerPos(int pos, float dxCenter) = 0;
  /// Loads a banner, and shows it once it has filled.
  virtual void showBanner(const std::string& adsId, int pos, int orien, bool iPad, float dxCenter) = 0;
  virtual void hideBanner() = 0;
  virtual void clearCurrFull() = 0;
  virtual void loadFull(const std::string& adsId) = 0;
  virtual bool showFull() = 0;
  virtual void clearCurrGift() = 0;
  virtual void loadGift(const std::string& adsId) = 0;
  virtual bool showGift() = 0;
};

}  // namespace engine
