// SDKManager's wait for the first app-open ad, and the overlay that precedes ads.

#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "services/ads_seam.h"
#include "services/device/game_helper.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

using engine::Time;

// Doubles as a mark in tcheckFirstShow. WaitForFirstAd caps its limit at this value, so setting
// the clock to it ends the wait under any configured limit.
constexpr float kWaitIsOver = 10000;
constexpr float kCheckInterval = 0.5f, kPatienceWithPluginAd = 12, kAnnouncementSeconds = 1;
// The first counts frames from 1 in flagTimeScale, so it is reached after 200 stopped frames. The
// second is counted down in OnFrame.
constexpr int kFramesBeforeRecovery = 201, kOverlayFrames = 90;
constexpr int kAnnouncementChild = 1;
/// The answer of isShowOpenAds, and the setting, that let the wait outlast the splash.
constexpr int kWaitAfterSplash = 2;

// AdsSeam::current must be set. WaitForFirstAd, from which the callers are reached, returns early
// without it.
bool HasInterstitial() { return AdsSeam::current->isFull4Show(true, true, true); }

}  // namespace

// The setting 1 asks for the splash even where ads have been removed. Otherwise the splash shows
// only while ads are not removed and no open ad is to be shown, a missing seam counting as none.
bool SDKManager::isShowSplash() const {
  if (engine::prefs::GetInt("cf_open_ad_showat", -1) == 1) return true;
  if (AdsSeam::removal().isRemoved()) return false;
  return !AdsSeam::current || AdsSeam::current->isShowOpenAds(true) <= 0;
}

// Ends the wait before it begins unless the answer is at least 2. A missing seam counts as 0.
void SDKManager::DecideFirstAdWait() {
  if (AdsSeam::removal().isRemoved()) {
    engine::LogInfo("vormsdk: sdkmanager removeads not show first");
    tcheckFirstShow = kWaitIsOver;
  } else if (const int answer = AdsSeam::current ? AdsSeam::current->isShowOpenAds(true) : 0;
             answer < kWaitAfterSplash) {
    engine::LogInfo("vormsdk: sdkmanager isshowopen={}", answer);
    tcheckFirstShow = kWaitIsOver;
  }
}

void SDKManager::onSplashFinishLoding() {
  CBFinishloadDing.Raise();
  doShowFirst(false, false);
  // Any setting but 2 makes the attempt above the last one of the wait, because WaitForFirstAd
  // goes no further once the permission is gone.
  if (AdsSeam::current && AdsSeam::current->Config().OpenAdIsShowFirstOpen != kWaitAfterSplash)
    isAllowShowFirstOpen = false;
}

// True when the ad was shown. The refusals undo a freeze and overlay that CheckInterstitial may
// have put up, so the game does not stay stopped.
bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
  engine::LogInfo("vormsdk: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}", isSetAllowShowFirst,
                  isAllow, isAdsShowFirsted);
  // isAdsShowFirsted is true while the first ad is still to come; onFirstAdShow clears it, and no
  // further first ad is shown.
  if (!isAdsShowFirsted || !AdsSeam::current || AdsSeam::current->HasShownFull()) {
    UndoFreeze();
    return false;
  }
  // Only stored for later polling; it does not hold back the present attempt.
  if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
  if (const auto helper = GameHelper::Instance(); !helper || !helper->showAppOpenAdFirst()) {
    engine::LogInfo("vormsdk: doShowFirst not show");
    UndoFreeze();
    return false;
  }
  engine::LogInfo("vormsdk: doShowFirst show");
  tcheckFirstShow = kWaitIsOver;
  // Arms RecoverTimeScale in case the game is never released from this freeze.
  flagTimeScale = 1;
  FreezeForAd();
  engine::Call(CBPauseGame, true);
  return true;
}

void SDKManager::onFirstAdShow() {
  tcheckFirstShow = kWaitIsOver;
  isAdsShowFirsted = false;
}

void SDKManager::FreezeForAd() {
  // Only the first of several freezes records the scale. CheckInterstitial and doShowFirst both
  // freeze, and the second would otherwise record 0 and have it restored.
  if (!scaleBeforeFreeze) scaleBeforeFreeze = Time::Scale();
  Time::SetScale(0);
}

void SDKManager::UndoFreeze() {
  HideWait();
  flagTimeScale = 0;
  // Taking the value out means that a second call leaves the scale alone.
  if (const auto scale = std::exchange(scaleBeforeFreeze, std::nullopt)) Time::SetScale(*scale);
}

void SDKManager::WaitForFirstAd() {
  if (!AdsSeam::current) return;
  const ObjectAdsCf& config = AdsSeam::current->Config();
  const auto limit = std::min(static_cast<float>(config.OpenAdTimeWaitShowFirst), kWaitIsOver);
  if (tcheckFirstShow >= limit) return;
  // While the scale is 0 the frame's delta is 0 as well, and real time keeps the wait moving.
  tcheckFirstShow += Time::Delta() > 0 ? Time::Delta() : Time::RealDelta();
  if (AdsSeam::current->HasShownFull()) {
    tcheckFirstShow = kWaitIsOver;
    return;
  }
  const bool runOut = tcheckFirstShow >= limit;
  // Looks for an ad every half second, but the frame that reaches the limit is never skipped, so
  // the last check takes place.
  if (!runOut && tcheckFirstShow - tpreCheck < kCheckInterval) return;
  tpreCheck = tcheckFirstShow;
  // The clock above runs on without the permission, so that time is used up from the limit.
  if (!isAllowShowFirstOpen) return;
  if (OpenAdType::IsPlugins(config.OpenAdShowtype)) return CheckPluginAd(runOut);
  CheckInterstitial(runOut);
}

void SDKManager::CheckPluginAd(bool runOut) {
  if (GameHelper::isOpenAdLoaded()) return EndWaitAndShowFirst();
  // The other plugin types wait for the plugin's ad alone and let the time run out.
  if (AdsSeam::current->Config().OpenAdShowtype != OpenAdType::kPluginElseInterstitial) return;
  if (runOut) {
    stateShowFirstAds = 0;
    // An interstitial is accepted early only after 12 seconds, which needs a configured limit
    // above 12.
    doShowFirst(false, false);
  } else if (tcheckFirstShow >= kPatienceWithPluginAd && HasInterstitial()) {
    EndWaitAndShowFirst();
  }
}

// An interstitial is announced before it is shown: the game freezes under the overlay, and state 1
// passes control to CountDownAnnouncement.
void SDKManager::CheckInterstitial(bool runOut) {
  if (HasInterstitial()) {
    tcheckFirstShow = kWaitIsOver;
    stateShowFirstAds = 1;
    timeCount4ShowFirstAds = 0;
    ShowWait(true);
    FreezeForAd();
    engine::LogInfo("vormsdk: sdkmanager wait show first ok");
  } else if (runOut && AdsSeam::current->Config().OpenAdShowtype == OpenAdType::kInterstitialElsePlugin) {
    EndWaitAndShowFirst();
  }
}

void SDKManager::EndWaitAndShowFirst() {
  tcheckFirstShow = kWaitIsOver;
  doShowFirst(false, false);
}

void SDKManager::CountDownAnnouncement() {
  if (stateShowFirstAds != 1) return;
  // Real time, because the announcement runs with the time scale at 0.
  timeCount4ShowFirstAds += Time::RealDelta();
  if (timeCount4ShowFirstAds < kAnnouncementSeconds) return;
  stateShowFirstAds = 0;
  doShowFirst(false, false);
}

// Frees a game that stayed stopped after an ad. It needs 200 stopped frames and then a touch, the
// sign that the player is back at the game.
void SDKManager::RecoverTimeScale() {
  if (flagTimeScale < 1 || Time::Scale() != 0) return;
  if (++flagTimeScale < kFramesBeforeRecovery || engine::Input::Touches().empty()) return;
  Time::SetScale(1);  // for a freeze that did not go through FreezeForAd
  UndoFreeze();
}

void SDKManager::showWait4ShowFull() {
  isShowWaitShowfull = kOverlayFrames;
  ShowWait(true);
}

// The zero keeps OnFrame from counting down, so this overlay stays until it is hidden by a call.
void SDKManager::showWaitCommon() {
  isShowWaitShowfull = 0;
  ShowWait(false);
}

// Hides only an overlay that showWait4ShowFull put up and whose frames are still running; the
// common one is left alone.
void SDKManager::closeWaitShowFull() {
  if (std::exchange(isShowWaitShowfull, 0) >= 1) HideWait();
}

void SDKManager::ShowWait(bool announceAd) {
  if (PopupShowFirstAds->childCount() > kAnnouncementChild)
    PopupShowFirstAds->child(kAnnouncementChild).SetActive(announceAd);
  PopupShowFirstAds->SetAsLastSibling();
  PopupShowFirstAds->SetActive(true);
}

void SDKManager::HideWait() { PopupShowFirstAds->SetActive(false); }

}  // namespace vormeg::sdk
