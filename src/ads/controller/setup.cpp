/*
 * Brings the controller up and keeps its configuration in force. OnWake claims the instance,
 * registers the adapters and reads the stored configuration; OnStart then builds the step lists
 * and starts the networks, after which initAds runs once and LoadFirstAds requests the first ads.
 * Later, configWithRegion can replace currConfig, and checkSpecialCon can swap its steps for those
 * of a special row. The lists are built from these steps, so InitLists has to follow a change of
 * them.
 */
#include "ads/adapters/ads_admob_my.h"
#include "ads/controller/common.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {

using namespace controller;

namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"mem_topen_game"}, engine::prefs::WholeNumber());

const bool kRegistered = engine::Register<AdsHelper>();

constexpr int kFbNetwork = 1, kUnityNetwork = 2, kIronNetwork = 3, kMopbNetwork = 7;
constexpr float kTrackingAnswerSeconds = 10, kBannerReadySeconds = 7, kFirstLoadSeconds = 1.1f, kIosInitSeconds = 0.5f;
constexpr int kOpenAdsOff = -1;
constexpr const char* kDefaultRegion = "default";

// Stored in seconds to fit an int preference, with -1 meaning not stored yet. The first run
// returns the exact time, later runs the whole second: 1,999 ms come back as 1,000.
std::int64_t FirstLaunchTime() {
  constexpr std::string_view kKey = "mem_topen_game";
  if (const int seconds = engine::prefs::GetInt(kKey, -1); seconds != -1) return seconds * kMillisecondsPerSecond;
  engine::prefs::SetInt(kKey, static_cast<int>(Now() / kMillisecondsPerSecond));
  return Now();
}

// Measures sessions for type 0 and play time for other types. The end of a row is excluded: from 5
// to 10 covers 5 but not 10, so adjoining rows do not overlap. The pointer leads into config's own
// list and holds only while that list is unchanged. Null means no manager or no matching row.
const SpecialConditionShow* SpecialRowInForce(const ObjectAdsCf& config) {
  const auto root = SDKManager::Instance();
  if (!root) return nullptr;
  const int measure = config.specialType == 0 ? root->counSessionGame : root->totalTimePlayGame;
  for (const SpecialConditionShow& row : config.listSpecialShow)
    if (row.startCon <= measure && measure < row.endCon) return &row;
  return nullptr;
}

}  // namespace

void AdsHelper::Describe(engine::Fields& fields) {
  fields.Optional("adsAdmob", adsAdmob).Optional("adsAdmobMy", adsAdmobMy);
  fields.Optional("adsAdmobLower", adsAdmobLower).Optional("adsAdmobMyLower", adsAdmobMyLower);
  fields.Optional("adsFb", adsFb).Optional("adsUnity", adsUnity).Optional("adsIron", adsIron);
  fields.Optional("adsApplovinMax", adsApplovinMax).Optional("adsApplovinMaxLow", adsApplovinMaxLow);
  fields.Optional("adsMopb", adsMopb).Optional("ImgBgBanner", ImgBgBanner).Optional("bgFullGift", bgFullGift);
  fields("OpenAdIdAndroid", OpenAdIdAndroid)("OpenAdIdiOS", OpenAdIdiOS);
  fields("AdmobAppID4Android", AdmobAppID4Android)("AdmobAppID4iOS", AdmobAppID4iOS);
  fields("iSCommentAndroidSupport", iSCommentAndroidSupport)("gradleVersion", gradleVersion);
  fields("AdsVersion", AdsVersion)("AdsIdentifierVersion", AdsIdentifierVersion);
  fields("LowPoint4LogVipAds", LowPoint4LogVipAds)("StepPoint4LogVipAds", StepPoint4LogVipAds);
  fields("isFullLoadStart", isFullLoadStart)("isFullLoadWhenClose", isFullLoadWhenClose);
  fields("isGiftLoadStart", isGiftLoadStart)("isGiftLoadWhenClose", isGiftLoadWhenClose);
}

void AdsHelper::OnWake() {
  // A second object stops here, so the first keeps its state and stays the instance.
  if (instance) return;
  instance = this;
  current = instance;
  RegisterAdapters();
  currConfig.loadFromPlayerPrefs();
  // emplace leaves an entry that already exists for this country as it is.
  adsConfigAllRegion.emplace(currConfig.countrycode, currConfig);
  setIsAdsShowing(false);
  timeOpenGame = FirstLaunchTime();
  LoadCounters();
  if (isRemoveAds()) GameHelper::setRemoveAds4OpenAds(1);
}

void AdsHelper::OnStart() {
  if (instance.get() != this) return;
  LoadCounters();
  // Works on the counters just loaded, so it must follow LoadCounters.
  ResetCountersOnNewDay();
  // Settles which steps apply before InitLists turns them into adapters.
  checkSpecialCon(true);
  InitLists();
  StartNetworks();
  // Runs by the clock, 7 seconds after the start, and does not wait for a network to report.
  CallLater(
      "onAdsInitSuc", kBannerReadySeconds, [this] { onAdsInitSuc(); }, engine::Clock::kReal);
  CheckRemoveInterval();
}

void AdsHelper::RegisterAdapters() {
  const auto add = [this](int id, const engine::Ref<AdsBase>& adapter) {
    // Absent adapters are left out, so loops over listAds can use each entry without a null test.
    if (adapter) listAds.emplace_back(id, adapter);
  };
  // The plugin adapters depend on two references: adsAdmob decides whether adsAdmobMy is entered,
  // and adsAdmobLower does so for adsAdmobMyLower.
  if (adsAdmob) add(kPluginNetwork, adsAdmobMy);
  if (adsAdmobLower) add(kPluginLowNetwork, adsAdmobMyLower);
  add(kFbNetwork, adsFb);
  add(kUnityNetwork, adsUnity);
  add(kIronNetwork, adsIron);
  add(kMediationNetwork, adsApplovinMax);
  add(kMediationLowNetwork, adsApplovinMaxLow);
  add(kMopbNetwork, adsMopb);
}

// Returns an empty reference for an id that was not registered; callers have to test it.
engine::Ref<AdsBase> AdsHelper::Registered(int id) const {
  for (const auto& [key, adapter] : listAds)
    if (key == id) return adapter;
  return {};
}

void AdsHelper::StartNetworks() {
  if (!GameHelper::isRequestIDFA()) return initAds();
  GameHelper::requestIDFA();
  // The networks start 10 seconds after the question, whether or not it was answered. If initAds
  // was called earlier, its own guard turns this call away.
  CallLater(
      "initAds", kTrackingAnswerSeconds, [this] { initAds(); }, engine::Clock::kReal);
}

engine::Routine AdsHelper::waitIosInitAds() {
  co_await engine::RealSeconds(kIosInitSeconds);
  StartNetworks();
}

void AdsHelper::initAds() {
  if (std::exchange(isinitCall, true)) return engine::LogInfo("vormsdk: adshelper re call init ads");
  engine::LogInfo("vormsdk: adshelper init ads");
  for (const auto& [id, adapter] : listAds) adapter->InitAds();
  StartRoutine(LoadFirstAds());
}

engine::Routine AdsHelper::LoadFirstAds() {
  if (isShowOpenAds(true) > 0) GameHelper::loadAppOpenAdFull4First();
  co_await engine::RealSeconds(kFirstLoadSeconds);
  loadOpenAd();
  // The last argument switches the opportunity counter off, so it cannot hold back the first load;
  // the session and time limits still apply.
  if (isFullLoadStart) loadFull4ThisTurn(false, kAnyLevel, false);
  if (isGiftLoadStart) loadGift4ThisTurn(kAnyLevel);
}

void AdsHelper::configWithRegion() {
  const auto device = GameHelper::Instance();
  const std::string country = device ? device->countryCode : std::string();
  engine::LogInfo("vormsdk: ads helper cf ads={}", country);
  auto region = adsConfigAllRegion.find(country);
  if (region == adsConfigAllRegion.end()) {
    engine::LogInfo("vormsdk: ads helper cf2 ads=default");
    region = adsConfigAllRegion.find(kDefaultRegion);
  }
  // Without an entry for the country or a default, the configuration already in use stays.
  if (region != adsConfigAllRegion.end()) currConfig = region->second;
  currConfig.saveAllConfig();
  // The configuration may be new, so the remembered row is forgotten and its steps are applied
  // again even if the range is the same.
  checkSpecialCon(true);
  InitLists();
  initECPMFloorAdMobMy();
  if (currConfig.OpenAdShowat == kOpenAdsOff) return;
  GameHelper::configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat, currConfig.OpenAdIsShowFirstOpen,
                              currConfig.OpenAdDelTimeOpen, OpenAdId());
  if (isDisableAds(kBanner)) hideBanner(0);
}

void AdsHelper::initECPMFloorAdMobMy() {
  // Gives null both for an absent adapter and for one of another class.
  auto* plugin = dynamic_cast<AdsAdmobMy*>(adsAdmobMy.get());
  if (!plugin) return;
  plugin->initBanner();
  plugin->initFull();
  plugin->initGift();
}

void AdsHelper::checkChangeSpecialCon() {
  if (checkSpecialCon(false)) InitLists();
}

void AdsHelper::reinit() {
  // An exception while rebuilding is logged and goes no further, so the caller carries on.
  try {
    checkSpecialCon(false);
    InitLists();
  } catch (const std::exception& error) {
    Trace("reinit ex={}", error.what());
  }
}

// Returns true when the steps in currConfig were changed and the lists have to be rebuilt.
bool AdsHelper::checkSpecialCon(bool isForceNew) {
  // No row can match a range from 0 to 0, so the next matching row is sure to look new.
  if (isForceNew) specialStartCurr = specialEndCurr = 0;
  const bool wasApplied = std::exchange(isApplySpec, false);
  specialTypeCurr = currConfig.specialType;
  // Goes back to the common gap first; otherwise the gap of an earlier row would outlast it.
  fullDeltalTimeCurr = currConfig.fullDeltatime;
  const SpecialConditionShow* row = SpecialRowInForce(currConfig);
  const bool listsChanged = row && ApplySpecialRow(*row);

  if (wasApplied && !isApplySpec) {
    engine::LogInfo("vormsdk: ads change to common cf from spec type={}", specialTypeCurr);
    // Parses the common steps again, because the special row had replaced them in currConfig.
    currConfig.parSerStepFull(currConfig.stepShowFull);
    currConfig.parSerStepGift(currConfig.stepShowGift);
    return true;
  }
  if (!wasApplied && isApplySpec) {
    engine::LogInfo("vormsdk: ads change to spec cf from common type={}", specialTypeCurr);
  } else {
    engine::LogInfo("vormsdk: ads change spec logic isApplySpec={}, type={}", isApplySpec, specialTypeCurr);
  }
  return listsChanged;
}

bool AdsHelper::ApplySpecialRow(const SpecialConditionShow& row) {
  // A row is recognised by its two limits alone.
  const bool isNew = row.startCon != specialStartCurr || row.endCon != specialEndCurr;
  specialStartCurr = row.startCon;
  specialEndCurr = row.endCon;
  // Applied on every call, since checkSpecialCon has just reset the gap. A value of 1 or less
  // keeps the common gap.
  if (row.deltal4Show > 1) fullDeltalTimeCurr = row.deltal4Show;
  isApplySpec = row.HasStepFull() || row.HasStepGift();
  // The steps of a known row were parsed when it came into force, so the lists need no rebuilding.
  if (!isNew) return false;
  if (row.HasStepFull()) currConfig.parSerStepFull(row.stepFull);
  if (row.HasStepGift()) currConfig.parSerStepGift(row.stepGift);
  return isApplySpec;
}

void AdsHelper::SetUnitId(Network network, UnitKind kind, const std::string& id) {
  // A network other than the two named here falls to adsApplovinMax. An id for an absent adapter
  // is dropped.
  const auto& adapter = network == Network::kAdmobMy ? adsAdmobMy
                        : network == Network::kIron  ? adsIron
                                                     : adsApplovinMax;
  if (!adapter) return;
  switch (kind) {
    case UnitKind::kBanner:
      return adapter->setBannerId(id);
    case UnitKind::kSplash:
      return adapter->setSplashId(id);
    case UnitKind::kFull:
      return adapter->setFullId(id);
    case UnitKind::kGift:
      return adapter->setGiftId(id);
  }
}

void AdsHelper::clearCurrAds() {
  for (const auto& [id, adapter] : listAds) {
    adapter->clearCurrFull();
    adapter->clearCurrGift();
  }
}

}  // namespace vormeg::sdk
