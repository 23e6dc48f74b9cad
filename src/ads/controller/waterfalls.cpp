/*
 * Loads full-screen and gift ads by asking one network after another until one succeeds or the
 * walk ends. A failed load calls the same method again from its callback, while a network that is
 * held back is passed over on a later frame. The full and gift walks keep their place and callback
 * in shared members; loadFull2Circle hands both its callback and its remaining steps from call to
 * call.
 */
#include "ads/ads_process_cb.h"
#include "ads/controller/common.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

constexpr std::size_t kShortestLowUnit = 4;

}  // namespace

// The configured level is the highest one held back: with levelShowAppLovin at 2, levels up to 2
// are skipped and level 3 is not. Without an alternative the network is used anyway.
bool AdsHelper::IsHeldBack(const AdsBase& adapter, int level, bool hasAlternative) const {
  return adapter.adsType == kMediationNetwork && currConfig.stateShowAppLlovin == static_cast<int>(HoldBack::kSkip) &&
         currConfig.levelShowAppLovin >= level && hasAlternative;
}

bool AdsHelper::PreloadsLowUnit(const Steps& steps, const std::string& (AdsBase::*unit)() const) const {
  // Holds answers false for an empty reference, so it has to come before the adapter is
  // dereferenced.
  return currConfig.isLoadMaxLow == 1 && steps.Holds(adsApplovinMaxLow) &&
         ((*adsApplovinMaxLow).*unit)().size() >= kShortestLowUnit;
}

void AdsHelper::NextFrame(engine::Action step) {
  AdsProcessCB::Instance().Enqueue(engine::Owned(this, std::move(step)), AdsProcessCB::kNextFrame);
}

void AdsHelper::loadFullCircle(bool isSplash, int lv) {
  AdsBase* adapter = FullSteps().Next();
  // The member is emptied before the call, so a callback that starts another load can store a new
  // one without losing it afterwards.
  if (!adapter) return engine::Call(std::exchange(_cbFullLoad, {}), AD_State::AD_LOAD_FAIL);
  level4ApplovinFull = lv;
  if (IsHeldBack(*adapter, lv, FullSteps().HasAlternative()))
    return NextFrame([this, isSplash, lv] { loadFullCircle(isSplash, lv); });
  adapter->loadFull(isSplash, engine::Owned(this, [this, isSplash, lv](AD_State state) {
                      if (state != AD_State::AD_LOAD_OK) return loadFullCircle(isSplash, lv);
                      engine::Call(std::exchange(_cbFullLoad, {}), state);
                    }));
}

void AdsHelper::loadFull2Circle(int lv, AdCallBack cb, std::size_t stepsLeft) {
  if (stepsLeft == 0 || listStepShowFull2Circle.empty()) return engine::Call(cb, AD_State::AD_LOAD_FAIL);
  AdsBase& adapter = TakeTurn(listStepShowFull2Circle, idxFull2Load);
  level4ApplovinFull = lv;
  // A skipped network costs a step just as a failed one does. Starting with 2 steps, two failures
  // lead to a call with 0, which reports AD_LOAD_FAIL.
  const auto nextStep = [this, lv, cb, stepsLeft] { loadFull2Circle(lv, cb, stepsLeft - 1); };
  if (IsHeldBack(adapter, lv, listStepShowFull2Circle.size() > 1)) return NextFrame(nextStep);
  adapter.loadFull(false, engine::Owned(this, [cb, nextStep](AD_State state) {
                     if (state != AD_State::AD_LOAD_OK) return nextStep();
                     engine::Call(cb, state);
                   }));
}

void AdsHelper::loadGiftCircle(int lv) {
  Trace("loadGiftCircle idx={}", idxGiftLoad);
  AdsBase* adapter = GiftSteps().Next();
  if (!adapter) return engine::Call(std::exchange(_cbGiftLoad, {}), AD_State::AD_LOAD_FAIL);
  level4ApplovinGift = lv;
  if (IsHeldBack(*adapter, lv, GiftSteps().HasAlternative())) return NextFrame([this, lv] { loadGiftCircle(lv); });
  adapter->loadGift(engine::Owned(this, [this, lv](AD_State state) {
    // Only these two states move the walk on. The full-screen loads instead go on after everything
    // but AD_LOAD_OK.
    if (state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT) return loadGiftCircle(lv);
    engine::Call(std::exchange(_cbGiftLoad, {}), AD_State::AD_LOAD_OK);
  }));
}

}  // namespace vormeg::sdk
