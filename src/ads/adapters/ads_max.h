#pragma once

#include "ads/adapters/network_adapter.h"
#include "platform/outside/ad_mediation.h"

namespace vormeg::sdk {

/// Networks 6 and 11: the mediation service, with two sets of ad units. Network 6 starts the service; both hear all its
/// events and keep those of their own units. At low levels, ads of the service's in-house network may be held back.
class AdsMax : public NetworkAdapter {
 public:
  using AdsBase::showBanner;

  /// The id of the network that the service calls by this name.
  static int getAdsType(std::string_view networkName);

  std::string_view getname() const override { return "max"; }
  void AdsAwake() override;
  void InitAds() override;

  void tryLoadBanner(int type) override;
  void loadBanner(int, AdCallBack cb) override { BeginBannerLoad(0, std::move(cb)); }
  bool showBanner(int type, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) override;
  void hideBanner(int type) override;
  void destroyBanner(int type) override;

  /// 1 when the ordinary unit is ready, 2 when the splash unit is.
  int getFullLoaded(bool isSplashAds) const override;
  void clearCurrFull() override;
  void tryLoadFull(bool isSplashAds) override;
  void loadFull(bool isSplashAds, AdCallBack cb) override;
  bool showFull(bool isSplashAds, AdCallBack cb) override;

  bool getGiftLoaded() const override;
  void clearCurrGift() override;
  void tryloadGift() override;
  void loadGift(AdCallBack cb) override;
  bool showGift(AdCallBack cb) override;

 private:
  using BannerPosition = engine::AdMediation::BannerPosition;
  /// What becomes of an ad that has just loaded.
  enum class Fill { kNormal, kHold, kDiscard };

  bool failsNativeRequests() const override { return true; }
  bool CanLoad(const std::string& unit, int tries) const;
  void OnServiceInitialized();
  void SubscribeToAds();

  /// The mode in force for a request at that level.
  HoldBack HoldBackAt(int level) const;
  bool IsHeld(int level, std::int64_t since) const;
  /// Spends one of `reloadsLeft` on a discard, and starts or clears the hold in `heldSince`.
  Fill Judge(const engine::MediatedAd& ad, int level, int& reloadsLeft, std::int64_t& heldSince) const;
  AD_State LoadResult(Fill fill, bool isReady) const;

  void OnInterstitialLoaded(const engine::MediatedAd& ad);
  void OnRewardedLoaded(const engine::MediatedAd& ad);

  void ChooseBannerPosition();
  void SizeBanner();
  void ShowOrHideBanner();
  void OnBannerLoaded();
  void OnBannerLoadFailed();

  bool isAdsInited = false;
  std::int64_t timeLoadFull4Wait = 0, timeLoadGift4Wait = 0;
  int fullReloadWithApplovin = 1, giftReloadWithApplovin = 1;
  std::string nameFullCurr, nameGiftCurr;
  int timewaitload = 60000;  ///< The length of a hold, in milliseconds.
  BannerPosition bnCurrPos = BannerPosition::kTopCenter;
  bool isBnCreate = false;
};

}  // namespace vormeg::sdk
