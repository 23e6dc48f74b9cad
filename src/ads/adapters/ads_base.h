#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ads/ad_types.h"
#include "platform/scene/component.h"
#include "services/ad_state.h"

namespace vormeg::sdk {

class AdsHelper;

/// What the controller needs of an ad network. "Full" is an interstitial and "gift" a rewarded ad.
///
/// A load reports one of AD_LOAD_OK, AD_LOAD_FAIL and AD_LOAD_OK_WAIT, to the newest callback it was given. A show
/// answers false when nothing is loaded; otherwise it reports AD_SHOW, a rewarded ad's AD_REWARD_OK or AD_REWARD_FAIL,
/// and AD_CLOSE, or else AD_SHOW_FAIL.
class AdsBase : public engine::Component {
 public:
  virtual std::string_view getname() const = 0;

  virtual void tryLoadBanner(int type) = 0;
  virtual void loadBanner(int type, AdCallBack cb) = 0;
  /// Shows the banner of slot `type`, loading it first if need be. A `width` of 0 is the network's own.
  virtual bool showBanner(int type, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) = 0;
  /// No network places a banner freely: AD_LOAD_FAIL.
  virtual bool showBanner(int type, engine::Box rect, const AdCallBack& cb);
  virtual void hideBanner(int type) = 0;
  /// The next show loads afresh.
  virtual void destroyBanner(int type) = 0;

  // No network has native ads. Unless `failsNativeRequests`, a request gets no answer.
  virtual void tryLoadNative() {}
  virtual void loadNative(const AdCallBack& cb);
  virtual bool showNative(engine::Box rect, const AdCallBack& cb);
  virtual void hideNative() {}

  virtual void clearCurrFull() = 0;
  virtual void tryLoadFull(bool isSplashAds) = 0;
  virtual void loadFull(bool isSplashAds, AdCallBack cb) = 0;
  virtual bool showFull(bool isSplashAds, AdCallBack cb) = 0;

  virtual void clearCurrGift() = 0;
  virtual void tryloadGift() = 0;
  virtual void loadGift(AdCallBack cb) = 0;
  virtual bool showGift(AdCallBack cb) = 0;

  /// Starts the network's own library.
  virtual void InitAds() = 0;
  /// The end of the wake, where a working adapter sets `isEnable`.
  virtual void AdsAwake() = 0;

  /// Above 0 when an interstitial is ready.
  virtual int getFullLoaded(bool /*isSplashAds*/) const { return isFullLoaded ? 1 : 0; }
  virtual bool getGiftLoaded() const { return isGiftLoaded; }

  // Each takes effect at once and is kept for the next start. An id of fewer than 4 characters is ignored.
  void setBannerId(const std::string& id) { SetId(bannerId, "bn", id); }
  void setSplashId(const std::string& id) { SetId(splashId, "spl", id); }
  void setFullId(const std::string& id) { SetId(fullId, "full", id); }
  void setGiftId(const std::string& id) { SetId(giftId, "gift", id); }
  const std::string& getSplashId() const { return splashId; }
  const std::string& getFullId() const { return fullId; }
  const std::string& getGiftId() const { return giftId; }

  /// A full-screen ad has ended, or failed to show: the next one is loaded a little later.
  void onFullClose();
  void onGiftClose();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;

  int adsType = 0;  ///< The network's id.
  int toTryLoad = 1;
  std::string android_app_id, android_bn_id, android_native_id, android_splash_id, android_full_id, android_gift_id;
  std::string ios_app_id, ios_bn_id, ios_native_id, ios_splash_id, ios_full_id, ios_gift_id;
  bool isEnable = false;
  int adsFullSubType = 0;  ///< The network that really served the loaded interstitial.

 protected:
  virtual bool failsNativeRequests() const { return false; }

  /// Answers a pending load, and forgets its callback.
  static void Answer(AdCallBack& pending, AD_State state) { engine::Call(std::exchange(pending, {}), state); }
  /// Reports through the queue, to the callback as it is now.
  static void Post(const AdCallBack& cb, AD_State state);
  /// Runs `action` from the queue, unless the adapter is gone by then.
  void Later(float delay, engine::Action action);

  // Each keeps the callback and, unless a load is under way or an ad is held, starts the first try.
  void BeginBannerLoad(int type, AdCallBack cb);
  void BeginFullLoad(bool isSplashAds, AdCallBack cb);
  void BeginGiftLoad(AdCallBack cb);

  engine::Ref<AdsHelper> advhelper;
  std::string appId, bannerId, nativeId, splashId, fullId, giftId;

  std::int64_t timeLoadBN = 0;
  int BNTryLoad = 0;
  int bnWidth = 0;
  std::map<int, BannerType> dicBanner;
  AdCallBack cbBanner;

  bool isFullLoading = false, isFullLoaded = false;
  std::int64_t timeLoadFull = 0;
  int FullTryLoad = 0;
  bool isSplash = false;
  AdCallBack cbFullLoad, cbFullShow;

  bool isGiftLoading = false, isGiftLoaded = false;
  std::int64_t timeLoadGift = 0;
  int GiftTryLoad = 0;
  bool isRewardCom = false;  ///< The rewarded ad on screen has earned its reward.
  AdCallBack cbGiftLoad, cbGiftShow;

 private:
  std::string IdKey(std::string_view format) const;
  void SetId(std::string& inForce, std::string_view format, const std::string& id);
};

}  // namespace vormeg::sdk
