/*
 * Lets a second interstitial follow one that has just ended, from a list of its own. OnFullResult
 * calls showFull2; if that returns true, the end of the first ad is withheld and OnFull2Result
 * sends the end of the second to the same _cbFullShow. The gap and the opportunity counter are
 * separate from those of the first ad, while the daily cap is shared.
 */
#include "ads/controller/common.h"
#include "platform/net/web.h"

namespace vormeg::sdk {

using namespace controller;

bool AdsHelper::showFull2(int level, const std::string& showWhere, bool isShowOnPlaying, bool ischecknumover) {
  if (IsSwitchedOff(kFull) || isRemoveAdsInterval()) {
    Trace("showFull2 is removed ads");
    return false;
  }
  if (isShowOnPlaying) return false;
  const int verdict = checkShowFull2(level);
  if (verdict == kTooSoon) loadFull2(level);
  if (verdict != kShowNow) return false;
  // Reached only when the ad is otherwise allowed, so refused attempts do not count. With
  // full2Numover 2 the first attempt stops here and the second goes on; the count returns to 0
  // once an ad starts.
  if (ischecknumover && ++deltaloverCountFull2 < currConfig.full2Numover) return false;

  FIRhelper::logEvent("show_ads_full_call");
  FIRhelper::logEvent("show_ads_full2_call");
  if (showFull2Circle(showWhere)) return true;
  if (!engine::web::IsReachable()) FIRhelper::logEvent("show_ads_full_fail_not_con");
  loadFull2(levelCurr4Full);
  return false;
}

int AdsHelper::checkShowFull2(int level) const {
  if (level < currConfig.full2LevelStart) return kNotAllowed;
  if (countFullShowOfDay <= 0) return kDailyCap;
  return Now() - tFull2Show < currConfig.full2Deltatime ? kTooSoon : kShowNow;
}

bool AdsHelper::isFull24Show(bool isExcluse) const { return HoldsFull(listStepShowFull2Circle, false, isExcluse); }

bool AdsHelper::showFull2Circle(const std::string& showWhere) {
  setIsAdsShowing(false);
  const bool hasAlternative = !listStepShowFullRe.empty() || listStepShowFull2Circle.size() > 1;
  for (std::size_t step = 0; step < listStepShowFull2Circle.size(); ++step) {
    AdsBase& adapter = TakeTurn(listStepShowFull2Circle, idxFull2ShowCircle);
    if (adapter.getFullLoaded(false) > 0) {
      StartFull(adapter, {.isShowLoad = true, .showWhere = showWhere}, true);
      // Stamps the start; EndFull(true) stamps again at the close, from which the gap then counts.
      tFull2Show = Now();
      deltaloverCountFull2 = 0;
      return true;
    }
    if (!IsHeldBack(adapter, levelCurr4Full, hasAlternative)) adapter.loadFull(false, {});
  }
  return false;
}

void AdsHelper::OnFull2Result(AD_State state) {
  // States before the end are not passed on, so the caller gets a single end for the pair of ads.
  if (!IsEnd(state)) return;
  EndFull(true);
  engine::Call(_cbFullShow, state);
}

void AdsHelper::loadFull2(int level, AdCallBack cb) {
  if (IsSwitchedOff(kFull) || level <= currConfig.full2LevelStart || countFullShowOfDay <= 0)
    return engine::Call(cb, AD_State::AD_LOAD_FAIL);
  // The list must be filled first, since its size is handed to the load below.
  if (listStepShowFull2Circle.empty()) initListFull2();
  loadFull2Circle(level, std::move(cb), listStepShowFull2Circle.size());
}

}  // namespace vormeg::sdk
