#pragma once

#include <vector>

#include "ads/adapters/plugin_adapter.h"

namespace vormeg::sdk {

class ObjectAdsCf;

/// Network 0: the ad plugin. One load walks down a list of ad units, from the highest price floor to the adapter's
/// default unit, until one fills.
class AdsAdmobMy : public PluginAdapter {
 public:
  using AdsBase::showBanner;

  /// The mode of low levels needs a splash unit of at least this length.
  static constexpr std::size_t kShortestStaticId = 6;

  AdsAdmobMy() : PluginAdapter(AdsAdmobMyBridge::Instance, AdsAdmobMyBridge::events) {}

  /// Each rebuilds one floor list from the configuration in force.
  void initBanner();
  void initFull();
  void initGift();

  std::string_view getname() const override { return "adsmobMy"; }
  void InitAds() override;
  void tryLoadBanner(int type) override;
  void loadBanner(int type, AdCallBack cb) override;
  bool showBanner(int type, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) override;
  void tryLoadFull(bool isSplashAds) override;
  void loadFull(bool isSplashAds, AdCallBack cb) override;
  void tryloadGift() override;
  void loadGift(AdCallBack cb) override;

  void OnStart() override;

 private:
  using Floors = std::vector<AdsECPM>;

  void BuildFloors(Floors& floors, std::size_t& index, std::string ObjectAdsCf::*text, const std::string& defaultId);
  void OnBannerAdLoadedEvent() override;
  void OnBannerAdLoadFailedEvent() override;
  void OnInterstitialFailedEvent() override;
  void OnRewardedAdFailedEvent() override;

  Floors listBannerEcpm, listFullEcpm, listGiftEcpm;
  std::size_t idxCurrEcpmBN = 0, idxCurrEcpmFull = 0, idxCurrEcpmGift = 0;
  bool isProcessShowBN = false;  ///< A banner load is walking its list.
};

/// Network 10: a second ad object of the plugin, with one unit for each format.
class AdsAdmobMyLow : public PluginAdapter {
 public:
  using AdsBase::showBanner;

  AdsAdmobMyLow() : PluginAdapter(AdsAdmobMyLowBridge::Instance, AdsAdmobMyLowBridge::events) {}

  std::string_view getname() const override { return "adsmobMyLow"; }
  void InitAds() override { isEnable = true; }
  void tryLoadBanner(int) override { LoadBannerUnit(bannerId); }
  void loadBanner(int, AdCallBack cb) override { BeginBannerLoad(0, std::move(cb)); }
  bool showBanner(int type, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) override;
  void tryLoadFull(bool) override { LoadFullUnit(fullId); }
  void loadFull(bool isSplashAds, AdCallBack cb) override { BeginFullLoad(UsesSplash(isSplashAds), std::move(cb)); }
  void tryloadGift() override { LoadGiftUnit(giftId); }
  void loadGift(AdCallBack cb) override;

 private:
  /// Asks again, until a banner fills or is destroyed.
  void OnBannerAdLoadFailedEvent() override;
};

}  // namespace vormeg::sdk
