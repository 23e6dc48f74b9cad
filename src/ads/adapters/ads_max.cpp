/*
 * Drives the mediation service for two networks that share it. InitAds waits for the service's
 * start event, and the ad events are subscribed to once that arrives; CanLoad refuses loads before
 * then. Events are filtered by ad unit, so an adapter handles its own. A full-screen fill goes
 * through Judge, which may hold or discard an in-house ad at low levels, and the getLoaded queries
 * check the hold again when an ad is wanted. Banners skip that judgement.
 */
#include "ads/adapters/ads_max.h"

#include "ads/ads_helper.h"
#include "ads/canvas/ad_canvas_helper.h"
#include "foundation/util/sdk_util.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "services/analytics/fir_helper.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"user_allow_track_ads"}, engine::prefs::WholeNumber());

using engine::AdMediation;
using engine::MediatedAd;

const bool kRegistered = engine::Register<AdsMax>();
const engine::Setting<std::string> kSdkKey{"ads.mediationKey", "The key of the ad mediation service."};

constexpr std::string_view kInHouseNetwork = "AppLovin";
constexpr std::pair<std::string_view, int> kNetworkIds[] = {
    {"Google AdMob", 0},       {"Facebook", 1},    {"Unity Ads", 2},
    {"AdColony", 40},          {"Chartboost", 41}, {"Fyber", 42},
    {"Google Ad Manager", 43}, {"InMobis", 44},    {"IronSource", 3},
    {"Mintegral", 45},         {"Tapjoy", 46},     {"Pangle", 47},
};

constexpr std::size_t kShortestUnit = 5, kShortestHiddenUnit = 4;
constexpr float kFirstLoadSeconds = 0.1f;
constexpr int kFullUnitReady = 1, kSplashUnitReady = 2;
constexpr int kUnknownNetwork = -1;

AdMediation& Service() { return *AdMediation::current; }

void ReportRevenue(const MediatedAd& ad, const std::string& unit) {
  FIRhelper::logEventAdsPaidMax(unit, ad.adUnitIdentifier, ad.networkName, ad.adFormat, ad.revenue,
                                Service().CountryCode(), ad.networkPlacement);
}

}  // namespace

int AdsMax::getAdsType(std::string_view networkName) {
  // Looks for the table's name inside the reported one, in table order, so "Facebook Bidding"
  // gives 1. A name that matches nothing, such as the in-house one, gives 6.
  for (const auto& [name, id] : kNetworkIds)
    if (engine::Contains(networkName, name)) return id;
  return kMediationNetwork;
}

void AdsMax::AdsAwake() {
  NetworkAdapter::AdsAwake();
  // OnWake has already taken appId from the component, so a non-empty setting wins; InitAds hands
  // the result to the service as its key.
  if (!kSdkKey.Get().empty()) appId = kSdkKey.Get();
}

void AdsMax::InitAds() {
  isEnable = true;
  isAdsInited = false;
  // Subscribed before Initialize so that the event cannot be missed. Network 11 stops after this
  // and relies on network 6 to start the service.
  Service().initialized.Subscribe(this, [this] { OnServiceInitialized(); });
  if (adsType != kMediationNetwork) return;
  Service().SetSdkKey(appId);
  Service().Initialize();
}

void AdsMax::OnServiceInitialized() {
  isAdsInited = true;
  SubscribeToAds();
  if (adsType != kMediationNetwork) return;
  advhelper->onAdsInitSuc();
  Later(kFirstLoadSeconds, [this] {
    advhelper->loadFull4ThisTurn(false, AdsHelper::kAnyLevel, false);
    advhelper->loadGift4ThisTurn(AdsHelper::kAnyLevel);
  });
  if (engine::prefs::GetInt("user_allow_track_ads") != -1) AdCanvasHelper::ShowCMPIOS();
}

void AdsMax::SubscribeToAds() {
  using Unit = const std::string&;
  // The ids are read when an event arrives, so a unit changed by setBannerId or setFullId is
  // matched from then on, and events of the old unit are dropped.
  const auto isBanner = [this](Unit unit) { return unit == bannerId; };
  const auto isFull = [this](Unit unit) { return unit == fullId || unit == splashId; };
  const auto isGift = [this](Unit unit) { return unit == giftId; };
  // A handler takes as much as it needs of (ad, unit).
  const auto on = [this]<class Handler>(AdMediation::AdEvent& event, auto isOwn, Handler handler) {
    event.Subscribe(this, [isOwn, handler](Unit unit, const MediatedAd& ad) {
      if (!isOwn(unit)) return;
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else if constexpr (std::is_invocable_v<Handler, MediatedAd>) {
        handler(ad);
      } else {
        handler(ad, unit);
      }
    });
  };
  AdMediation& service = Service();

  on(service.bannerLoaded, isBanner, [this] { OnBannerLoaded(); });
  on(service.bannerLoadFailed, isBanner, [this] { OnBannerLoadFailed(); });
  on(service.bannerRevenuePaid, isBanner, ReportRevenue);

  on(service.interstitial.loaded, isFull, [this](const MediatedAd& ad) { OnInterstitialLoaded(ad); });
  on(service.interstitial.loadFailed, isFull, [this] {
    SetFullState(false, false);
    RetryFullLater();
  });
  on(service.interstitial.displayed, isFull, [this] { OnInterstitialDisplayedEvent(); });
  on(service.interstitial.displayFailed, isFull, [this] { onInterstitialFailedToShow(); });
  on(service.interstitial.hidden, isFull, [this] { OnInterstitialDismissedEvent(); });
  on(service.interstitial.revenuePaid, isFull, ReportRevenue);

  on(service.rewarded.loaded, isGift, [this](const MediatedAd& ad) { OnRewardedLoaded(ad); });
  on(service.rewarded.loadFailed, isGift, [this] {
    SetGiftState(false, false);
    timeLoadGift = 0;
    RetryGiftLater();
  });
  on(service.rewarded.displayed, isGift, [this] { OnRewardedAdDisplayedEvent(); });
  on(service.rewarded.displayFailed, isGift, [this] { OnRewardedAdFailedToDisplayEvent(); });
  on(service.rewarded.hidden, isGift, [this] { OnRewardedAdDismissedEvent(); });
  on(service.rewarded.revenuePaid, isGift, ReportRevenue);
  on(service.rewardReceived, isGift, [this] { OnRewardedAdReceivedRewardEvent(); });
  on(service.rewardedClicked, isGift, [this] { OnRewardedAdReceivedRewardEvent(); });  // a click earns it too
}

bool AdsMax::CanLoad(const std::string& unit, int tries) const {
  // With the default toTryLoad of 1, a count of 0 passes and a count of 1 is refused.
  return isAdsInited && tries < toTryLoad && unit.size() >= kShortestUnit;
}

// The hold-back.

HoldBack AdsMax::HoldBackAt(int level) const {
  const ObjectAdsCf& config = advhelper->Config();
  // With a threshold of 5, level 4 gets the configured mode and level 5 gets kOff. The cast ties
  // the configured numbers to the order of the enumerators, from 0 for kOff to 3 for kDiscard.
  return level < config.levelShowAppLovin ? static_cast<HoldBack>(config.stateShowAppLlovin) : HoldBack::kOff;
}

bool AdsMax::IsHeld(int level, std::int64_t since) const {
  // With the default wait, a hold from 100000 lasts through 159999. The mode is looked up afresh,
  // so a higher level or a changed configuration can end it early. Judge writes 0 for no hold,
  // which counts as run out once the clock reads at least timewaitload.
  return HoldBackAt(level) == HoldBack::kHold && SdkUtil::CurrentTimeMilis() - since < timewaitload;
}

AdsMax::Fill AdsMax::Judge(const MediatedAd& ad, int level, int& reloadsLeft, std::int64_t& heldSince) const {
  heldSince = 0;
  const HoldBack mode = ad.networkName == kInHouseNetwork ? HoldBackAt(level) : HoldBack::kOff;
  // With one reload left, the first in-house ad is discarded and the second falls through to
  // kNormal, which bounds the repeats. kSkip also comes out as kNormal here; for rewarded ads
  // getGiftLoaded applies it.
  if (mode == HoldBack::kDiscard && reloadsLeft > 0) {
    --reloadsLeft;
    return Fill::kDiscard;
  }
  if (mode != HoldBack::kHold) return Fill::kNormal;
  heldSince = SdkUtil::CurrentTimeMilis();
  return Fill::kHold;
}

AD_State AdsMax::LoadResult(Fill fill, bool isReady) const {
  // Even an ad that is not held has to wait if the configuration asks for it and the service does
  // not report the unit ready.
  const bool waits = fill == Fill::kHold || (advhelper->Config().loadOtherWhenLoadedApplovinButNotReady && !isReady);
  return waits ? AD_State::AD_LOAD_OK_WAIT : AD_State::AD_LOAD_OK;
}

// Interstitials.

int AdsMax::getFullLoaded(bool isSplashAds) const {
  if (!isFullLoaded || IsHeld(advhelper->level4ApplovinFull, timeLoadFull4Wait)) return 0;
  const auto isReady = [](const std::string& unit) { return !unit.empty() && Service().IsInterstitialReady(unit); };
  // A splash request prefers the splash unit, but either kind of request falls back on the other
  // unit: a plain request with only the splash unit ready gives 2.
  if (UsesSplash(isSplashAds) && isReady(splashId)) return kSplashUnitReady;
  if (isReady(fullId)) return kFullUnitReady;
  return isReady(splashId) ? kSplashUnitReady : 0;
}

void AdsMax::clearCurrFull() {
  // A held ad gives 0 and a splash unit ready alone gives 2, so neither is dropped here.
  if (getFullLoaded(false) == kFullUnitReady) isFullLoaded = false;
}

void AdsMax::tryLoadFull(bool isSplashAds) {
  if (!CanLoad(fullId, FullTryLoad)) return Answer(cbFullLoad, AD_State::AD_LOAD_FAIL);
  SetFullState(true, false);
  adsFullSubType = kUnknownNetwork;
  Service().LoadInterstitial(UsesSplash(isSplashAds) ? splashId : fullId);
}

void AdsMax::loadFull(bool isSplashAds, AdCallBack cb) {
  // Each request refills the number of discards that Judge may spend.
  fullReloadWithApplovin = advhelper->Config().tryloadApplovin;
  if (!isFullLoaded) return BeginFullLoad(UsesSplash(isSplashAds), std::move(cb));
  // The earlier callback is dropped, so a step still queued by OnInterstitialLoaded finds nothing
  // to answer.
  cbFullLoad = {};
  if (getFullLoaded(isSplashAds) == 0) return Post(cb, AD_State::AD_LOAD_OK_WAIT);
  engine::Call(cb, AD_State::AD_LOAD_OK);
}

void AdsMax::OnInterstitialLoaded(const MediatedAd& ad) {
  nameFullCurr = ad.networkName;
  adsFullSubType = getAdsType(nameFullCurr);
  const Fill fill = Judge(ad, advhelper->level4ApplovinFull, fullReloadWithApplovin, timeLoadFull4Wait);
  FullTryLoad = 0;
  SetFullState(false, fill != Fill::kDiscard);
  Later(0, [this, fill, unit = ad.adUnitIdentifier] {
    const AdCallBack cb = std::exchange(cbFullLoad, {});
    if (!cb) return;
    if (fill == Fill::kDiscard) return tryLoadFull(false);
    cb(LoadResult(fill, Service().IsInterstitialReady(unit)));
  });
}

bool AdsMax::showFull(bool isSplashAds, AdCallBack cb) {
  // Cleared before the check, so a refused show leaves no callback from an earlier one.
  cbFullShow = {};
  const int ready = getFullLoaded(isSplashAds);
  if (ready == 0) return false;
  FullTryLoad = 0;
  cbFullShow = std::move(cb);
  Service().ShowInterstitial(ready == kSplashUnitReady ? splashId : fullId);
  return true;
}

// Rewarded ads.

bool AdsMax::getGiftLoaded() const {
  if (!isGiftLoaded || giftId.empty() || !Service().IsRewardedReady(giftId)) return false;
  const int level = advhelper->level4ApplovinGift;
  // A hold runs out with time, but kSkip refuses the ad until the level or the configuration
  // changes.
  return !IsHeld(level, timeLoadGift4Wait) && HoldBackAt(level) != HoldBack::kSkip;
}

void AdsMax::clearCurrGift() {
  if (getGiftLoaded()) isGiftLoaded = false;
}

void AdsMax::tryloadGift() {
  if (!CanLoad(giftId, GiftTryLoad)) return Answer(cbGiftLoad, AD_State::AD_LOAD_FAIL);
  SetGiftState(true, false);
  timeLoadGift = SdkUtil::CurrentTimeMilis();
  Service().LoadRewarded(giftId);
}

void AdsMax::loadGift(AdCallBack cb) {
  giftReloadWithApplovin = advhelper->Config().tryloadApplovin;
  if (!isGiftLoaded) return BeginGiftLoad(std::move(cb));
  cbGiftLoad = std::move(cb);
  if (!IsHeld(advhelper->level4ApplovinGift, timeLoadGift4Wait)) return Answer(cbGiftLoad, AD_State::AD_LOAD_OK);
  // The queued step reads cbGiftLoad when it runs, so a request made in between takes over the
  // answer, whereas loadFull posts to the callback it was given.
  Later(0, [this] { Answer(cbGiftLoad, AD_State::AD_LOAD_OK_WAIT); });
}

void AdsMax::OnRewardedLoaded(const MediatedAd& ad) {
  nameGiftCurr = ad.networkName;
  const Fill fill = Judge(ad, advhelper->level4ApplovinGift, giftReloadWithApplovin, timeLoadGift4Wait);
  timeLoadGift = 0;
  GiftTryLoad = 0;
  SetGiftState(false, true);
  Later(0, [this, fill] {
    const AdCallBack cb = std::exchange(cbGiftLoad, {});
    if (!cb) return;
    if (fill == Fill::kDiscard) return tryloadGift();
    cb(LoadResult(fill, Service().IsRewardedReady(giftId)));
  });
}

bool AdsMax::showGift(AdCallBack cb) {
  if (!getGiftLoaded()) return false;
  cbGiftShow = std::move(cb);
  Service().ShowRewarded(giftId);
  return true;
}

// The banner.

void AdsMax::ChooseBannerPosition() {
  bnCurrPos = slot().posBanner == AD_BANNER_POS::TOP ? BannerPosition::kTopCenter : BannerPosition::kBottomCenter;
}

void AdsMax::SizeBanner() {
  // Set both ways, as an earlier call may have left the other value: width 0 gives an adaptive
  // banner, 320 a fixed width of 320.
  Service().SetBannerParameter(bannerId, "adaptive_banner", bnWidth > 0 ? "false" : "true");
  if (bnWidth > 0) Service().SetBannerWidth(bannerId, static_cast<float>(bnWidth));
}

void AdsMax::ShowOrHideBanner() {
  const bool wasShowing = std::exchange(slot().isShowing, slot().isBNShow);
  if (!slot().isBNShow) return Service().HideBanner(bannerId);
  SizeBanner();
  if (wasShowing) Service().MoveBanner(bannerId, bnCurrPos);
  Service().ShowBanner(bannerId);
}

void AdsMax::tryLoadBanner(int) {
  if (!CanLoad(bannerId, BNTryLoad)) return Answer(cbBanner, AD_State::AD_LOAD_FAIL);
  // slot().banner remembers the unit the banner was created with, as bannerId may have changed
  // since.
  if (isBnCreate) Service().DestroyBanner(slot().banner);
  slot().isBNLoading = false;
  // Marked as loaded before the network answers, so the next showBanner moves and shows this
  // banner instead of creating another.
  slot().isBNloaded = true;
  slot().banner = bannerId;
  ChooseBannerPosition();
  Service().CreateBanner(bannerId, bnCurrPos);
  isBnCreate = true;
  BNTryLoad = 0;
  SizeBanner();
  ShowOrHideBanner();
}

bool AdsMax::showBanner(int, AD_BANNER_POS pos, int width, AdCallBack cb, float) {
  WantBanner(pos, width);
  if (!slot().isBNloaded) {
    loadBanner(0, std::move(cb));
    return false;
  }
  ChooseBannerPosition();
  SizeBanner();
  Service().MoveBanner(bannerId, bnCurrPos);
  Service().ShowBanner(bannerId);
  return true;
}

void AdsMax::hideBanner(int) {
  // Recorded even when the id is too short to hide, so ShowOrHideBanner keeps a late fill off the
  // screen.
  slot().isBNShow = false;
  if (bannerId.size() >= kShortestHiddenUnit) Service().HideBanner(bannerId);
}

void AdsMax::destroyBanner(int type) {
  hideBanner(type);
  slot().isBNLoading = slot().isBNloaded = false;
  Service().DestroyBanner(bannerId);
}

void AdsMax::OnBannerLoaded() {
  advhelper->onGetBanner(adsType, Service().BannerLayout(bannerId));
  FinishBannerLoad(true);
  ShowOrHideBanner();
}

void AdsMax::OnBannerLoadFailed() {
  Answer(cbBanner, AD_State::AD_LOAD_FAIL);
  // The caller hears at once, the controller after the retry delay. Hiding also clears the wish to
  // show, so a later fill stays hidden until a banner is asked for again.
  Later(kRetrySeconds, [this] { advhelper->onBannerLoadFail(adsType); });
  hideBanner(0);
}

}  // namespace vormeg::sdk
