/*
 * Gives the services one place to ask about the device: its codes, its clock, links, vibration and
 * app-open ads. On waking, the first GameHelper fills its codes from the preferences and the
 * plugin and puts its clock and codes into the Seam; OnStart then requests the country and the
 * advertising identifier if they are still unknown. Those answers come back as the messages named
 * in Listen, whose handlers update the fields and queue the saving for the main thread. For the
 * first app-open ad, showAppOpenAdFirst chooses between the game's own ads and the plugin.
 */
#include "services/device/game_helper.h"

#include "foundation/scene/main_thread_dispatcher.h"
#include "foundation/seam.h"
#include "foundation/text/mutil_language.h"
#include "foundation/util/sdk_util.h"
#include "platform/draw/camera.h"
#include "platform/net/links.h"
#include "platform/net/url.h"
#include "platform/outside/device_plugin.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "services/ads_seam.h"
#include "services/analytics/fir_helper.h"
#include "services/app_config.h"
#include "services/device/game_helper_android.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"lv_show_request_idfa"}, engine::prefs::WholeNumber());
const bool kTextsDeclared =
    engine::prefs::DeclareEach({"key_ads_identify", "mem_countryCode", "mem_languageCode"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;
using plugin::Android::GameHelperAndroid;

const bool kRegistered = engine::Register<GameHelper>();
// The flag is static and outlives the helper, so it is reset with the scene; otherwise showCMP
// would stay silent afterwards.
const bool kCleared = engine::Scene::WhenCleared([] { GameHelper::isShowCMP = false; });
const engine::Setting<std::string> kStorePage{"links.storePage",
                                              "The web address of a store page, up to the app's id."};
const engine::Setting<std::string> kFanPage{"links.fanPage", "The web address of a fan page, up to the page's id."};

constexpr const char* kStoreDeepLink = "store://details?id=";
constexpr const char* kUnknown = "default";
constexpr std::int64_t kClockTolerance = 3000;
/// High enough for every rule that waits for a level.
constexpr int kAnyLevel = 99;

struct Vibration {
  int amplitude, milliseconds;
};

// Error, success and warning pass -1 as amplitude and differ just in length: 70, 60 and 50 ms.
// Vib_Min has no case of its own and takes the default, 60 for 35 ms.
Vibration VibrationOf(Type_vibreate type) {
  switch (type) {
    case Type_vibreate::Vib_Max:
      return {100, 200};
    case Type_vibreate::Vib_Error:
      return {-1, 70};
    case Type_vibreate::Vib_Success:
      return {-1, 60};
    case Type_vibreate::Vib_Waring:
      return {-1, 50};
    case Type_vibreate::Vib_Light:
      return {70, 40};
    case Type_vibreate::Vib_Medium:
      return {85, 55};
    case Type_vibreate::Vib_Heavy:
      return {100, 70};
    default:
      return {60, 35};
  }
}

/// False when the plugin failed.
bool TryPlugin(const engine::Action& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
    return false;
  }
}

// Reads the fields at the time of the call, so codes that arrive after waking are seen. Without a
// helper the codes are default-constructed.
DeviceCodes CurrentCodes() {
  const auto helper = GameHelper::Instance();
  return helper ? DeviceCodes{helper->languageCode, helper->countryCode, helper->deviceid, helper->AdsIdentify}
                : DeviceCodes();
}

// Showing the ad hides the wait screen but leaves the game frozen. Closing it or failing to show
// it lifts the freeze and passes false to the pause callback; other states change nothing.
void OnFirstAd(AD_State state) {
  const auto root = SDKManager::Instance();
  if (!root) return;
  if (state == AD_State::AD_SHOW) root->HideWait();
  if (state != AD_State::AD_CLOSE && state != AD_State::AD_SHOW_FAIL) return;
  root->UndoFreeze();
  engine::Call(root->CBPauseGame, false);
}

}  // namespace

void GameHelper::OnWake() {
  if (Instance()) return;
  FirstInstance::OnWake();
  Seam::Get().currentTimeMilisReal = CurrentTimeMilisReal;
  Seam::Get().deviceCodes = CurrentCodes;
  deviceid = engine::DevicePlugin::Get().DeviceId();
  countryCode = prefs::GetString("mem_countryCode");
  languageCode = prefs::GetString("mem_languageCode", kUnknown);
  AdsIdentify = prefs::GetString("key_ads_identify");
  // An identifier with this beginning counts as none. Clearing it makes the size test in OnStart
  // request it again.
  if (AdsIdentify.starts_with("00000000-0000")) AdsIdentify.clear();
  getLanguageCode();
  // getLanguageCode has already replaced and saved the stored code, so this fallback for an empty
  // answer stays in memory.
  if (languageCode.empty()) languageCode = kUnknown;
  MutilLanguage::Instance().initRes();
}

void GameHelper::OnStart() {
  if (Instance() != this) return;
  // Works with the country remembered from an earlier run, if there is one. HandleGetCountryCode
  // repeats the call once a fresh code arrives.
  if (AdsSeam::current) AdsSeam::current->configWithRegion();
  if (countryCode.empty() || countryCode == kUnknown) getCountryCode();
  if (AdsIdentify.size() <= 1) getAdsIdentify();
}

void GameHelper::Listen(engine::Messages& messages) {
  messages("HandleGetCountryCode", [this](const std::string& code) { HandleGetCountryCode(code); });
  messages("HandleGetAdsIdentify", [this](const std::string& identifier) { HandleGetAdsIdentify(identifier); });
}

void GameHelper::HandleGetCountryCode(const std::string& code) {
  countryCode = engine::ToLower(code);
  // The field changes at once, while the rest waits for the main thread. The task reads the member
  // when it runs, so after two quick messages both tasks save the later code.
  MainThreadDispatcher::Instance().Enqueue(engine::Owned(this, [this] {
    engine::LogInfo("vormsdk: countryCode={}", countryCode);
    prefs::SetString("mem_countryCode", countryCode);
    if (const auto analytics = FIRhelper::Instance()) analytics->checkcounty();
    if (AdsSeam::current) AdsSeam::current->configWithRegion();
  }));
}

void GameHelper::HandleGetAdsIdentify(const std::string& identifier) {
  AdsIdentify = identifier;
  engine::LogInfo("vormsdk: AdsIdentify={}", identifier);
  // Captures a copy of the text instead of the helper, so the task does not depend on the helper's
  // lifetime.
  MainThreadDispatcher::Instance().Enqueue([identifier] { prefs::SetString("key_ads_identify", identifier); });
}

// The bridge's return value is dropped. The field is updated by HandleGetCountryCode.
void GameHelper::getCountryCode() { GameHelperAndroid::getCountryCode(false); }

void GameHelper::getAdsIdentify() {
  engine::LogInfo("vormsdk: call getAdsIdentify");
  GameHelperAndroid::getAdsIdentify();
}

void GameHelper::getLanguageCode() {
  languageCode = engine::ToLower(GameHelperAndroid::getLanguageCode());
  engine::LogInfo("vormsdk: getLanguageCode={}", languageCode);
  prefs::SetString("mem_languageCode", languageCode);
}

std::int64_t GameHelper::CurrentTimeMilisReal() {
  return engine::DevicePlugin::Find() ? GameHelperAndroid::CurrentTimeMilisReal() : SdkUtil::CurrentTimeMilis();
}

void GameHelper::synchronizeTime(std::int64_t ms) {
  const std::int64_t device = SdkUtil::CurrentTimeMilis();
  // With the device at 10,000 ms, a given time of 12,500 is 2,500 away and the device's own time
  // is set; 14,000 is 4,000 away and is set as given. A difference of exactly 3,000 still keeps
  // the device's time.
  GameHelperAndroid::synchronizeTime(std::abs(device - ms) <= kClockTolerance ? device : ms);
}

void GameHelper::gotoLink(const std::string& url) { engine::OpenLink(url); }

void GameHelper::gotoStore(const std::string& idapp) {
  // Escaping keeps an id that contains characters such as "&" within the one query value.
  engine::DevicePlugin::Get().OpenStorePage(kStoreDeepLink + engine::UrlEscape(idapp));
}

void GameHelper::openFanpage(const std::string& pageid) {
  if (!kFanPage.Get().empty()) gotoLink(kFanPage.Get() + engine::UrlEscape(pageid));
}

std::string GameHelper::getlinkStore() { return kStoreDeepLink + engine::UrlEscape(AppConfig::appid); }
std::string GameHelper::getlinkHttpStore() {
  return kStorePage.Get().empty() ? "" : kStorePage.Get() + AppConfig::appid;
}
bool GameHelper::appReview() { return TryPlugin(GameHelperAndroid::appReview); }

void GameHelper::Vibrate(Type_vibreate type) {
  // A missing setting reads as 1, so vibration is on until 0 is stored.
  if (engine::prefs::GetInt("key_config_vibrate", 1) == 0) return;
  TryPlugin([kind = VibrationOf(type)] { GameHelperAndroid::Vibrate(kind.amplitude, kind.milliseconds); });
}

void GameHelper::switchFlash(bool isOn) { GameHelperAndroid::switchFlash(isOn); }
void GameHelper::ScreenInfo() { GameHelperAndroid::ScreenInfo(); }
int GameHelper::getFreeMem() { return GameHelperAndroid::getFreeMem(); }
float GameHelper::getScreenWidth() { return engine::ScreenSize().x; }

void GameHelper::pushNotify(int when, const std::string& title, const std::string& msg) {
  engine::LogInfo("vormsdk: pushNotify when={}, title={}, msg={}", when, title, msg);
}

void GameHelper::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                 const std::string& aid) {
  GameHelperAndroid::configAppOpenAd(typeShow, showAtOpen, isShowFirst, deltaTimeShow, aid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) { GameHelperAndroid::setRemoveAds4OpenAds(isRemove); }
void GameHelper::setAllowShowOpenAd(bool isAllow) { GameHelperAndroid::setAllowShowOpen(isAllow); }
bool GameHelper::isOpenAdLoaded() { return GameHelperAndroid::isOpenAdLoaded(); }

void GameHelper::setFlagAdShowing() const {
  // Without an ad layer the plugin is allowed whatever isAlowShowOpen says. With one, no ad may be
  // showing and isAlowShowOpen must be true.
  setAllowShowOpenAd(!AdsSeam::current || (!AdsSeam::current->IsAdShowing() && isAlowShowOpen));
}

void GameHelper::loadAppOpenAdFull4First() {
  AdsSeam* ads = AdsSeam::current;
  if (ads && ads->isShowOpenAds(true) >= 1 && prefs::GetInt("cf_open_ad_type") != OpenAdType::kPlugin)
    ads->loadFull4ThisTurn(true, kAnyLevel, false, {});
}

bool GameHelper::showAppOpenAdFirst() {
  engine::LogInfo("vormsdk: showAppOpenAdFirst isAlowShowOpen={}", isAlowShowOpen);
  AdsSeam* ads = AdsSeam::current;
  // A false isAlowShowOpen blocks a single call: the refused call sets it back to true, so the
  // next one may show an ad.
  if (!isAlowShowOpen || !ads || ads->isShowOpenAds(true) < 1) {
    isAlowShowOpen = true;
    return false;
  }
  const int type = prefs::GetInt("cf_open_ad_type");
  // Types 0, 2 and 4 go straight to the plugin. The others try the open ad first and the
  // interstitial second; if both refuse, type 3 goes on to the plugin, while a type such as 1 ends
  // with false.
  if (!OpenAdType::IsPlugins(type)) {
    if (ads->showOpenAd(OnFirstAd)) return true;
    if (ads->showFull(true, kAnyLevel, false, true, "OpenAds_first", false, false, OnFirstAd)) return true;
    if (type != OpenAdType::kInterstitialElsePlugin) return false;
  }
  GameHelperAndroid::showAppOpenAd(true);
  return false;
}

void GameHelper::showCMP() {
  // The flag is set before the plugin is called, so a repeated call does nothing even if the first
  // one failed.
  if (!std::exchange(isShowCMP, true)) GameHelperAndroid::showCMP(false);
}

// The answer is false whatever level is stored; the level is read for the log.
bool GameHelper::isRequestIDFA() {
  engine::LogInfo("vormsdk: requestIDFA lvshowrequest={}", prefs::GetInt("lv_show_request_idfa"));
  return false;
}

void GameHelper::requestIDFA() { prefs::SetInt("lv_show_request_idfa", -1); }

}  // namespace vormeg::sdk
