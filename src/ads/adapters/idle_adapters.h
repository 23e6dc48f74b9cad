#pragma once

#include "ads/adapters/ads_base.h"

namespace vormeg::sdk {

/// An adapter with no network behind it, so that a configuration may still name its id. It stays disabled, every load
/// fails at once, and nothing is ever shown.
class IdleAdapter : public AdsBase {
 public:
  using AdsBase::showBanner;

  void InitAds() override {}
  void AdsAwake() override {}

  void tryLoadBanner(int) override { Answer(cbBanner, AD_State::AD_LOAD_FAIL); }
  void loadBanner(int type, AdCallBack cb) override { BeginBannerLoad(type, std::move(cb)); }
  bool showBanner(int type, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) override;
  void hideBanner(int type) override { dicBanner[type].isBNShow = false; }
  void destroyBanner(int) override {}

  void clearCurrFull() override {}
  void tryLoadFull(bool) override { Answer(cbFullLoad, AD_State::AD_LOAD_FAIL); }
  void loadFull(bool isSplashAds, AdCallBack cb) override { BeginFullLoad(isSplashAds, std::move(cb)); }
  bool showFull(bool, AdCallBack) override { return false; }

  void clearCurrGift() override {}
  void tryloadGift() override { Answer(cbGiftLoad, AD_State::AD_LOAD_FAIL); }
  void loadGift(AdCallBack cb) override { BeginGiftLoad(std::move(cb)); }
  bool showGift(AdCallBack) override { return false; }

 protected:
  /// What the adapter keeps of a banner request before it fails it.
  virtual void NoteBannerRequest(int type, AD_BANNER_POS, int /*width*/) { dicBanner[type].isBNShow = true; }
};

/// Network 1.
class AdsFB : public IdleAdapter {
 public:
  std::string_view getname() const override { return "fb"; }
};

/// Network 2.
class AdsUnity : public IdleAdapter {
 public:
  std::string_view getname() const override { return "unity"; }
  void tryLoadBanner(int type) override;
  void hideBanner(int type) override;
  void destroyBanner(int) override { hideBanner(0); }

 private:
  bool failsNativeRequests() const override { return true; }
};

/// Network 3. It has one banner slot.
class AdsIron : public IdleAdapter {
 public:
  std::string_view getname() const override { return "iron"; }
  void loadBanner(int, AdCallBack cb) override { BeginBannerLoad(0, std::move(cb)); }
  void hideBanner(int type) override;
  void destroyBanner(int type) override;

 private:
  static constexpr int kNoPosition = -1;

  bool failsNativeRequests() const override { return true; }
  void NoteBannerRequest(int type, AD_BANNER_POS pos, int width) override;

  int posBnCurr = kNoPosition;
};

/// Network 7. It has one banner slot, and its library never starts, so it does not even keep a load's callback.
class AdsMoPub : public IdleAdapter {
 public:
  std::string_view getname() const override { return "MoPub"; }
  void loadBanner(int type, AdCallBack cb) override;
  void hideBanner(int) override { IdleAdapter::hideBanner(0); }
  void destroyBanner(int type) override;
  void loadFull(bool isSplashAds, AdCallBack cb) override;
  void loadGift(AdCallBack cb) override;

 private:
  bool failsNativeRequests() const override { return true; }
  void NoteBannerRequest(int, AD_BANNER_POS, int) override {}
  /// Fails the load unless the library has started.
  bool Accepts(const AdCallBack& cb) const;

  bool isInitSdk = false;
};

/// Has no id of its own: where the controller has one, it registers the matching plugin adapter.
class AdsAdmob : public IdleAdapter {
 public:
  std::string_view getname() const override { return "adsmob"; }

 private:
  void NoteBannerRequest(int type, AD_BANNER_POS pos, int width) override;
};

}  // namespace vormeg::sdk
