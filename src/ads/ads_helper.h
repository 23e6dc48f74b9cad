#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_types.h"
#include "ads/controller/steps.h"
#include "platform/scene/component.h"
#include "services/ads_seam.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace vormeg::sdk {

class AdsAdmobMy;

/// The ads controller: it decides whether an ad may show and which network shows it, and keeps the next one loaded.
/// "Full" is an interstitial and "gift" a rewarded ad. Times are milliseconds. The body is in controller/, by topic.
///
/// It may be absent, and callers then get no ad:
///
///     if (const auto ads = sdk::AdsHelper::Instance())
///       ads->showGift(level, "shop", engine::Owned(this, [this](sdk::AD_State state) {
///         if (state == sdk::AD_State::AD_REWARD_OK) Grant();
///       }));
class AdsHelper : public engine::Component, public AdsSeam {
 public:
  /// The level of a request that belongs to none.
  static constexpr int kAnyLevel = 99;
  /// The kinds of isDisableAds.
  enum Format { kBanner, kFull, kGift };
  /// The answers of the checkShow family.
  enum Verdict { kDailyCap = -1, kNotAllowed, kShowNow, kTooSoon };
  /// The answers of showGift.
  enum GiftResult { kMaskedOff = -4, kAnotherAdShowing, kNothingReady, kRationed, kStarted };
  /// How far a show has got while the game loses and regains the focus.
  enum class FocusCheck { kIdle, kWaiting, kLostFocus };

  static engine::Ref<AdsHelper> Instance() { return current ? instance : engine::Ref<AdsHelper>(); }

  // Start-up and configuration (setup.cpp).
  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnStart() override;
  /// Starts the networks, once in a run.
  void initAds();
  engine::Routine waitIosInitAds();
  const ObjectAdsCf& Config() const override { return currConfig; }
  Regions& AllRegions() override { return adsConfigAllRegion; }
  void configWithRegion() override;
  void checkChangeSpecialCon() override;
  void reinit();
  void SetUnitId(Network network, UnitKind kind, const std::string& id) override;
  void clearCurrAds();

  // Hooks for an editor's preview, which has nothing to do here.
  void checkUseAds() {}
  void checkResumeAudio() {}
  void loadFullEditor() {}
  void showFullEditor() {}
  void loadGiftEditor() {}
  void showGiftEditor() {}

  // Removal (removal.cpp). None of it stops rewarded or house ads.
  static int isRemoveAds();
  static void setRemoveAds();
  static void setStartTimeNoAds();
  static bool isNoAdsTime();
  /// Stops interstitials for some hours of the online clock.
  void removeAdsWithTimeInterval(int hours, std::function<void(bool)> result);
  bool isRemoveAdsInterval() const;
  bool isDisableAds(int kind) const;

  // What interstitials and rewarded ads share (full_screen.cpp).
  bool IsAdShowing() const override { return isAdsShowing; }
  void setIsAdsShowing(bool value);
  /// With `isCallCb` the show is abandoned, and its caller gets AD_SHOW_FAIL.
  void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2);
  /// Each gives AD_SHOW_MISS_CB to a show without a result: one that lost the focus, or one that is still waiting.
  void waitStatusAdsCloseErr() { EndFocusCheck(FocusCheck::kLostFocus, "waitStatusAdsCloseErr"); }
  void waitStatusAdsShowErr() { EndFocusCheck(FocusCheck::kWaiting, "waitStatusAdsShowErr"); }

  // Interstitials (interstitial.cpp, second_interstitial.cpp).
  /// True when an ad has started. A refusal tells `cb` nothing.
  bool showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                bool isShowLoad, bool ischecknumover, AdCallBack cb = {}) override;
  int checkShowFull(bool isSplash, int level) const;
  bool checkFullWillShow(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, bool ischecknumover);
  bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) override;
  bool HasShownFull() const override { return isShowFulled; }
  void loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb = {}) override;
  void setTimeShowFull();
  /// Its results go to the caller of the first interstitial.
  bool showFull2(int level, const std::string& showWhere, bool isShowOnPlaying, bool ischecknumover);
  int checkShowFull2(int level) const;
  bool isFull24Show(bool isExcluse) const;
  void loadFull2(int level, AdCallBack cb = {});

  // Rewarded ads (rewarded.cpp).
  /// Gives a GiftResult. Only after kStarted does `cb` hear anything.
  int showGift(int lv, const std::string& showWhere, AdCallBack cb);
  int showGiftGuide(int lv, const std::string& showWhere, AdCallBack cb);
  int checkShowGift() const;
  bool isGift4Show(bool isAll) const;
  void loadGift4ThisTurn(int lv, AdCallBack cb = {});

  // Banners and native ads (banners.cpp).
  void showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width, float dxCenter);
  void hideBanner(int type);
  void destroyBanner(int type);
  void onAdsInitSuc();
  void onShowMyAdsOpen();
  void onHideMyAdsOpen();
  void onBannerLoadOk(int adsType);
  void onBannerLoadFail(int adsType);
  void onGetBanner(int adType, engine::Box rect) { CBGetHighBanner.Raise(adType, rect); }
  /// Density-independent units as pixels.
  static float getBannerSize(int size);
  void showMyBanner(engine::Button* button);
  void showNative(engine::Box rect);
  void hideNative();

  // App-open ads (app_open.cpp).
  int isShowOpenAds(bool isShowFirst) override;
  bool showOpenAd(AdCallBack cb) override;
  void loadOpenAd() override;
  bool HasHouseAds() const override;
  void SetHouseAds(const std::vector<HouseAd>& ads) override;
  /// The plugin's app-open ad unit in force.
  std::string OpenAdId() const;

  static inline engine::Event<int, engine::Box> CBGetHighBanner;

  // Authored. Networks 0 and 10 register only when `adsAdmob` and `adsAdmobLower` are set too.
  engine::Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobLower, adsAdmobMyLower;
  engine::Ref<AdsBase> adsFb, adsUnity, adsIron, adsApplovinMax, adsApplovinMaxLow, adsMopb;
  std::string OpenAdIdAndroid, OpenAdIdiOS;
  bool isFullLoadStart = false, isFullLoadWhenClose = false, isGiftLoadStart = false, isGiftLoadWhenClose = false;

  // What the adapters and the plugin's bridge read.
  int levelCurr4Full = 0, levelCurr4Gift = 0;          ///< Of the last show.
  int level4ApplovinFull = 0, level4ApplovinGift = 0;  ///< Of the last load.
  bool isChangeToStaticAds = false;                    ///< Interstitials come from network 0 first.
  App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;
  FocusCheck statuschekAdsFullErr = FocusCheck::kIdle, statuschekAdsGiftErr = FocusCheck::kIdle;

 private:
  /// What the caller of an interstitial asked for.
  struct FullRequest {
    bool isSplash = false, isShowOnPlaying = false, isExcluse = false, isShowLoad = false, ischecknumover = false;
    std::string showWhere;
  };
  /// High enough that the first opportunity of a run counts as due.
  static constexpr int kFullIsDue = 100, kHouseAdIsDue = 10000;

  // setup.cpp
  void RegisterAdapters();
  engine::Ref<AdsBase> Registered(int id) const;
  void StartNetworks();
  engine::Routine LoadFirstAds();
  void initECPMFloorAdMobMy();
  bool checkSpecialCon(bool isForceNew);
  bool ApplySpecialRow(const SpecialConditionShow& row);

  // removal.cpp
  bool IsSwitchedOff(Format format) const;
  void CheckRemoveInterval();

  // counters.cpp
  void LoadCounters();
  void ResetCountersOnNewDay();
  void subCountShowFull();
  void subCountShowGift();
  static void logCountTotal();
  void checkLogVipAds() const;
  void CountFull(const std::string& showWhere);
  void CountGift(const std::string& showWhere);

  // step_lists.cpp
  Steps BannerSteps();
  Steps FullSteps();
  Steps GiftSteps();
  Adapters Usable(const std::vector<int>& ids) const;
  Adapters UsableOrEnabled(const std::vector<int>& ids) const;
  void InitLists();
  void initListBN();
  void initListNative();
  void initListFull();
  void initListFull2();
  void initListGift();
  void checkStaticAdsFull(int level);

  // waterfalls.cpp
  bool IsHeldBack(const AdsBase& adapter, int level, bool hasAlternative) const;
  bool PreloadsLowUnit(const Steps& steps, const std::string& (AdsBase::*unit)() const) const;
  void NextFrame(engine::Action step);
  void loadFullCircle(bool isSplash, int lv);
  void loadFull2Circle(int lv, AdCallBack cb, std::size_t stepsLeft);
  void loadGiftCircle(int lv);

  // full_screen.cpp
  bool IsAnotherAdShowing(std::string_view caller);
  void BeginFullScreen(Format format);
  void showTransFullGift();
  void HideCover();
  void EndFull(bool isFull2);
  void EndGift();
  void waitCheckCbFullErr();
  void waitCheckCbGiftErr();
  void EndFocusCheck(FocusCheck state, std::string_view caller);

  // interstitial.cpp, second_interstitial.cpp, rewarded.cpp
  int OpportunitiesPerFull(int level) const;
  bool HasReachedFullStart(int level, std::int64_t sinceFirstLaunch) const;
  bool IsRefusedInPlay(bool isShowOnPlaying) const { return isShowOnPlaying && currConfig.fullShowPlaying != 1; }
  bool IsExcluded(const AdsBase& adapter, bool isSplash) const;
  bool HoldsFull(const Adapters& adapters, bool isSplash, bool isExcluse) const;
  bool showFullCircle(const FullRequest& request);
  bool showFull2Circle(const std::string& showWhere);
  void StartFull(AdsBase& adapter, const FullRequest& request, bool isFull2);
  void OnFullResult(AD_State state, const FullRequest& request);
  void OnFull2Result(AD_State state);
  bool showGiftCircle();
  void StartGift(AdsBase& adapter);
  void OnGiftResult(AD_State state);

  // banners.cpp
  void RepeatBannerRequest() { showBanner(bnLocation, bnOrien, bannerWidth, dxCenter); }
  void showBNCircle(int type);
  void ReportNoBanner() const;
  engine::Routine WatchBanner();
  void CheckBannerHealth();
  void HideBannerBackground();
  void initMyBanner();
  void showNativeCircle();

  static inline engine::Ref<AdsHelper> instance;
  static inline int countTotalShowAds = 0;

  // Notes for a phone build; no rule reads them.
  std::string AdmobAppID4Android, AdmobAppID4iOS, gradleVersion = "4.0.1", AdsVersion, AdsIdentifierVersion;
  bool iSCommentAndroidSupport = false;

  int LowPoint4LogVipAds = 15, StepPoint4LogVipAds = 5;
  engine::Ref<engine::Image> ImgBgBanner;
  engine::Ref<engine::Object> bgFullGift;

  /// By network id, in the order of registration.
  std::vector<std::pair<int, engine::Ref<AdsBase>>> listAds;
  Regions adsConfigAllRegion;
  ObjectAdsCf currConfig{"default"};
  bool isinitCall = false;
  std::int64_t timeOpenGame = 0;
  int cfStatusRemoveAdsInterval = 1, countTryCheckRemoveInterval = 0;
  int specialTypeCurr = 0, specialStartCurr = 0, specialEndCurr = 0, fullDeltalTimeCurr = 0;
  bool isApplySpec = false;

  bool isAdsShowing = false;
  Format typeFullGift = kFull;
  std::int64_t tShowAdsCheckContinue = 0;
  int stepShowMyAdOpen = kHouseAdIsDue;

  Adapters listStepShowFullCircle, listStepShowFullRe, listStepShowFull2Circle;
  std::size_t idxFullShowCircle = 0, idxFullLoad = 0, countFullLoad = 0, idxFull2ShowCircle = 0, idxFull2Load = 0;
  Steps::List stepFullLoad = Steps::List::kCircle;
  std::int64_t tFullShow = 0, tFull2Show = 0;
  int deltaloverCountFull = kFullIsDue, deltaloverCountFull2 = kFullIsDue;  ///< Opportunities since the last show.
  int countFullShowOfDay = 0;                                               ///< Left today.
  bool isShowFulled = false, isFullCallMissCB = false;
  AdCallBack _cbFullLoad, _cbFullShow;

  Adapters listStepShowGiftCircle, listStepShowGiftRe;
  std::size_t idxGiftShowCircle = 0, idxGiftLoad = 0, countGiftLoad = 0;
  Steps::List stepGiftLoad = Steps::List::kCircle;
  std::int64_t tGiftShow = 0;
  int countGiftShowOfDay = 0;
  bool isGiftCallMissCB = false;
  AdCallBack _cbGiftLoad, _cbGiftShow;

  Adapters listStepShowBNCircle, listStepShowBNRe, listStepShowNative;
  std::size_t idxBNShowCircle = 0, idxBNLoad = 0, countBNLoad = 0;
  Steps::List stepBNLoad = Steps::List::kCircle;
  bool isShowBanner = false, isInitSuc = false, isWaitShowBanner = false, isShowMyopenAd = false;
  AD_BANNER_POS bnLocation = AD_BANNER_POS::TOP;
  int typeBn = -1, bannerWidth = 0;
  float dxCenter = 0;
  enum class BannerStatus { kFailed = -1, kUnknown, kLoaded } statusLoadBanner = BannerStatus::kUnknown;
  bool isCallReloadBanner = false, isLoadBannerok = false;
  std::int64_t tbnLoadFail = 0, tbnLoadOk = 0;
  std::string imgBanner, actionBanner;
  int stateMybanner = 0;  ///< Negative once a network's banner is up.
  engine::Box posNative;
  bool isShowNatie = false;
};

}  // namespace vormeg::sdk
