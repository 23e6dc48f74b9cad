/*
 * Turns the device plugin's text messages into ad, pause and consent actions. The four app-open
 * messages go through Queue to AdsProcessCB, while the others are handled inside the message
 * callback itself. A shown ad freezes the game through SDKManager, and its later result reaches
 * OnOpenAdResult, which thaws it. Losing focus marks the waiting checks in AdsHelper, and
 * regaining it schedules a close check for the marked ones.
 */
#include "ads/plugin/game_ads_helper_bridge.h"

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"
#include "services/analytics/fir_helper.h"
#include "services/device/game_helper.h"
#include "services/device/game_helper_android.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

using Bridge = GameAdsHelperBridge;
using FocusCheck = AdsHelper::FocusCheck;
using Text = const std::string&;

const bool kRegistered = engine::Register<GameAdsHelperBridge>();

constexpr float kCloseCheckSeconds = 2;

/// A refusal holds for one request only.
bool TakePermission() {
  // The exchange returns the current flag and sets it to true, so a false refuses this call and
  // the next one passes. With no GameHelper the ad is allowed.
  const auto device = GameHelper::Instance();
  return !device || std::exchange(device->isAlowShowOpen, true);
}

void OnTrackingAnswer(Text answer) {
  engine::LogInfo("vormsdk: GameAdsHelperBridge requestIDFACallBack={}", answer);
  // An answer containing 3 stores 1, another non-empty one stores -1, and an empty one leaves the
  // stored choice alone. The ads are initialised in each case.
  if (!answer.empty()) engine::prefs::SetInt("user_allow_track_ads", engine::Contains(answer, "3") ? 1 : -1);
  if (const auto ads = AdsHelper::Instance()) ads->initAds();
}

void OnResignActive() {
  engine::LogInfo("GameAdsHelperBridge gameIsResignActive");
  const auto ads = AdsHelper::Instance();
  if (!ads) return;
  // Only a check in kWaiting is marked. OnBecomeActive looks for that mark, so the other states
  // pass through a focus change untouched.
  for (FocusCheck* check : {&ads->statuschekAdsFullErr, &ads->statuschekAdsGiftErr})
    if (*check == FocusCheck::kWaiting) *check = FocusCheck::kLostFocus;
}

void waitCheckAdsCloseErr() {
  engine::LogInfo("GameAdsHelperBridge waitCheckAdsCloseErr");
  if (const auto ads = AdsHelper::Instance()) ads->waitStatusAdsCloseErr();
}

void RaiseConsent(std::string_view message, Bridge::Consent kind, Text text) {
  const std::string valid = engine::EncodeUtf8(engine::DecodeUtf8(text));
  engine::LogInfo("vormsdk: GameAdsHelperBridge {}={}", message, valid);
  Bridge::CBRequestGDPR.Raise(kind, valid);
}

// isFirst is static and outlives the scene, so it has to be reset for the next one.
const bool kCleared = engine::Scene::WhenCleared([] { GameAdsHelperBridge::isFirst = true; });
}  // namespace

void GameAdsHelperBridge::OnWake() {
  FirstInstance::OnWake();
  if (Instance() == this) object().SetName("GameAdsHelperBridge");
}

void GameAdsHelperBridge::Listen(engine::Messages& messages) {
  messages("showOpenAd", [this](Text text) { Queue(&Bridge::ShowOpenAds, text); });
  messages("showOpenAdsRe", [this](Text text) { Queue(&Bridge::ShowOpenAdsRe, text); });
  messages("onShowOpenNative", [this](Text text) { Queue(&Bridge::OnShowOpenNative, text); });
  messages("onOpenAdPaidEvent", [this](Text text) { Queue(&Bridge::OnOpenAdPaid, text); });
  messages("requestIDFACallBack", OnTrackingAnswer);
  messages("gameIsResignActive", OnResignActive)("gameIsBecomeActive", [this] { OnBecomeActive(); });
  messages("AndroidCBOnShowCMP", [](Text text) { RaiseConsent("AndroidCBOnShowCMP", kFormShown, text); });
  messages("AndroidCBCMP", [](Text text) { RaiseConsent("AndroidCBCMP", kFormResult, text); });
  messages("iOSCBOnShowCMP", [](Text text) { RaiseConsent("iOSCBOnShowCMP", kFormShown, text); });
  messages("iOSCBOnShowCMPFinish", [](Text text) { RaiseConsent("iOSCBOnShowCMPFinish", kFormFinished, text); });
  // This message stands for two events, result first: text 1 raises kFormResult with 1, then
  // kFormFinished with iOSCBCMP: 1.
  messages("iOSCBCMP", [](Text text) {
    RaiseConsent("iOSCBCMP", kFormResult, text);
    RaiseConsent("iOSCBOnShowCMPFinish", kFormFinished, "iOSCBCMP: " + text);
  });
}

// The call runs later, when the bridge may be gone, so Owned ties it to the bridge's lifetime.
void GameAdsHelperBridge::Queue(Handler handler, Text text) {
  AdsProcessCB::Instance().Enqueue(engine::Owned(this, [this, handler, text] { (this->*handler)(text); }));
}

void GameAdsHelperBridge::ShowOpenAds(Text text) {
  engine::LogInfo("vormsdk: call _showOpenAds={}", text);
  const auto ads = AdsHelper::Instance();
  // TakePermission runs even if an ad is showing or there is no AdsHelper, so a dropped request
  // still uses up a refusal.
  const bool isAdsShowing = ads && ads->IsAdShowing(), isAllowed = TakePermission();
  engine::LogInfo("vormsdk: _showOpenAds isAdsShowing={}", isAdsShowing);
  if (!isAllowed || isAdsShowing || isGamePaused || !ads || ads->isShowOpenAds(false) <= 0) return;

  const AdCallBack onResult = engine::Owned(this, [this](AD_State state) { OnOpenAdResult(state); });
  // The sources are tried in turn: showFull is asked only if showOpenAd returns false, and the
  // plugin's ad is the last resort, under one setting and without PauseGame.
  if (ads->showOpenAd(onResult) ||
      ads->showFull(isFirst, AdsHelper::kAnyLevel, false, false, "OpenAds", true, false, onResult)) {
    PauseGame();
  } else if (ads->Config().OpenAdShowtype == OpenAdType::kInterstitialElsePlugin) {
    vormeg::plugin::Android::GameHelperAndroid::showAppOpenAd(false);
  }
  // Requests turned away above return before this and leave isFirst set.
  isFirst = false;
}

void GameAdsHelperBridge::ShowOpenAdsRe(Text text) {
  engine::LogInfo("vormsdk: call _showOpenAdsRe={}", text);
  const auto ads = AdsHelper::Instance();
  if (!ads || ads->Config().OpenAdShowtype == OpenAdType::kPluginElseInterstitial) ShowOpenAds(text);
}

void GameAdsHelperBridge::OnOpenAdResult(AD_State state) {
  // A network that has said nothing and shown nothing must not leave the game frozen.
  const bool isLost = state == AD_State::AD_SHOW_MISS_CB && !isCovered;
  if (state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL || isLost) ResumeGame();
}

void GameAdsHelperBridge::PauseGame() {
  const auto services = SDKManager::Instance();
  if (!services) return;
  isGamePaused = true;
  services->flagTimeScale = 1;
  services->FreezeForAd();
  engine::Call(services->CBPauseGame, true);
}

void GameAdsHelperBridge::ResumeGame() {
  const auto services = SDKManager::Instance();
  // The exchange comes first so that the flag clears even without SDKManager. A second result for
  // the same ad finds it false and does not undo the freeze twice.
  if (!std::exchange(isGamePaused, false) || !services) return;
  services->UndoFreeze();
  engine::Call(services->CBPauseGame, false);
}

void GameAdsHelperBridge::OnShowOpenNative(Text text) {
  engine::LogInfo("vormsdk: call _onShowOpenNative={}", text);
  if (text == "onAdClose") FIRhelper::logEvent("show_ads_open_" + text);
  if (text == "onFirstAdOpen" && SDKManager::Instance()) SDKManager::Instance()->onFirstAdShow();
}

void GameAdsHelperBridge::OnOpenAdPaid(Text text) {
  const auto parts = engine::Split(text, ";");
  const auto ads = AdsHelper::Instance();
  // Three fields are required: 1;abc;2500 is logged, while 1;abc is dropped. A first or third
  // field that does not parse counts as 0.
  if (parts.size() != 3 || !ads) return;
  FIRhelper::logEventAdsPaidAdmob(static_cast<int>(PaidFormat::kOpen), ads->OpenAdId(),
                                  engine::ParseInt(parts[0]).value_or(0), parts[1],
                                  engine::ParseLong(parts[2]).value_or(0));
}

void GameAdsHelperBridge::OnBecomeActive() {
  engine::LogInfo("GameAdsHelperBridge gameIsBecomeActive");
  const auto ads = AdsHelper::Instance();
  if (!ads) return;
  // The delay runs on the real clock, so a frozen game time does not hold the check back.
  for (const FocusCheck check : {ads->statuschekAdsFullErr, ads->statuschekAdsGiftErr})
    if (check == FocusCheck::kLostFocus)
      CallLater("waitCheckAdsCloseErr", kCloseCheckSeconds, waitCheckAdsCloseErr, engine::Clock::kReal);
}

}  // namespace vormeg::sdk
