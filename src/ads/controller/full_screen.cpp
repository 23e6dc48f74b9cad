/*
 * Keeps the shared state of a full-screen ad, interstitial or rewarded, from its start to its end.
 * BeginFullScreen raises isAdsShowing, stamps the start and sets a timer; EndFull and EndGift
 * lower the flag and record that a result came. If none came, the wait checks send AD_SHOW_MISS_CB
 * to the stored callback. isFullCallMissCB and isGiftCallMissCB are false while a result is owed
 * and true once it is settled.
 */
#include "ads/ads_process_cb.h"
#include "ads/controller/common.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

/// A show that has reported no end by then no longer blocks the next one.
constexpr std::int64_t kLongestShow = 30'000;
constexpr float kCoverPanelSeconds = 1, kMissingResultSeconds = 3;

void SetPanelActive(engine::Object& cover, bool active) {
  if (!cover.children().empty()) cover.children().front()->SetActive(active);
}

}  // namespace

void AdsHelper::setIsAdsShowing(bool value) {
  isAdsShowing = value;
  if (const auto device = GameHelper::Instance()) device->setFlagAdShowing();
}

// This question has a side effect: a flag whose last start is 30,000 ms old or more is lowered
// here. A start 29,999 ms ago still blocks.
bool AdsHelper::IsAnotherAdShowing(std::string_view caller) {
  if (!isAdsShowing) return false;
  if (Now() - tShowAdsCheckContinue < kLongestShow) {
    Trace("{} is ads showing", caller);
    return true;
  }
  Trace("{} isAdsShowing and overtime -> reset isAdsShowing=false", caller);
  setIsAdsShowing(false);
  return false;
}

void AdsHelper::BeginFullScreen(Format format) {
  const bool isFull = format == kFull;
  setIsAdsShowing(true);
  typeFullGift = format;
  showTransFullGift();
  (isFull ? tFullShow : tGiftShow) = tShowAdsCheckContinue = Now();
  (isFull ? isFullCallMissCB : isGiftCallMissCB) = false;
  const auto check = [this, isFull] { isFull ? waitCheckCbFullErr() : waitCheckCbGiftErr(); };
  CallLater(isFull ? "waitCheckCbFullErr" : "waitCheckCbGiftErr", kMissingResultSeconds, check, engine::Clock::kReal);
}

void AdsHelper::showTransFullGift() {
  if (!bgFullGift) return;
  HideCover();
  SetPanelActive(*bgFullGift, false);
  AdsProcessCB::Instance().Enqueue(
      [cover = bgFullGift] {
        // The cover may be gone or hidden by the time this runs, so it is tested again.
        if (cover && cover->activeSelf()) SetPanelActive(*cover, true);
      },
      kCoverPanelSeconds);
}

void AdsHelper::HideCover() {
  if (bgFullGift) bgFullGift->SetActive(false);
}

void AdsHelper::EndFull(bool isFull2) {
  setIsAdsShowing(false);
  statuschekAdsFullErr = FocusCheck::kIdle;
  isFullCallMissCB = true;
  if (const auto root = SDKManager::Instance()) root->closeWaitShowFull();
  onclickCloseFullGift(false, true, isFull2);
}

void AdsHelper::EndGift() {
  setIsAdsShowing(false);
  statuschekAdsGiftErr = FocusCheck::kIdle;
  isGiftCallMissCB = true;
  onclickCloseFullGift(false, false, false);
}

// With isCallCb true this ends the show through EndGift or EndFull, which come back here with
// false; that value stops the recursion.
void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2) {
  HideCover();
  (isFull ? tFullShow : tGiftShow) = Now();
  // Like the stamp above, this replaces the start time, so the gap to the next ad counts from the
  // close.
  if (isFull && isFull2) tFull2Show = Now();
  if (!isCallCb) return;
  const bool isGift = typeFullGift == kGift;
  engine::LogInfo("vormsdk: adshelper onclickCloseFullGift typeFullGift={}", isGift ? 1 : 0);
  // The flag is lowered before the callback runs, so a callback that asks for another ad is not
  // refused because of this one.
  isGift ? EndGift() : EndFull(false);
  engine::Call(isGift ? _cbGiftShow : _cbFullShow, AD_State::AD_SHOW_FAIL);
}

void AdsHelper::waitCheckCbFullErr() {
  // Setting the flag while reading it lets a show report its missing result once at most.
  if (std::exchange(isFullCallMissCB, true)) return;
  Trace("waitCheckCbFullErr: AD_SHOW_MISS_CB");
  engine::Call(_cbFullShow, AD_State::AD_SHOW_MISS_CB);
}

void AdsHelper::waitCheckCbGiftErr() {
  if (std::exchange(isGiftCallMissCB, true)) return;
  Trace("waitCheckCbGiftErr: AD_SHOW_MISS_CB");
  engine::Call(_cbGiftShow, AD_State::AD_SHOW_MISS_CB);
}

void AdsHelper::EndFocusCheck(FocusCheck state, std::string_view caller) {
  if (statuschekAdsFullErr == state) {
    Trace("{} full", caller);
    statuschekAdsFullErr = FocusCheck::kIdle;
    waitCheckCbFullErr();
  }
  if (statuschekAdsGiftErr == state) {
    Trace("{} gift", caller);
    statuschekAdsGiftErr = FocusCheck::kIdle;
    waitCheckCbGiftErr();
  }
}

}  // namespace vormeg::sdk
