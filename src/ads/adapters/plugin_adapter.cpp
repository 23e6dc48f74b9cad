/*
 * Drives the ad plugin and feeds its events back into the adapter's state. OnStart subscribes the
 * handlers; after that a load or show call sets flags and calls the plugin, and the outcome
 * arrives later as an event. Load events settle the flags and the pending load callback, while
 * show events go mostly to the handlers of the base class. The try counters link the two sides:
 * failures raise them through the delayed retries, and the load methods refuse once toTryLoad is
 * reached.
 */
#include "ads/adapters/plugin_adapter.h"

#include "ads/ads_helper.h"
#include "platform/text/strings.h"
#include "services/analytics/fir_helper.h"

namespace vormeg::sdk {

bool PluginAdapter::IsUnitId(std::string_view id) { return engine::Contains(id, "ca-app-pub"); }

void PluginAdapter::OnStart() {
  // The wrapper drops whatever arguments an event carries, so events with and without an error
  // text can share one handler type. Virtual handlers called through the member pointer still
  // reach the subclass's override.
  const auto on = [this](auto& event, void (PluginAdapter::*handler)()) {
    event.Subscribe(this, [this, handler](const auto&... /*error*/) { (this->*handler)(); });
  };
  on(events.onBNLoaded, &PluginAdapter::OnBannerAdLoadedEvent);
  on(events.onBNLoadFail, &PluginAdapter::OnBannerAdLoadFailedEvent);
  on(events.onInterstitialLoaded, &PluginAdapter::OnInterstitialLoadedEvent);
  on(events.onInterstitialLoadFail, &PluginAdapter::OnInterstitialFailedEvent);
  on(events.onInterstitialShowed, &PluginAdapter::OnInterstitialDisplayedEvent);
  on(events.onInterstitialFailedToShow, &PluginAdapter::onInterstitialFailedToShow);
  on(events.onInterstitialDismissed, &PluginAdapter::OnInterstitialDismissedEvent);
  on(events.onRewardLoaded, &PluginAdapter::OnRewardedAdLoadedEvent);
  on(events.onRewardLoadFail, &PluginAdapter::OnRewardedAdFailedEvent);
  on(events.onRewardFailedToShow, &PluginAdapter::OnRewardedAdFailedToDisplayEvent);
  on(events.onRewardShowed, &PluginAdapter::OnRewardedAdDisplayedEvent);
  on(events.onRewardDismissed, &PluginAdapter::OnRewardedAdDismissedEvent);
  on(events.onRewardReward, &PluginAdapter::OnRewardedAdReceivedRewardEvent);
  ReportRevenueOf(events.onBNPaid, PaidFormat::kBanner, bannerId);
  ReportRevenueOf(events.onInterstitialPaid, PaidFormat::kFull, fullId);
  ReportRevenueOf(events.onRewardPaid, PaidFormat::kGift, giftId);
}

void PluginAdapter::ReportRevenueOf(AdPluginEvents::Paid& event, PaidFormat format, const std::string& defaultId) {
  // The id is captured by reference, so a payment is logged under the unit id in force when it
  // arrives, not the one at subscription. The string must therefore outlive the subscription.
  event.Subscribe(this, [format, &defaultId](int precision, const std::string& currency, std::int64_t micros) {
    FIRhelper::logEventAdsPaidAdmob(static_cast<int>(format), defaultId, precision, currency, micros);
  });
}

void PluginAdapter::ShowBannerUnit(const std::string& id) {
  // Without a controller the banner is placed as for portrait.
  const auto orientation = advhelper ? advhelper->bnOrien : App_Open_ad_Orien::Orien_Portraid;
  slot().banner = id;
  plugin().showBanner(id, static_cast<int>(slot().posBanner), static_cast<int>(orientation), false, _membnDxCenter);
}

void PluginAdapter::LoadBannerUnit(const std::string& id) {
  slot().isBNLoading = true;
  slot().isBNloaded = false;
  ShowBannerUnit(id);
}

void PluginAdapter::OnBannerAdLoadedEvent() {
  slot().isBNloaded = true;
  slot().isBNLoading = false;
  BNTryLoad = 0;
  FinishBannerLoad(true);
}

void PluginAdapter::hideBanner(int) {
  slot().isBNShow = false;
  plugin().hideBanner();
}

void PluginAdapter::destroyBanner(int) {
  // Unlike hideBanner, this also forgets the load state, so the banner counts as neither loading
  // nor loaded. The plugin itself is only told to hide.
  slot().isBNLoading = slot().isBNloaded = false;
  slot().isBNHide = true;
  plugin().hideBanner();
}

void PluginAdapter::LoadFullUnit(const std::string& id) {
  // With a toTryLoad of 2, loads go out at FullTryLoad 0 and 1, and at 2 the request fails without
  // reaching the plugin.
  if (FullTryLoad >= toTryLoad) return Answer(cbFullLoad, AD_State::AD_LOAD_FAIL);
  // The loading flag doubles as the result of the id check: a malformed id leaves it false, and
  // the next line fails the request.
  SetFullState(IsUnitId(id), false);
  if (!isFullLoading) return Answer(cbFullLoad, AD_State::AD_LOAD_FAIL);
  plugin().loadFull(id);
}

void PluginAdapter::OnInterstitialLoadedEvent() {
  FullTryLoad = 0;
  SetFullState(false, true);
  Answer(cbFullLoad, AD_State::AD_LOAD_OK);
}

void PluginAdapter::OnInterstitialFailedEvent() {
  SetFullState(false, false);
  // The pending cbFullLoad is not answered here; it waits for the outcome of the retries.
  RetryFullLater();
}

bool PluginAdapter::showFull(bool, AdCallBack cb) {
  // Dropped first, so that a refused show leaves no earlier caller's callback behind. The new one
  // is stored before the plugin is called, so that the show's events find it.
  cbFullShow = {};
  if (!isFullLoaded) return false;
  FullTryLoad = 0;
  cbFullShow = std::move(cb);
  plugin().showFull();
  return true;
}

void PluginAdapter::clearCurrFull() {
  // The exchange makes a repeated call do nothing, and the plugin is only asked to clear an ad
  // that had loaded.
  if (std::exchange(isFullLoaded, false)) plugin().clearCurrFull();
}

void PluginAdapter::LoadGiftUnit(const std::string& id) {
  if (GiftTryLoad >= toTryLoad) return Answer(cbGiftLoad, AD_State::AD_LOAD_FAIL);
  SetGiftState(true, false);
  plugin().loadGift(id);
}

void PluginAdapter::OnRewardedAdLoadedEvent() {
  GiftTryLoad = 0;
  SetGiftState(false, true);
  Answer(cbGiftLoad, AD_State::AD_LOAD_OK);
}

void PluginAdapter::OnRewardedAdFailedEvent() {
  SetGiftState(false, false);
  RetryGiftLater();
}

bool PluginAdapter::showGift(AdCallBack cb) {
  cbGiftShow = {};
  if (!isGiftLoaded) return false;
  cbGiftShow = std::move(cb);
  plugin().showGift();
  return true;
}

void PluginAdapter::clearCurrGift() {
  if (std::exchange(isGiftLoaded, false)) plugin().clearCurrGift();
}

}  // namespace vormeg::sdk
