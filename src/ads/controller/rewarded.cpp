/*
 * Shows rewarded ads on request and keeps them loading. Of the switches, only the format mask is
 * asked here, so a purchase that removes other ads does not stop these. showGift checks the mask,
 * a running ad, the daily cap and the gap, then showGiftCircle finds an adapter with an ad and
 * StartGift starts it. Its states come back through OnGiftResult to the callback in _cbGiftShow.
 */
#include <algorithm>

#include "ads/controller/common.h"
#include "platform/net/web.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

bool HoldsGift(const engine::Ref<AdsBase>& adapter) { return adapter->getGiftLoaded(); }

}  // namespace

// The result tells the caller why nothing was shown; kStarted is the one value after which the
// callback will receive the ad's states.
int AdsHelper::showGift(int lv, const std::string& showWhere, AdCallBack cb) {
  if (isDisableAds(kGift)) {
    Trace("showGift is dis");
    return kMaskedOff;
  }
  if (IsAnotherAdShowing("showGift")) return kAnotherAdShowing;
  levelCurr4Gift = lv;
  const int verdict = checkShowGift();
  // Too early is worth a load for the next request. At the daily cap no ad could be shown, so
  // nothing is loaded.
  if (verdict == kTooSoon) loadGift4ThisTurn(lv);
  if (verdict != kShowNow) return kRationed;

  FIRhelper::logEvent("show_ads_reward_call");
  _cbGiftShow = std::move(cb);
  if (showGiftCircle()) {
    CountGift(showWhere);
    return kStarted;
  }
  if (!engine::web::IsReachable()) FIRhelper::logEvent("show_ads_reward_fail_not_con");
  // Nothing started, so the callback is dropped and the return value alone reports it.
  _cbGiftShow = {};
  loadGift4ThisTurn(lv);
  return kNothingReady;
}

int AdsHelper::showGiftGuide(int lv, const std::string& showWhere, AdCallBack cb) {
  FIRhelper::logEvent("click_guide_ads_total");
  FIRhelper::logEvent("click_guide_ads_" + showWhere);
  const int result = showGift(lv, showWhere, std::move(cb));
  if (result == kStarted) FIRhelper::logEvent("click_guide_ads_ok");
  return result;
}

int AdsHelper::checkShowGift() const {
  if (countGiftShowOfDay <= 0) return kDailyCap;
  const std::int64_t sinceLast = Now() - tGiftShow;
  Trace("checkShowGift + d:{} dt:{}", currConfig.giftDeltatime, sinceLast);
  // A gap equal to giftDeltatime is enough: with 10,000 ms, 9,999 is too soon and 10,000 may show.
  return sinceLast < currConfig.giftDeltatime ? kTooSoon : kShowNow;
}

// The retry list counts if isAll is set or the circle is empty.
bool AdsHelper::isGift4Show(bool isAll) const {
  if (isDisableAds(kGift)) return false;
  if (std::ranges::any_of(listStepShowGiftCircle, HoldsGift)) return true;
  return (isAll || listStepShowGiftCircle.empty()) && std::ranges::any_of(listStepShowGiftRe, HoldsGift);
}

bool AdsHelper::showGiftCircle() {
  setIsAdsShowing(false);
  // Gives each position of the circle one turn at most. An adapter found empty is asked to load
  // for a later request, unless it is held back.
  for (std::size_t step = 0; step < listStepShowGiftCircle.size(); ++step) {
    AdsBase& adapter = TakeTurn(listStepShowGiftCircle, idxGiftShowCircle);
    if (adapter.getGiftLoaded()) {
      StartGift(adapter);
      return true;
    }
    if (!IsHeldBack(adapter, levelCurr4Gift, GiftSteps().HasAlternative())) adapter.loadGift({});
  }
  // Retry adapters are tried in list order, without a turn index, and those without an ad are not
  // asked to load here.
  const auto ready = std::ranges::find_if(listStepShowGiftRe, HoldsGift);
  if (ready == listStepShowGiftRe.end()) return false;
  StartGift(**ready);
  return true;
}

void AdsHelper::StartGift(AdsBase& adapter) {
  subCountShowGift();
  adapter.showGift(engine::Owned(this, [this](AD_State state) { OnGiftResult(state); }));
  BeginFullScreen(kGift);
  FIRhelper::logEvent("show_ads_reward");
  FIRhelper::logEvent(fmt::format("show_ads_reward_{}", adapter.adsType));
  FIRhelper::logEvent("show_ads_total");
  logCountTotal();
}

void AdsHelper::OnGiftResult(AD_State state) {
  // Ends the show before the callback runs, so the game may ask for the next ad from inside it.
  if (IsEnd(state)) EndGift();
  if (state == AD_State::AD_SHOW) HideCover();
  engine::Call(_cbGiftShow, state);
}

void AdsHelper::loadGift4ThisTurn(int lv, AdCallBack cb) {
  if (isDisableAds(kGift)) return Trace("loadGift4ThisTurn is dis");
  _cbGiftLoad = {};
  if (countGiftShowOfDay <= 0) return Trace("loadGift4ThisTurn over num show of day, to={}", currConfig.giftTotalOfday);

  _cbGiftLoad = std::move(cb);
  const Steps steps = GiftSteps();
  // Fills the lists before the load restarts, because the lines below look adapters up in them.
  if (steps.IsEmpty()) initListGift();
  steps.Restart();
  if (steps.Holds(adsAdmobMy)) adsAdmobMy->loadGift({});
  if (PreloadsLowUnit(steps, &AdsBase::getGiftId)) adsApplovinMaxLow->loadGift({});
  loadGiftCircle(lv);
}

}  // namespace vormeg::sdk
