// The popups that SDKManager opens.

#include "foundation/popups/popup_no_connection_ctr.h"
#include "foundation/prefs/game_res.h"
#include "foundation/util/sdk_util.h"
#include "platform/net/web.h"
#include "platform/scene/prefab.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "services/prompts/prompts.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"cf_count_open_checkcon", "cf_lv_checkcon", "is_show_rate"},
                                                       engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_lv_showrate"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;

constexpr float kTabletScale = 0.9f;
constexpr int kLaunchesBeforeCheck = 10, kLevelOfCheck = 50;

// Only the first child shrinks, so the popup's root still fills the whole screen. The scale is set
// outright, not multiplied, so a cached popup that is shown again stays at 0.9.
engine::Object& FitTablet(engine::Object& popup) {
  if (SdkUtil::isiPad()) popup.child(0).SetLocalScale(kTabletScale);
  return popup;
}

}  // namespace

// A cached popup is made once, beside the wait overlay, so PopupShowFirstAds must be set before
// the first call. Moving it to the last sibling on each show draws it above popups that were
// opened later than its own creation.
engine::Object& SDKManager::ShowCached(engine::Ref<engine::Object>& cache, const char* path) {
  if (!cache) cache = &engine::Prefab::Load(path).Instantiate(PopupShowFirstAds->parent());
  cache->SetRect(engine::Rect::Fill());
  cache->SetAsLastSibling();
  cache->SetActive(true);
  return *cache;
}

bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
  if (engine::web::IsReachable()) return true;
  // Being offline is tolerated while both counts are below their limits. With the defaults, a
  // count of 9 at level 49 passes, but a count of 10 or level 50 is enough to open the popup.
  if (prefs::GetInt("mem_gl_count_play") < prefs::GetInt("cf_count_open_checkcon", kLaunchesBeforeCheck) &&
      GameRes::LevelCommon() < prefs::GetInt("cf_lv_checkcon", kLevelOfCheck))
    return true;
  showPopupNotConnection(title, msg);
  return false;
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
  engine::Object& popup = FitTablet(ShowCached(PopupLoseConnection, "Popup/PopupNotConnection"));
  popup.Require<GamePlugins::PopupNoConnectionCtr>().show(title, msg);
}

bool SDKManager::showRate() {
  if (prefs::GetInt("is_show_rate") == 1) return false;
  FitTablet(ShowCached(ratePopControl, "Popup/PopupRate"));
  return true;
}

bool SDKManager::isShowRate(int level) const {
  // The commas make whole numbers match: level 3 looks for ",3," and so does not match 30. The
  // outer pair lets a stored list do without its own, as "6,10" becomes ",6,10,".
  const std::string levels = prefs::GetString("mem_lv_showrate", ",6,10,30,35,40,");
  return engine::Contains("," + levels + ",", fmt::format(",{},", level));
}

void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
  // This popup lives under canvasUpdate and not beside the overlay, so it does not go through
  // ShowCached.
  if (!updateGameController)
    updateGameController = &engine::Prefab::Load("Popup/PopupUpdate").Instantiate<UpdateGameController>(canvasUpdate);
  updateGameController->showUpdate(verup, status, gameid, link, title, des);
}

void SDKManager::showNotSupportIAP() { ShowCached(PopupNotSupportIAP, "Popup/PopupNotSupportIAP"); }

void SDKManager::ShowCountryBlock() { ShowCached(countryBlock, "Popup/PopupCountryBlock"); }

}  // namespace vormeg::sdk
