/*
 * Turns the network ids of the configuration into the adapter lists from which ads are shown and
 * loaded. Banner, interstitial and rewarded ads each have a circle, whose adapters take turns, and
 * a retry list behind it; the second interstitial has a circle alone. Ids are looked up among the
 * registered adapters, so registration has to come first. checkStaticAdsFull can switch the
 * interstitial lists to a static arrangement for low levels and rebuilds them when that changes.
 */
#include <algorithm>

#include "ads/adapters/ads_admob_my.h"
#include "ads/controller/common.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

/// "6,3,_0_10" for the circle list 6, 3 and the retry list 0, 10.
std::string ListText(const Adapters& circle, const Adapters& retry = {}) {
  std::string text;
  for (const auto& adapter : circle) text += fmt::format("{},", adapter->adsType);
  for (const auto& adapter : retry) text += fmt::format("_{}", adapter->adsType);
  return text;
}

bool HasId(const Adapters& list, int id) {
  return std::ranges::any_of(list, [id](const auto& adapter) { return adapter->adsType == id; });
}

}  // namespace

// Steps is filled by position: circle, retry list, show index, load index, load count, load step.
// The three builders must keep the same order.
Steps AdsHelper::BannerSteps() {
  return {listStepShowBNCircle, listStepShowBNRe, idxBNShowCircle, idxBNLoad, countBNLoad, stepBNLoad};
}

Steps AdsHelper::FullSteps() {
  return {listStepShowFullCircle, listStepShowFullRe, idxFullShowCircle, idxFullLoad, countFullLoad, stepFullLoad};
}

Steps AdsHelper::GiftSteps() {
  return {listStepShowGiftCircle, listStepShowGiftRe, idxGiftShowCircle, idxGiftLoad, countGiftLoad, stepGiftLoad};
}

// Keeps the order and repetitions of the ids, so 6,3,6 with 3 disabled gives 6,6. If no registered
// adapter is enabled, the enabled mark is ignored and all registered ones qualify.
Adapters AdsHelper::Usable(const std::vector<int>& ids) const {
  const bool anyEnabled = std::ranges::any_of(listAds, [](const auto& entry) { return entry.second->isEnable; });
  Adapters usable;
  for (const int id : ids)
    if (const auto adapter = Registered(id); adapter && (adapter->isEnable || !anyEnabled)) usable.push_back(adapter);
  return usable;
}

// If no id is usable, falls back to the enabled adapters in order of registration. The result is
// still empty when none is enabled.
Adapters AdsHelper::UsableOrEnabled(const std::vector<int>& ids) const {
  Adapters usable = Usable(ids);
  if (!usable.empty()) return usable;
  for (const auto& [id, adapter] : listAds)
    if (adapter->isEnable) usable.push_back(adapter);
  return usable;
}

void AdsHelper::InitLists() {
  initListBN();
  initListNative();
  initListFull();
  initListFull2();
  initListGift();
}

void AdsHelper::initListBN() {
  listStepShowBNCircle = UsableOrEnabled(currConfig.bnStepShowCircle);
  listStepShowBNRe = Usable(currConfig.bnStepShowRe);
  engine::LogInfo("vormsdk: adshelper listbn={}", ListText(listStepShowBNCircle, listStepShowBNRe));
  initMyBanner();
}

void AdsHelper::initListNative() {
  listStepShowNative.clear();
  if (const auto plugin = Registered(kPluginNetwork)) listStepShowNative.push_back(plugin);
}

void AdsHelper::initListFull() {
  listStepShowFullRe = Usable(currConfig.fullStepShowRe);
  if (isChangeToStaticAds) {
    engine::LogInfo("vormsdk: ads helper add static Ads");
    // The reference is used without a test: checkStaticAdsFull requires a registered plugin before
    // it begins this mode.
    listStepShowFullCircle = {Registered(kPluginNetwork)};
    const Adapters usual = Usable(currConfig.fullStepShowCircle);
    const auto other = std::ranges::find_if(usual, [](const auto& each) { return each->adsType != kPluginNetwork; });
    // The first other network of the usual circle becomes the first fallback. A usual circle of
    // kPluginNetwork,6,3 with retry list 3 turns into the circle kPluginNetwork and the retry list
    // 6,3.
    if (other != usual.end()) listStepShowFullRe.insert(listStepShowFullRe.begin(), *other);
  } else {
    listStepShowFullCircle = UsableOrEnabled(currConfig.fullStepShowCircle);
  }
  const auto low = Registered(kPluginLowNetwork);
  // The low adapter goes to the end, so it is tried after the others, and is added only if it is
  // not listed yet and has a valid unit id.
  if (currConfig.fullLoadAdsMobStatic == 1 && low && !HasId(listStepShowFullRe, kPluginLowNetwork) &&
      PluginAdapter::IsUnitId(low->android_full_id)) {
    listStepShowFullRe.push_back(low);
  }
  engine::LogInfo("vormsdk: adshelper listfull={}", ListText(listStepShowFullCircle, listStepShowFullRe));
}

void AdsHelper::initListFull2() {
  // list refers to the member itself, so the push_back below changes the list in use. There is no
  // fallback to the enabled adapters: without usable ids the list stays empty.
  Adapters& list = listStepShowFull2Circle = Usable(currConfig.full2StepShowCircle);
  std::string text = ListText(list);
  if (const auto low = Registered(kPluginLowNetwork); low && !list.empty() && !HasId(list, kPluginLowNetwork)) {
    list.push_back(low);
    text += "_10";
  }
  engine::LogInfo("vormsdk: adshelper init ListFull2={}", text);
}

void AdsHelper::initListGift() {
  listStepShowGiftCircle = UsableOrEnabled(currConfig.giftStepShowCircle);
  listStepShowGiftRe = Usable(currConfig.giftStepShowRe);
  engine::LogInfo("vormsdk: adshelper listgift={}", ListText(listStepShowGiftCircle, listStepShowGiftRe));
}

void AdsHelper::checkStaticAdsFull(int level) {
  const auto plugin = Registered(kPluginNetwork);
  const bool mayBegin = plugin && plugin->isEnable && currConfig.fullLoadAdsMobStatic == 1 &&
                        plugin->getSplashId().size() >= AdsAdmobMy::kShortestStaticId;
  // Beginning needs all the conditions above, while staying needs only the level. With
  // cfLvStaticAds 3, level 3 may be static and level 4 ends it.
  const bool isStatic = level <= currConfig.cfLvStaticAds && (isChangeToStaticAds || mayBegin);
  // The new mode is stored before initListFull reads it, and the lists are rebuilt only on a
  // change.
  if (std::exchange(isChangeToStaticAds, isStatic) != isStatic) initListFull();
}

}  // namespace vormeg::sdk
