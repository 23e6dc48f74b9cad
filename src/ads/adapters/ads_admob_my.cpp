/*
 * Walks lists of ad units, in the order the configuration gives them, until one fills, for the
 * plugin's banners, interstitials and rewarded ads. OnStart builds the three lists before the base
 * class starts, and the index beside a list names the unit being tried. A load asks for that unit;
 * a failure event moves the index down and asks again, while the caller's callback stays pending.
 * The second adapter has one unit for each format and no lists.
 */
#include "ads/adapters/ads_admob_my.h"

#include <algorithm>

#include "ads/ads_helper.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<AdsAdmobMy, AdsAdmobMyLow>();

/// Moves to the next lower floor, if there is one.
bool StepDown(const std::vector<AdsECPM>& floors, std::size_t& index) {
  // Comparing index + 1 avoids size() - 1, which would wrap round on an empty list. With three
  // floors the index goes 0, 1, 2, then stays at 2 while this answers false.
  if (index + 1 >= floors.size()) return false;
  ++index;
  return true;
}

}  // namespace

void AdsAdmobMy::OnStart() {
  initBanner();
  initFull();
  initGift();
  PluginAdapter::OnStart();
}

void AdsAdmobMy::InitAds() {
  plugin().Initialize();
  isEnable = true;
}

void AdsAdmobMy::initBanner() {
  BuildFloors(listBannerEcpm, idxCurrEcpmBN, &ObjectAdsCf::stepFloorECPMBanner, bannerId);
}
void AdsAdmobMy::initFull() { BuildFloors(listFullEcpm, idxCurrEcpmFull, &ObjectAdsCf::stepFloorECPMFull, fullId); }
void AdsAdmobMy::initGift() { BuildFloors(listGiftEcpm, idxCurrEcpmGift, &ObjectAdsCf::stepFloorECPMGift, giftId); }

void AdsAdmobMy::BuildFloors(Floors& floors, std::size_t& index, std::string ObjectAdsCf::*text,
                             const std::string& defaultId) {
  // For another network id the lists stay unbuilt, which is why the tryLoad methods test for an
  // empty list before they index it.
  if (adsType != kPluginNetwork) return;
  floors.clear();
  if (advhelper) {
    for (const std::string& piece : engine::Split(advhelper->Config().*text, ";"))
      if (piece.starts_with("ca-app")) floors.push_back({piece});
  }
  // The default unit comes last, so even an empty configuration leaves one floor. A rebuild also
  // forgets which units have filled.
  floors.push_back({defaultId});
  index = 0;
}

void AdsAdmobMy::tryLoadBanner(int) {
  if (listBannerEcpm.empty()) return Answer(cbBanner, AD_State::AD_LOAD_FAIL);
  isProcessShowBN = true;
  LoadBannerUnit(listBannerEcpm[idxCurrEcpmBN].adsid);
}

void AdsAdmobMy::loadBanner(int type, AdCallBack cb) {
  cbBanner = std::move(cb);
  if (isProcessShowBN) return;
  BNTryLoad = 0;
  tryLoadBanner(type);
}

bool AdsAdmobMy::showBanner(int, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) {
  WantBanner(pos, width);
  _membnDxCenter = dxCenter;
  if (isProcessShowBN) {
    plugin().setBannerPos(static_cast<int>(pos), dxCenter);
    return false;
  }
  idxCurrEcpmBN = 0;
  // The first marked unit is the highest floor that has filled: with A, B and C and a mark on B, B
  // is shown without a new walk.
  const auto proven = std::ranges::find_if(listBannerEcpm, &AdsECPM::isLoaded);
  if (proven == listBannerEcpm.end()) {
    loadBanner(0, std::move(cb));
    return false;
  }
  ShowBannerUnit(proven->adsid);
  engine::Call(cb, AD_State::AD_SHOW);
  return true;
}

void AdsAdmobMy::OnBannerAdLoadedEvent() {
  // Outside a walk the index does not tell which unit filled, so no mark is set.
  if (std::exchange(isProcessShowBN, false)) listBannerEcpm[idxCurrEcpmBN].isLoaded = true;
  PluginAdapter::OnBannerAdLoadedEvent();
}

void AdsAdmobMy::OnBannerAdLoadFailedEvent() {
  if (!isProcessShowBN) return;
  const bool hasNext = slot().isBNShow && StepDown(listBannerEcpm, idxCurrEcpmBN);
  // A next floor that has filled before ends the walk with true. Flag and index are reset before
  // the queued step runs.
  if (hasNext && !listBannerEcpm[idxCurrEcpmBN].isLoaded) return tryLoadBanner(0);
  idxCurrEcpmBN = 0;
  isProcessShowBN = false;
  Later(0, [this, hasNext] { FinishBannerLoad(hasNext); });
}

void AdsAdmobMy::loadFull(bool isSplashAds, AdCallBack cb) {
  // The same test as in BeginFullLoad: a reset during a walk would send it back over floors that
  // have failed.
  if (!isFullLoading && !isFullLoaded) idxCurrEcpmFull = 0;
  BeginFullLoad(UsesSplash(isSplashAds), std::move(cb));
}

void AdsAdmobMy::tryLoadFull(bool isSplashAds) {
  const bool isStatic = advhelper && advhelper->isChangeToStaticAds && splashId.size() >= kShortestStaticId;
  if (UsesSplash(isSplashAds) || isStatic) return LoadFullUnit(splashId);
  if (listFullEcpm.empty()) return Answer(cbFullLoad, AD_State::AD_LOAD_FAIL);
  LoadFullUnit(listFullEcpm[idxCurrEcpmFull].adsid);
}

void AdsAdmobMy::OnInterstitialFailedEvent() {
  if (!StepDown(listFullEcpm, idxCurrEcpmFull)) return PluginAdapter::OnInterstitialFailedEvent();
  SetFullState(false, false);
  tryLoadFull(false);
}

void AdsAdmobMy::loadGift(AdCallBack cb) {
  if (!isGiftLoading && !isGiftLoaded) idxCurrEcpmGift = 0;
  BeginGiftLoad(std::move(cb));
}

void AdsAdmobMy::tryloadGift() {
  if (listGiftEcpm.empty()) return Answer(cbGiftLoad, AD_State::AD_LOAD_FAIL);
  LoadGiftUnit(listGiftEcpm[idxCurrEcpmGift].adsid);
}

void AdsAdmobMy::OnRewardedAdFailedEvent() {
  if (!StepDown(listGiftEcpm, idxCurrEcpmGift)) return PluginAdapter::OnRewardedAdFailedEvent();
  SetGiftState(false, false);
  tryloadGift();
}

bool AdsAdmobMyLow::showBanner(int, AD_BANNER_POS pos, int width, AdCallBack cb, float dxCenter) {
  if (IsUnitId(bannerId)) {
    WantBanner(pos, width);
    _membnDxCenter = dxCenter;
    loadBanner(0, std::move(cb));
  } else {
    engine::Call(cb, AD_State::AD_LOAD_FAIL);
  }
  return false;
}

void AdsAdmobMyLow::OnBannerAdLoadFailedEvent() {
  if (!slot().isBNLoading) return;
  ++BNTryLoad;
  tryLoadBanner(0);
}

void AdsAdmobMyLow::loadGift(AdCallBack cb) {
  // Refused before BeginGiftLoad, so a callback already pending is not replaced.
  if (!IsUnitId(giftId)) return engine::Call(cb, AD_State::AD_LOAD_FAIL);
  BeginGiftLoad(std::move(cb));
}

}  // namespace vormeg::sdk
