#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/sdk.h"
#include "platform/outside/ad_plugin.h"
#include "platform/scene/component.h"

namespace vormeg::sdk {

/// The calls of the ad plugin, on whatever platform.
using AdsAdmobMyIF = engine::AdPlugin;

/// The callbacks of one ad object of the plugin, raised on the main thread.
struct AdPluginEvents {
  using Plain = engine::Event<>;
  using Failure = engine::Event<std::string /*error*/>;
  using Paid = engine::Event<int /*precision*/, std::string /*currency*/, std::int64_t /*micros*/>;

  Plain onBNLoaded, onBNClose, onBNOpen, onBNClick, onBNImpression;
  Failure onBNLoadFail;
  Paid onBNPaid;

  Plain onInterstitialLoaded, onInterstitialShowed, onInterstitialDismissed, onInterstitialImpresstion;
  Failure onInterstitialLoadFail, onInterstitialFailedToShow;
  Paid onInterstitialPaid;

  Plain onRewardLoaded, onRewardShowed, onRewardDismissed, onRewardImpresstion, onRewardReward;
  Failure onRewardLoadFail, onRewardFailedToShow;
  Paid onRewardPaid;
};

/// Stands between an adapter and one ad object of the plugin: calls go down at once, and callbacks come up through the
/// ads queue as events. A callback that nobody listens to is dropped.
class AdPluginBridge : public engine::Component {
 public:
  /// The platform object. Only a registered bridge has one.
  AdsAdmobMyIF& plugin() const { return *adsAdmobIF; }

  void onBannerLoaded() { Post(raised.onBNLoaded); }
  void onBannerLoadFail(const std::string& error) { Post(raised.onBNLoadFail, error); }
  void onBannerClose() { Post(raised.onBNClose); }
  void onBannerOpen() { Post(raised.onBNOpen); }
  void onBannerClick() { Post(raised.onBNClick); }
  void onBannerImpression() { Post(raised.onBNImpression); }
  void onBannerPaid(int precision, const std::string& currency, std::int64_t micros);

  void onFullLoaded() { Post(raised.onInterstitialLoaded); }
  void onFullLoadFail(const std::string& error) { Post(raised.onInterstitialLoadFail, error); }
  void onFullFailedToShow(const std::string& error) { Post(raised.onInterstitialFailedToShow, error); }
  void onFullShowed() { Post(raised.onInterstitialShowed); }
  void onFullDismissed() { Post(raised.onInterstitialDismissed); }
  void onFullImpresstion() { Post(raised.onInterstitialImpresstion); }
  void onFullPaid(int precision, const std::string& currency, std::int64_t micros);

  void onGiftLoaded() { Post(raised.onRewardLoaded); }
  void onGiftLoadFail(const std::string& error) { Post(raised.onRewardLoadFail, error); }
  void onGiftFailedToShow(const std::string& error) { Post(raised.onRewardFailedToShow, error); }
  void onGiftShowed() { Post(raised.onRewardShowed); }
  void onGiftDismissed() { Post(raised.onRewardDismissed); }
  void onGiftImpresstion() { Post(raised.onRewardImpresstion); }
  void onGiftReward() { Post(raised.onRewardReward); }
  void onGiftPaid(int precision, const std::string& currency, std::int64_t micros);

  /// The same callbacks, as the text messages of a native side.
  void Listen(engine::Messages& messages) override;

 protected:
  explicit AdPluginBridge(AdPluginEvents& events) : raised(events) {}

  std::unique_ptr<AdsAdmobMyIF> adsAdmobIF;

 private:
  template <class... Arguments>
  static void Post(const engine::Event<Arguments...>& event, const Arguments&... arguments) {
    if (!event.empty()) Enqueue([&event, arguments...] { event.Raise(arguments...); });
  }
  static void Enqueue(engine::Action action);
  /// Reads "precision;currency;micros".
  static void PostPaid(const AdPluginEvents::Paid& event, const std::string& text);

  AdPluginEvents& raised;
};

/// The bridge of network 0. The first to wake is the instance.
class AdsAdmobMyBridge : public AdPluginBridge {
 public:
  static inline engine::Ref<AdPluginBridge> Instance;
  static inline AdPluginEvents events;

  AdsAdmobMyBridge() : AdPluginBridge(events) {}
  void OnWake() override;
};

/// The bridge of network 10, with an ad object and events of its own.
class AdsAdmobMyLowBridge : public AdPluginBridge {
 public:
  static inline engine::Ref<AdPluginBridge> Instance;
  static inline AdPluginEvents events;

  AdsAdmobMyLowBridge() : AdPluginBridge(events) {}
  void OnWake() override;
};

}  // namespace vormeg::sdk
