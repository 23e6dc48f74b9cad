/*
 * Shows a banner by trying the adapters of a step list in turn, then checks on a timer how loading
 * went and asks again after a failure. The load callbacks write the status and times that this
 * check reads. A request made before the ads are ready, or during a house app-open ad, is
 * remembered and repeated later. The house banner and native ads take paths of their own.
 */
#include "ads/controller/common.h"
#include "foundation/web/image_loader.h"
#include "platform/net/web.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

const bool kTextsDeclared = engine::prefs::DeclareEach({"key_my_banner"}, engine::prefs::AnyText());

constexpr float kHealthCheckSeconds = 20, kBaseDpi = 160;
constexpr std::int64_t kLoadedLasts = 60'000, kRetryAfter = 20'000;
constexpr std::size_t kShortestHouseBanner = 6, kShortestAddress = 4;
constexpr int kHouseBannerWidth = 640, kHouseBannerHeight = 100;

}  // namespace

void AdsHelper::showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width, float shift) {
  Trace("showBanner location={0}, width={1}, dxCenter={2}", static_cast<int>(location), width, shift);
  HideBannerBackground();
  if (IsSwitchedOff(kBanner)) return Trace("showBanner is removee ads or disable");
  if (SdkUtil::getAndroidBuildVersion() < engine::prefs::GetInt("android_build_ver_show_bn")) return;

  typeBn = 0;
  bnOrien = orien;
  bnLocation = location;
  bannerWidth = width;
  dxCenter = shift;
  isShowBanner = true;
  if (BannerSteps().IsEmpty()) initListBN();
  BannerSteps().Restart();
  // The flag lets onAdsInitSuc repeat a request that came too early.
  isWaitShowBanner = !isInitSuc || isShowMyopenAd;
  if (isWaitShowBanner) return engine::LogInfo("vormsdk: ads helper wait show banner");
  showBNCircle(typeBn);
}

void AdsHelper::showBNCircle(int type) {
  AdsBase* adapter = BannerSteps().Next(idxBNShowCircle);
  if (!adapter) return ReportNoBanner();
  Trace("showBNCircle tmads={}", adapter->adsType);
  const auto onResult = [this, type](AD_State state) {
    // A failure moves on to the next adapter, unless the banner was hidden in the meantime.
    if (state == AD_State::AD_LOAD_FAIL && isShowBanner) showBNCircle(type);
    // The negative state makes showMyBanner stop before it loads the house picture.
    if (state == AD_State::AD_LOAD_OK || state == AD_State::AD_SHOW) stateMybanner = -1;
  };
  adapter->showBanner(type, bnLocation, bannerWidth, engine::Owned(this, onResult), dxCenter);
  // The exchange returns the old flag, so the watch starts once, however many requests and retries
  // pass here.
  if (std::exchange(isCallReloadBanner, true)) return;
  tbnLoadFail = tbnLoadOk = Now();
  StartRoutine(WatchBanner());
}

void AdsHelper::ReportNoBanner() const {
  Trace("err showbanner listStepShowBNCircle.Count={}, re={}", listStepShowBNCircle.size(), listStepShowBNRe.size());
  FIRhelper::logEvent("ErrShowBanner");
}

engine::Routine AdsHelper::WatchBanner() {
  while (!isRemoveAds()) {
    co_await engine::RealSeconds(kHealthCheckSeconds);
    // While the network is down, status and times stay as they are, and a failure is dealt with at
    // the first check after it returns.
    if (engine::web::IsReachable()) CheckBannerHealth();
  }
}

void AdsHelper::CheckBannerHealth() {
  if (statusLoadBanner == BannerStatus::kLoaded && Now() - tbnLoadOk > kLoadedLasts) {
    statusLoadBanner = BannerStatus::kUnknown;
    // A loaded result older than 60 seconds goes back to unknown, so neither branch acts until an
    // adapter reports again.
    tbnLoadFail = tbnLoadOk = Now();
  } else if (statusLoadBanner == BannerStatus::kFailed && Now() - tbnLoadFail >= kRetryAfter && !isLoadBannerok) {
    statusLoadBanner = BannerStatus::kUnknown;
    tbnLoadFail = Now();
    // This test must precede destroyBanner, which clears `isShowBanner` by way of hideBanner.
    if (!isShowBanner) return;
    Trace("destroy banner and reshow");
    destroyBanner(0);
    RepeatBannerRequest();
  }
}

void AdsHelper::onBannerLoadOk(int) {
  statusLoadBanner = BannerStatus::kLoaded;
  isLoadBannerok = true;
  tbnLoadFail = tbnLoadOk = Now();
}

void AdsHelper::onBannerLoadFail(int) {
  // Only the first of several failures in a row sets the time. Failures at 0 and 15 seconds still
  // allow a retry from second 20, not 35.
  if (std::exchange(statusLoadBanner, BannerStatus::kFailed) != BannerStatus::kFailed) tbnLoadFail = Now();
}

void AdsHelper::HideBannerBackground() {
  if (ImgBgBanner) ImgBgBanner->object().SetActive(false);
}

void AdsHelper::hideBanner(int type) {
  HideBannerBackground();
  isShowBanner = isWaitShowBanner = false;
  for (const auto& [id, adapter] : listAds) adapter->hideBanner(type);
}

void AdsHelper::destroyBanner(int type) {
  hideBanner(type);
  for (const auto& [id, adapter] : listAds) adapter->destroyBanner(type);
}

void AdsHelper::onAdsInitSuc() {
  isInitSuc = true;
  if (isWaitShowBanner) RepeatBannerRequest();
}

void AdsHelper::onShowMyAdsOpen() {
  isShowMyopenAd = true;
  if (!isShowBanner) return;
  HideBannerBackground();
  // The adapters are called directly because hideBanner would clear `isShowBanner`, which
  // onHideMyAdsOpen needs to bring the banner back.
  for (const auto& [id, adapter] : listAds) adapter->hideBanner(0);
}

void AdsHelper::onHideMyAdsOpen() {
  isShowMyopenAd = false;
  if (isShowBanner) RepeatBannerRequest();
}

// At 320 dots per inch, a size of 50 becomes 320 * 50 / 160 = 100 pixels.
float AdsHelper::getBannerSize(int size) { return SdkUtil::ScreenDpi() * static_cast<float>(size) / kBaseDpi; }

void AdsHelper::initMyBanner() {
  const std::string stored = engine::prefs::GetString("key_my_banner");
  const auto pieces = engine::SplitSkippingEmpty(stored, ";");
  // A stored "a.png;b" gives the picture a.png and the action b. A text that is too short or has a
  // single piece leaves both fields as they were.
  if (stored.size() < kShortestHouseBanner || pieces.size() < 2) return;
  imgBanner = pieces[0];
  actionBanner = pieces[1];
}

void AdsHelper::showMyBanner(engine::Button* button) {
  if (!button) return;
  // Without this, each further call would add another handler, and one tap would open the link
  // several times.
  button->onClick.Clear();
  button->onClick.Subscribe(this, [this] { GameHelper::gotoLink(actionBanner); });
  // The button stays unusable until the picture arrives, and so also after each early return
  // below.
  button->SetUsable(false);
  if (imgBanner.size() < kShortestAddress) initMyBanner();
  if (stateMybanner < 0 || imgBanner.size() < kShortestAddress) return;
  const auto onLoaded = [button](engine::Sprite sprite) {
    if (auto* image = button->object().Get<engine::Image>()) image->sprite = sprite;
    button->SetUsable(true);
  };
  ImageLoader::LoadImageSprite(imgBanner, kHouseBannerWidth, kHouseBannerHeight, engine::Owned(button, onLoaded));
}

void AdsHelper::showNative(engine::Box rect) {
  if (isRemoveAds()) return;
  if (listStepShowNative.empty()) initListNative();
  posNative = rect;
  isShowNatie = true;
  showNativeCircle();
}

void AdsHelper::showNativeCircle() {
  if (listStepShowNative.empty()) return;
  const auto adapter = listStepShowNative.front();
  // The adapter is removed before it is called, so a failure reported at once finds the next one
  // in front. An emptied list ends the search, and the next showNative fills it again.
  listStepShowNative.erase(listStepShowNative.begin());
  adapter->showNative(posNative, engine::Owned(this, [this](AD_State state) {
                        if (state == AD_State::AD_LOAD_FAIL && isShowNatie) showNativeCircle();
                      }));
}

void AdsHelper::hideNative() {
  isShowNatie = false;
  for (const auto& [id, adapter] : listAds) adapter->hideNative();
}

}  // namespace vormeg::sdk
