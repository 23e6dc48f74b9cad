/*
 * Decides whether an interstitial may be shown now, picks the adapter that shows it and has the
 * next one loaded. A request passes the switches, the opportunity counter and checkShowFull, then
 * showFullCircle looks for an adapter that holds an ad and StartFull starts it. The adapter's
 * states return through OnFullResult, which may chain a second interstitial before the caller
 * hears of the end. The caller's callback waits in _cbFullShow meanwhile, and levelCurr4Full keeps
 * the level for the steps that follow.
 */
#include <algorithm>

#include "ads/controller/common.h"
#include "platform/net/web.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

constexpr std::int64_t kSplashGap = 5000;
constexpr std::string_view kOpenAdPlacement = "OpenAds";

bool IsListed(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

// Returns true when an ad was started. After false the callback is not kept, so the return value
// is the caller's answer.
bool AdsHelper::showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                         bool isShowLoad, bool ischecknumover, AdCallBack cb) {
  Trace("showFull issplash={}, lv={}, isExcluse={}", isSplash, level, isExcluse);
  if (IsSwitchedOff(kFull) || isRemoveAdsInterval()) {
    Trace("showFull is removed ads");
    return false;
  }
  if (IsRefusedInPlay(isShowOnPlaying)) {
    engine::LogInfo("vormsdk: showFull return when not allow show on playing");
    return false;
  }
  if (IsAnotherAdShowing("showFull")) return false;
  // Counts this opportunity and refuses until enough have passed. With 3 per ad, the counts 1 and
  // 2 are refused and 3 goes on. StartFull resets the count, so if the third finds no ad, the
  // fourth may try again at once. A splash request is not counted.
  if (!isSplash && ischecknumover && ++deltaloverCountFull < OpportunitiesPerFull(level)) return false;

  const int verdict = checkShowFull(isSplash, level);
  // kTooSoon is left out on purpose of this return: it falls through to the load below, so that an
  // ad can be ready when the gap is over.
  if (verdict == kNotAllowed || verdict == kDailyCap) return false;
  if (verdict == kShowNow) {
    FIRhelper::logEvent("show_ads_full_call");
    if (showWhere == kOpenAdPlacement) FIRhelper::logEvent("show_ads_full_open_call");
    // Must be stored before the adapter starts, since the states it reports are passed to this
    // member.
    _cbFullShow = std::move(cb);
    levelCurr4Full = level;
    if (showFullCircle({isSplash, isShowOnPlaying, isExcluse, isShowLoad, ischecknumover, showWhere})) return true;
    if (!engine::web::IsReachable()) FIRhelper::logEvent("show_ads_full_fail_not_con");
    _cbFullShow = {};
  }
  loadFull4ThisTurn(isSplash, level, ischecknumover);
  return false;
}

bool AdsHelper::checkFullWillShow(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, bool ischecknumover) {
  Trace("checkFullWillShow issplash={}, lv={}, isExcluse={}", isSplash, level, isExcluse);
  if (IsSwitchedOff(kFull)) return false;
  if (IsRefusedInPlay(isShowOnPlaying)) {
    engine::LogInfo("vormsdk: ads helper checkFullWillShow return when not allow show on playing");
    return false;
  }
  if (IsAnotherAdShowing("checkFullWillShow")) return false;
  // Adds 1 instead of incrementing, so asking does not use up an opportunity that showFull would
  // count.
  if (!isSplash && ischecknumover && deltaloverCountFull + 1 < OpportunitiesPerFull(level)) return false;
  return checkShowFull(isSplash, level) == kShowNow && isFull4Show(isSplash, true, isExcluse);
}

// A splash request skips the start limits and the daily cap and needs more than 5000 ms since the
// last ad. For other requests a gap of exactly fullDeltalTimeCurr is enough.
int AdsHelper::checkShowFull(bool isSplash, int level) const {
  const std::int64_t sinceLast = Now() - tFullShow;
  if (isSplash) return sinceLast > kSplashGap ? kShowNow : kNotAllowed;
  if (!HasReachedFullStart(level, Now() - timeOpenGame)) return kNotAllowed;
  if (countFullShowOfDay <= 0) return kDailyCap;
  Trace("checkShowFull + d:{} dt:{}", fullDeltalTimeCurr, sinceLast);
  return sinceLast < fullDeltalTimeCurr ? kTooSoon : kShowNow;
}

bool AdsHelper::HasReachedFullStart(int level, std::int64_t sinceFirstLaunch) const {
  const auto root = SDKManager::Instance();
  // Without a manager the session counts as the first.
  const int sessions = root ? root->counSessionGame : 1;
  return sessions >= currConfig.fullSessionStart && level >= currConfig.fullLevelStart &&
         sinceFirstLaunch >= currConfig.fullTimeStart;
}

// The first row that contains the level wins, with both ends included: a row from 5 to 10 still
// covers level 10, while level 11 needs a later row or the default.
int AdsHelper::OpportunitiesPerFull(int level) const {
  for (const IntervalLevelShowfull& row : currConfig.listIntervalShow)
    if (row.startlevel <= level && level <= row.endLevel) return row.deltal4Show;
  return currConfig.fullDefaultNumover;
}

void AdsHelper::setTimeShowFull() { tFullShow = Now(); }

bool AdsHelper::IsExcluded(const AdsBase& adapter, bool isSplash) const {
  const std::vector<int>& excluded = currConfig.fullExcluseShowRunning;
  if (!IsListed(excluded, adapter.adsType)) return false;
  // The mediation service is judged by the network that really served its ad.
  const bool isMediated = adapter.adsType == kMediationNetwork && adapter.getFullLoaded(isSplash) > 0;
  // A listed mediation adapter that holds an ad is excluded only if adsFullSubType is listed too.
  // With no ad loaded there is no serving network to judge, so its own type decides.
  return !isMediated || IsListed(excluded, adapter.adsFullSubType);
}

bool AdsHelper::HoldsFull(const Adapters& adapters, bool isSplash, bool isExcluse) const {
  return std::ranges::any_of(adapters, [&](const auto& adapter) {
    return adapter->getFullLoaded(isSplash) > 0 &&
           !(isExcluse && IsListed(currConfig.fullExcluseShowRunning, adapter->adsType));
  });
}

// With isAll false the retry list counts only when the circle is empty; with true it counts as
// well, as in showFullCircle.
bool AdsHelper::isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) {
  if (HoldsFull(listStepShowFullCircle, isOpenAds, isExcluse)) return true;
  return (isAll || listStepShowFullCircle.empty()) && HoldsFull(listStepShowFullRe, isOpenAds, isExcluse);
}

bool AdsHelper::showFullCircle(const FullRequest& request) {
  setIsAdsShowing(false);
  const auto showIfLoaded = [&](AdsBase& adapter) {
    if (adapter.getFullLoaded(request.isSplash) <= 0) return false;
    StartFull(adapter, request, false);
    return true;
  };
  // One round at most, each step taking the adapter whose turn it is. An excluded adapter is
  // neither shown nor loaded; one without an ad is asked to load unless it is held back.
  for (std::size_t step = 0; step < listStepShowFullCircle.size(); ++step) {
    AdsBase& adapter = TakeTurn(listStepShowFullCircle, idxFullShowCircle);
    if ((request.isShowOnPlaying || request.isExcluse) && IsExcluded(adapter, request.isSplash)) continue;
    if (showIfLoaded(adapter)) return true;
    if (!IsHeldBack(adapter, levelCurr4Full, FullSteps().HasAlternative())) adapter.loadFull(request.isSplash, {});
  }
  // The test itself starts the ad, and any_of stops at the first success, so no second adapter is
  // started. The exclusion list is not applied here.
  return std::ranges::any_of(listStepShowFullRe, [&](const auto& adapter) { return showIfLoaded(*adapter); });
}

void AdsHelper::StartFull(AdsBase& adapter, const FullRequest& request, bool isFull2) {
  subCountShowFull();
  // The lambda copies the request, because the reference points to a temporary of the caller that
  // is gone when later states arrive.
  adapter.showFull(request.isSplash, engine::Owned(this, [this, request, isFull2](AD_State state) {
                     isFull2 ? OnFull2Result(state) : OnFullResult(state, request);
                   }));
  isShowFulled = true;
  BeginFullScreen(kFull);
  deltaloverCountFull = 0;
  if (const auto root = SDKManager::Instance(); root && request.isShowLoad) root->showWait4ShowFull();

  FIRhelper::logEvent("show_ads_full");
  if (isFull2) FIRhelper::logEvent("show_ads_full2");
  if (request.showWhere == kOpenAdPlacement) FIRhelper::logEvent("show_ads_full_open");
  FIRhelper::logEvent(fmt::format("show_ads_full_{}", adapter.adsType));
  FIRhelper::logEvent("show_ads_total");
  logCountTotal();
  CountFull(request.showWhere);
}

void AdsHelper::OnFullResult(AD_State state, const FullRequest& request) {
  if (IsEnd(state)) {
    // Has to come before showFull2: run afterwards, it would lower the flag and settle the result
    // that the second ad has just set up.
    EndFull(false);
    // If a second ad starts, the end of the first is withheld here, and OnFull2Result reports the
    // end later.
    if (showFull2(levelCurr4Full, request.showWhere, request.isShowOnPlaying, request.ischecknumover)) return;
  } else if (state == AD_State::AD_SHOW) {
    HideCover();
    if (const auto root = SDKManager::Instance()) root->closeWaitShowFull();
  }
  engine::Call(_cbFullShow, state);
}

void AdsHelper::loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb) {
  _cbFullLoad = {};
  if (IsSwitchedOff(kFull)) {
    Trace("loadFull4ThisTurn is removee ads");
    return engine::Call(cb, AD_State::AD_LOAD_FAIL);
  }
  // May rebuild the interstitial lists, so it runs before they are read below.
  checkStaticAdsFull(level);
  // Loads only if the next counted request could pass the counter. With 3 opportunities per ad,
  // loading waits until 2 have been counted.
  const bool isNextDue = !ischecknumover || deltaloverCountFull + 1 >= OpportunitiesPerFull(level);
  // Loading begins when half of the time before the first interstitial has passed.
  const bool isWanted = isSplash || (isNextDue && HasReachedFullStart(level, 2 * (Now() - timeOpenGame)));
  if (!isWanted || countFullShowOfDay <= 0) return engine::Call(cb, AD_State::AD_LOAD_FAIL);

  _cbFullLoad = std::move(cb);
  const Steps steps = FullSteps();
  if (steps.IsEmpty()) initListFull();
  steps.Restart();
  if (steps.Holds(adsAdmobMy)) adsAdmobMy->loadFull(isSplash, {});
  if (isSplash && steps.Holds(adsAdmobLower)) adsAdmobLower->loadFull(true, {});
  if (PreloadsLowUnit(steps, &AdsBase::getFullId)) adsApplovinMaxLow->loadFull(isSplash, {});
  loadFullCircle(isSplash, level);
  if (level > currConfig.full2LevelStart) loadFull2(level);
}

}  // namespace vormeg::sdk
