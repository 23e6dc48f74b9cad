#pragma once

#include "ads/adapters/network_adapter.h"
#include "ads/plugin/ad_plugin_bridge.h"

namespace vormeg::sdk {

/// What the two adapters of the ad plugin share. They differ in which units they load, and in what follows a failure.
class PluginAdapter : public NetworkAdapter {
 public:
  /// Whether the text has the form of one of the plugin's ad units.
  static bool IsUnitId(std::string_view id);

  void hideBanner(int type) override;
  void destroyBanner(int type) override;

  void clearCurrFull() override;
  bool showFull(bool isSplashAds, AdCallBack cb) override;

  void clearCurrGift() override;
  bool showGift(AdCallBack cb) override;

  void OnStart() override;

 protected:
  PluginAdapter(engine::Ref<AdPluginBridge>& bridge, AdPluginEvents& events) : bridge(bridge), events(events) {}

  AdsAdmobMyIF& plugin() const { return bridge->plugin(); }

  /// Has the plugin load the unit, and show it at the place of the last request.
  void ShowBannerUnit(const std::string& id);
  void LoadBannerUnit(const std::string& id);
  /// Each fails the pending load when its tries are used up; the first also for a malformed id.
  void LoadFullUnit(const std::string& id);
  void LoadGiftUnit(const std::string& id);

  virtual void OnBannerAdLoadedEvent();
  virtual void OnBannerAdLoadFailedEvent() = 0;
  virtual void OnInterstitialFailedEvent();
  virtual void OnRewardedAdFailedEvent();

  float _membnDxCenter = 0;

 private:
  void OnInterstitialLoadedEvent();
  void OnRewardedAdLoadedEvent();
  /// Revenue goes to the format's default unit, whichever floor served.
  void ReportRevenueOf(AdPluginEvents::Paid& event, PaidFormat format, const std::string& defaultId);

  engine::Ref<AdPluginBridge>& bridge;
  AdPluginEvents& events;
};

}  // namespace vormeg::sdk
