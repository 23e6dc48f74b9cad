/*
 * Carries remote settings into the preferences, the ads records and the root object, and offers
 * lookups with a fallback for single keys. FIRhelper::parserConfig leads the work and raises
 * CBGetconfig once its readers are through. The update notice takes a detour through the
 * preferences: parserUpdateGame stores it, and checkUpdate decides from the stored copy. House ads
 * and promoted games carry a number that must exceed the stored one before their list is taken.
 * getListSkuApp also works from a stored entry, which it marks when its download is in place.
 */
#include "services/remote_config/readers.h"

#include "foundation/util/sdk_util.h"
#include "foundation/web/download_util.h"
#include "platform/outside/analytics.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/text/wall_clock.h"
#include "services/ads_seam.h"
#include "services/analytics/fir_helper.h"
#include "services/app_config.h"
#include "services/device/game_helper.h"
#include "services/prompts/prompts.h"
#include "services/root/sdk_manager.h"
#include "services/values.h"

namespace vormeg::sdk {
namespace {

// The constant exists so that the declaration runs while the program's statics are initialised.
const bool kFormsDeclared =
    engine::prefs::DeclareEach({"mem_ver_myopen", "my_more_game_id_mem", "update_day_cf", "update_day_install",
                                "update_memtime_show", "update_status", "update_ver", "update_ver_show"},
                               engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach(
    {"mem_link_inapp", "update_des", "update_gameid", "update_link", "update_title"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;
using engine::Json;

// 1800 minutes are 30 hours.
constexpr int kMinutesBetweenOffers = 1800;
// Anything shorter counts as not set. The catalog length is compared with the whole entry, its
// three leading characters included.
constexpr std::size_t kShortestGameId = 4, kShortestCatalogLink = 10;
/// Stands before the address of a catalog that has been downloaded.
constexpr std::string_view kCatalogDone = "105";

std::string RemoteText(std::string_view key) { return engine::RemoteConfig::Get().Text(key); }
int RemoteInt(std::string_view key) { return static_cast<int>(engine::RemoteConfig::Get().Integer(key)); }

// Tests the text, not the number, so that a key set to 0 is copied while an absent or empty one is
// not.
void CopyInt(std::string_view key, std::string_view entry) {
  if (!RemoteText(key).empty()) prefs::SetInt(entry, RemoteInt(key));
}

void CopyText(std::string_view key, std::string_view entry) {
  if (const std::string text = RemoteText(key); !text.empty()) prefs::SetString(entry, text);
}

int IntOr0(const Json& object, std::string_view key) { return object.Find(key) ? ToInt(object[key]) : 0; }

/// Counted from the first time that this is asked.
int DaysInstalled() {
  // The first call stores today and returns 0. If day 100 was stored, day 103 gives 3. The
  // fallback of -1 marks an entry that has not been written.
  const int today = DayNumber(engine::wall_clock::LocalNow());
  if (prefs::GetInt("update_day_install", -1) < 0) prefs::SetInt("update_day_install", today);
  return today - prefs::GetInt("update_day_install");
}

int MinutesNow() { return static_cast<int>(GameHelper::CurrentTimeMilisReal() / engine::TimeSpan::kMinute); }

// Due when no offer has been shown under the running app version, or when the last one is more
// than 30 hours old. An offer shown at minute 1000 is due again from minute 2801.
bool IsOfferDue() {
  return prefs::GetInt("update_ver_show") < AppConfig::verapp ||
         MinutesNow() - prefs::GetInt("update_memtime_show") > kMinutesBetweenOffers;
}

}  // namespace

// Empty for an absent key as well as for an empty text; a text that does not decode throws instead
// of returning nothing.
std::optional<Json> RemoteObject(std::string_view key) {
  const std::string text = RemoteText(key);
  return text.empty() ? std::nullopt : std::optional(DecodeObject(text));
}

// One try block spans the readers, so a bad value in one skips those after it and the event too.
// isFetchConfig is set beforehand and stays 1 in that case.
void FIRhelper::parserConfig() {
  isFetchConfig = 1;
  try {
    if (AdsSeam* ads = AdsSeam::current) {
      ReadAdsTables(*ads);
      // Has to follow ReadAdsTables, which replaces the records that the configuration is chosen
      // from.
      ads->configWithRegion();
    }
    parserPromo();
    parserUpdateGame();
    parserOpenAds();
    parserMoregame();
    parserCfGame();
    CBGetconfig.Raise();
  } catch (const std::exception& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
}

void parserUpdateGame() {
  const auto notice = RemoteObject("cf_game_update_android");
  if (!notice) return;
  // Both numbers are converted before the first write, so a bad one leaves the stored notice
  // untouched.
  const int version = ToInt((*notice)["version"]), status = ToInt((*notice)["status"]);
  prefs::SetInt("update_day_cf", IntOr0(*notice, "day"));
  prefs::SetInt("update_ver", version);
  prefs::SetInt("update_status", status);
  prefs::SetString("update_gameid", TextOr(*notice, "gameid", AppConfig::appid));
  prefs::SetString("update_link", TextOr(*notice, "link"));
  prefs::SetString("update_title", TextOr(*notice, "title"));
  prefs::SetString("update_des", TextOr(*notice, "des"));
  FIRhelper::checkUpdate();
}

// Needs no fresh notice, since it reads only the preferences.
void FIRhelper::checkUpdate() {
  const int age = DaysInstalled();
  const int version = prefs::GetInt("update_ver", AppConfig::verapp), status = prefs::GetInt("update_status");
  const bool isOffer = status == UpdateGameController::kOffered;
  // A notice for the running version still passes; only an older one is dropped. With
  // update_day_cf at 3, nothing is shown on days 0 to 2 after the first count. Status 0 means that
  // there is nothing to show.
  if (version < AppConfig::verapp || age < prefs::GetInt("update_day_cf") || status == 0) return;
  if (isOffer && !IsOfferDue()) return;
  const std::string gameid = prefs::GetString("update_gameid", AppConfig::appid),
                    link = prefs::GetString("update_link");
  const auto root = SDKManager::Instance();
  // One usable target is enough: the notice is dropped only when both the game id and the link are
  // too short.
  if (!root || (gameid.size() < kShortestGameId && link.size() < kShortestAddress)) return;
  root->showUpdate(version, status, gameid, link, prefs::GetString("update_title"), prefs::GetString("update_des"));
  // A notice of another status keeps its stored state and is shown again at the next check. An
  // offer is set to 0 below and stays silent until parserUpdateGame stores a new status.
  if (!isOffer) return;
  prefs::SetInt("update_status", 0);
  prefs::SetInt("update_ver_show", AppConfig::verapp);
  prefs::SetInt("update_memtime_show", MinutesNow());
}

void parserOpenAds() {
  constexpr const char* kKey = "cf_my_open_ads_android";
  AdsSeam* ads = AdsSeam::current;
  const auto list = ads && ads->HasHouseAds() ? RemoteObject(kKey) : std::nullopt;
  // Only a list with a higher version than the stored one is taken, so the same list is not
  // applied again at each fetch.
  if (!list || IntOr0(*list, "ver") <= prefs::GetInt("mem_ver_myopen") || !list->Find("games")) return;
  // The entries are gathered before anything is stored. A bad one throws while the old version
  // number still stands, and the list is tried again at the next fetch.
  std::vector<AdsSeam::HouseAd> entries;
  for (const Json& game : (*list)["games"].items())
    entries.push_back({TextOr(game, "linkAds"), TextOr(game, "gameId")});
  prefs::SetString("mem_data_myopen_ad", RemoteText(kKey));
  prefs::SetInt("mem_ver_myopen", IntOr0(*list, "ver"));
  ads->SetHouseAds(entries);
  ads->loadOpenAd();
}

void parserMoregame() {
  const auto list = RemoteObject("cf_more_game_android");
  const auto root = SDKManager::Instance();
  if (!list || !root || IntOr0(*list, "id") <= prefs::GetInt("my_more_game_id_mem")) return;
  // A list without "games" therefore empties the promoted games.
  root->listMoreGame.clear();
  if (list->Find("btMore")) prefs::SetString("my_more_game_btmore_mem", TextOr(*list, "btMore"));
  if (const Json* games = list->Find("games")) {
    for (const Json& game : games->items())
      root->listMoreGame.push_back({TextOr(game, "name"), TextOr(game, "icon"), TextOr(game, "gameId"), 0,
                                    IntOr0(game, "isStatic"), TextOr(game, "playAbleAds"), TextOr(game, "linkStore")});
  }
  root->saveMoreGame();
  root->downMoreGame();
  // Stored last, so that an error further up leaves the list to be read again at the next fetch.
  prefs::SetInt("my_more_game_id_mem", IntOr0(*list, "id"));
}

void parserCfGame() {
  // The fallback of 2 lets the first remote value in. Once a value below 1 is stored, later remote
  // values are no longer copied.
  if (prefs::GetInt("lv_show_request_idfa", 2) >= 1) CopyInt("level_show_request_IDFA_iOS", "lv_show_request_idfa");
  CopyText("LvShowRate", "mem_lv_showrate");
  for (const char* key :
       {"cf_count_open_checkcon", "cf_lv_checkcon", "cf_adcanvas_enable", "cf_adcanvas_alshow", "cf_adcanvas_click"})
    CopyInt(key, key);
  CopyText("cf_url_mylog", "mem_url_log");
  CopyInt("is_unload_when_lowmem", "is_unload_when_lowmem");
  CopyInt("cf_per_post_adva", "mem_va_of_ad_postfir");
}

void FIRParserOtherConfig::parserInGameConfig() {
  // Changes the running level only; nothing is stored for the next run.
  if (!RemoteText("cf_log_level").empty()) SdkUtil::levelLog = RemoteInt("cf_log_level");
}

std::string FIRhelper::FirConfigGet(std::string_view key, std::string_view fallback) {
  const std::string text = RemoteText(key);
  return text.empty() ? std::string(fallback) : text;
}

// A text that is no number gives the fallback too, where the table readers would throw.
std::int64_t FIRhelper::FirConfigGet(std::string_view key, std::int64_t fallback) {
  return engine::ParseLong(RemoteText(key)).value_or(fallback);
}

double FIRhelper::FirConfigGet(std::string_view key, double fallback) {
  return engine::ParseDouble(RemoteText(key)).value_or(fallback);
}

// The entry is three characters followed by the address. Those characters are 105 once the catalog
// has been fetched, and the entry is then skipped.
void FIRhelper::getListSkuApp() {
  const std::string entry = prefs::GetString("mem_link_inapp");
  if (entry.size() < kShortestCatalogLink || entry.starts_with(kCatalogDone)) return;
  const std::string address = entry.substr(kCatalogDone.size());
  engine::files::CreateFolder(engine::data_folder::PathOf("files"));
  // The address is captured by value because the callback may run after this function has
  // returned.
  DownLoadUtil::downloadText(address, engine::data_folder::PathOf("files/cf_ina_ga.txt"), [address](int state) {
    // Marked only when the file is in place, so a failed download is tried again at the next call.
    if (state == DownLoadUtil::kInPlace) prefs::SetString("mem_link_inapp", std::string(kCatalogDone) + address);
  });
}

}  // namespace vormeg::sdk
