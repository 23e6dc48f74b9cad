#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace engine {

/// The ad that an event of the mediation service is about.
struct MediatedAd {
  std::string adUnitIdentifier;
  std::string networkName;  ///< The network that served it.
  std::string adFormat;
  double revenue = 0;
  std::string networkPlacement;
};

/// A service that fills each ad unit from one of several networks. Its events reach all subscribers, on the main
/// thread, and never from inside a call.
class AdMediation {
 public:
  enum class BannerPosition { kTopCenter, kBottomCenter };
  using AdEvent = Event<const std::string& /*unit*/, const MediatedAd&>;

  /// The events of a full-screen format.
  struct FullScreenEvents {
    AdEvent loaded, loadFailed, displayed, displayFailed, hidden, revenuePaid;
  };

  /// None while the app has chosen no implementation.
  static inline Ref<AdMediation> current;

  virtual ~AdMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual std::string CountryCode() const = 0;

  /// Starts loading; the banner stays out of sight until it is shown.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
  virtual void SetBannerWidth(const std::string& unit, float width) = 0;
  virtual void MoveBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;
  /// In canvas units; empty for a unit without a banner.
  virtual Box BannerLayout(const std::string& unit) const = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;

  virtual void LoadRewarded(const std::string& unit) = 0;
  virtual bool IsRewardedReady(const std::string& unit) const = 0;
  virtual void ShowRewarded(const std::string& unit) = 0;

  Event<> initialized;
  AdEvent bannerLoaded, bannerLoadFailed, bannerRevenuePaid;
  FullScreenEvents interstitial, rewarded;
  AdEvent rewardedClicked, rewardReceived;
};

}  // namespace engine
