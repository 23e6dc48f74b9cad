/*
 * Links a bridge with one ad object of the plugin, in both directions. The public overrides pass
 * calls straight down to that object. The private ones receive its callbacks and hand them to the
 * bridge, which puts them on the ads queue. The constructor joins the two sides by passing itself
 * to create as the receiver.
 */
#pragma once

#include <stdexcept>

#include "ads/plugin/ad_plugin_bridge.h"

namespace vormeg::plugin::Android {

/// Owns one ad object of the plugin, and passes that object's callbacks to the bridge that owns this.
class AdsAdmobMyAndroid final : public sdk::AdsAdmobMyIF, private engine::IFAdsAdmobMy {
 public:
  // Runs when a bridge wakes, so the app has to set `create` before that.
  explicit AdsAdmobMyAndroid(sdk::AdPluginBridge& bridge) : bridge(bridge) {
    if (!create) throw std::logic_error("the app has chosen no ad plugin");
    // The bridge reference is already bound here, so a callback raised inside create would find
    // its target. `ad` itself is not set until create returns.
    ad = create(*this);
  }

  void Initialize() override { ad->Initialize(); }
  void setBannerPos(int pos, float dxCenter) override { ad->setBannerPos(pos, dxCenter); }
  void showBanner(const std::string& adsId, int pos, int orien, bool iPad, float dxCenter) override {
    ad->showBanner(adsId, pos, orien, iPad, dxCenter);
  }
  void hideBanner() override { ad->hideBanner(); }
  void clearCurrFull() override { ad->clearCurrFull(); }
  void loadFull(const std::string& adsId) override { ad->loadFull(adsId); }
  // The result is the plugin's answer to the call. What becomes of the ad afterwards arrives
  // through onFullShowed, onFullFailedToShow and onFullDismissed.
  bool showFull() override { return ad->showFull(); }
  void clearCurrGift() override { ad->clearCurrGift(); }
  void loadGift(const std::string& adsId) override { ad->loadGift(adsId); }
  bool showGift() override { return ad->showGift(); }

 private:
  using Text = const std::string&;

  // The callback interface is a private base, so outside code cannot call these through this
  // class. The ad object can, since the constructor gave it the reference.
  void onBannerLoaded() override { bridge.onBannerLoaded(); }
  void onBannerLoadFail(Text error) override { bridge.onBannerLoadFail(error); }
  void onBannerClose() override { bridge.onBannerClose(); }
  void onBannerOpen() override { bridge.onBannerOpen(); }
  void onBannerClick() override { bridge.onBannerClick(); }
  void onBannerImpression() override { bridge.onBannerImpression(); }
  // The bridge takes `type` as the precision and `code` as the currency; the amount goes on
  // unchanged in micros.
  void onBannerPaidEvent(int type, Text code, std::int64_t micros) override { bridge.onBannerPaid(type, code, micros); }

  void onFullLoaded() override { bridge.onFullLoaded(); }
  void onFullLoadFail(Text error) override { bridge.onFullLoadFail(error); }
  void onFullFailedToShow(Text error) override { bridge.onFullFailedToShow(error); }
  void onFullShowed() override { bridge.onFullShowed(); }
  void onFullDismissed() override { bridge.onFullDismissed(); }
  void onFullImpresstion() override { bridge.onFullImpresstion(); }
  void onFullPaidEvent(int type, Text code, std::int64_t micros) override { bridge.onFullPaid(type, code, micros); }

  void onGiftLoaded() override { bridge.onGiftLoaded(); }
  void onGiftLoadFail(Text error) override { bridge.onGiftLoadFail(error); }
  void onGiftFailedToShow(Text error) override { bridge.onGiftFailedToShow(error); }
  void onGiftShowed() override { bridge.onGiftShowed(); }
  void onGiftDismissed() override { bridge.onGiftDismissed(); }
  void onGiftImpresstion() override { bridge.onGiftImpresstion(); }
  void onGiftReward() override { bridge.onGiftReward(); }
  void onGiftPaidEvent(int type, Text code, std::int64_t micros) override { bridge.onGiftPaid(type, code, micros); }

  // Not owned: the bridge holds this object in its adsAdmobIF, so the reference stays valid for as
  // long as this object lives.
  sdk::AdPluginBridge& bridge;
  // Declared last and so destroyed first, while the bridge reference that its callbacks use still
  // exists.
  std::unique_ptr<engine::AdPlugin> ad;
};

/// The second ad object differs only in the bridge that it reports to.
using AdsAdmobMyLowAndroid = AdsAdmobMyAndroid;

}  // namespace vormeg::plugin::Android
