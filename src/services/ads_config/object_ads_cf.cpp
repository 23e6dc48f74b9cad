/*
 * Carries the ad settings between an ObjectAdsCf, the preferences and other configs. Two tables
 * tie fields to their keys, fallbacks and save groups, and loading, saving and copying walk them;
 * a few fields that need a conversion or a special fallback are handled beside the tables. Step
 * and interval settings are kept as texts, from which ParseTexts builds the lists. It must run
 * after the numbers are set, because the banner steps depend on isChangeBNStatic.
 */
#include "services/ads_config/object_ads_cf.h"

#include <algorithm>
#include <limits>

#include "foundation/text/json_decoder.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/window/device_info.h"
#include "services/ads_seam.h"
#include "services/app_config.h"

namespace vormeg::sdk {
namespace {

// These entries have no row in the tables below, whose keys kTableDeclared declares.
const bool kFormsDeclared =
    engine::prefs::DeclareEach({"cf_fullTimeStart", "cf_open_ad_type"}, engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach({"cf_fullNumover", "cf_step_native"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;
using Cf = ObjectAdsCf;

constexpr int kMillisPerSecond = 1000;
constexpr int kLowMemoryMegabytes = 1499;
constexpr int kDefaultOpenAdType = 4;
constexpr std::string_view kCircle = "cir:", kRetry = "re:";
constexpr std::string_view kOpenAdTypeKey = "cf_open_ad_type", kTimeStartKey = "cf_fullTimeStart";
constexpr std::string_view kIntervalKey = "cf_fullNumover";

/// Which of the save operations writes an entry.
enum class Group { kGeneral, kBanner, kFull, kGift };

/// A field, its preference entry and the value it loads as while the entry is absent.
template <class Field, class Default = Field>
struct Entry {
  Group group;
  // A pointer to the member lets one loop read or write the field in any config.
  Field Cf::*field;
  std::string_view key;
  // Left out of a row, it is 0 or an empty text.
  Default fallback{};
};

// One row is enough for a plain number to be declared, loaded, saved with its group and copied.
// The preference holds the field's value unchanged, so fullTimeStart, which is stored in seconds,
// cannot be a row. Nor can OpenAdShowtype, whose fallback is chosen while loading.
constexpr Entry<int> kNumbers[] = {
    {Group::kGeneral, &Cf::maskAdsStatus, "cf_mask_ads_status", 15},
    {Group::kGeneral, &Cf::OpenAdShowat, "cf_open_ad_showat", 2},
    {Group::kGeneral, &Cf::OpenAdIsShowFirstOpen, "cf_open_ad_show_firstopen", 0},
    {Group::kGeneral, &Cf::OpenAdDelTimeOpen, "cf_open_ad_deltime", 30},
    {Group::kGeneral, &Cf::OpenadLvshow, "cf_open_ad_level_show", 3},
    {Group::kGeneral, &Cf::OpenAdTimeWaitShowFirst, "cf_open_ad_wait_first", 60},
    {Group::kGeneral, &Cf::cfLvStaticAds, "cf_lv_static_ads", 0},
    {Group::kGeneral, &Cf::typeMyopenAd, "cf_type_myopenad", 0},
    {Group::kGeneral, &Cf::verShowBanner, "android_build_ver_show_bn", 0},
    {Group::kGeneral, &Cf::stateShowAppLlovin, "cf_state_show_applovin", 0},
    {Group::kGeneral, &Cf::levelShowAppLovin, "lv_show_apploovin", 10},
    {Group::kGeneral, &Cf::tryloadApplovin, "cf_try_reload_applovin", 1},
    {Group::kGeneral, &Cf::loadOtherWhenLoadedApplovinButNotReady, "cf_load_other_max_loaded", 0},
    {Group::kGeneral, &Cf::specialType, "cf_special_type", 0},
    {Group::kBanner, &Cf::isChangeBNStatic, "cf_change_bn_sta", 0},
    {Group::kFull, &Cf::fullTotalOfday, "cf_fullTotalOfday", 200},
    {Group::kFull, &Cf::fullLevelStart, "cf_fullLevelStart", 1},
    {Group::kFull, &Cf::fullSessionStart, "cf_fullSessionStart", 1},
    {Group::kFull, &Cf::full2LevelStart, "cf_full2LevelStart", 2000},
    {Group::kFull, &Cf::fullDeltatime, "cf_fullDeltatime", 30000},
    {Group::kFull, &Cf::full2Deltatime, "cf_full2Deltatime", 150000},
    {Group::kFull, &Cf::fullShowPlaying, "cf_fullShowPlaying", 0},
    {Group::kFull, &Cf::fullLoadAdsMobStatic, "cf_fullLoadAdsMobStatic", 0},
    {Group::kFull, &Cf::fullDefaultNumover, "cf_fulldefaultnumover", 1},
    {Group::kFull, &Cf::full2Numover, "cf_full2numover", 2},
    {Group::kFull, &Cf::isLoadMaxLow, "cf_load_maxlow", 0},
    {Group::kFull, &Cf::typeLoadStart, "cf_type_full_start", 1},
    {Group::kGift, &Cf::giftTotalOfday, "cf_giftTotalOfday", 200},
    {Group::kGift, &Cf::giftDeltatime, "cf_giftDeltatime", 5000},
};

// The texts as they were received, not the lists parsed from them. A row without a fallback loads
// as an empty text.
const Entry<std::string, std::string_view> kTexts[] = {
    {Group::kGeneral, &Cf::stepFloorECPMBanner, "conf_banner_floor_ecpm"},
    {Group::kGeneral, &Cf::stepFloorECPMFull, "conf_full_floor_ecpm"},
    {Group::kGeneral, &Cf::stepFloorECPMGift, "conf_gift_floor_ecpm"},
    {Group::kGeneral, &Cf::specialData, "cf_special_data"},
    {Group::kBanner, &Cf::stepShowBanner, "cf_step_banner", AppConfig::defaultStepBanner},
    {Group::kFull, &Cf::stepShowFull, "cf_step_full", AppConfig::defaultStepFull},
    {Group::kFull, &Cf::stepShowFull2, "cf_step_full2"},
    {Group::kFull, &Cf::excluseFullrunning, "cf_full_excluse_run", AppConfig::defaultExcluseFull},
    {Group::kGift, &Cf::stepShowGift, "cf_step_gift", AppConfig::defaultStepGift},
};

// Must stay below both tables: variables of one file are initialised from top to bottom, and this
// one reads the rows.
const bool kTableDeclared = [] {
  for (const auto& entry : kNumbers) engine::prefs::Declare(std::string(entry.key), engine::prefs::WholeNumber());
  for (const auto& entry : kTexts) {
    engine::prefs::Declare(std::string(entry.key), engine::prefs::AnyText());
  }
  return true;
}();

// Walks both tables but writes only the rows of one group. Entries outside the tables are up to
// the caller.
void Save(const Cf& config, Group group) {
  for (const auto& entry : kNumbers)
    if (entry.group == group) prefs::SetInt(entry.key, config.*entry.field);
  for (const auto& entry : kTexts)
    if (entry.group == group) prefs::SetString(entry.key, config.*entry.field);
}

// Pieces that are not numbers are dropped, so "0,x,10" gives 0 and 10.
std::vector<int> Ids(std::string_view text) {
  std::vector<int> ids;
  for (const std::string& piece : engine::SplitSkippingEmpty(text, ","))
    if (const auto id = engine::ParseInt(piece)) ids.push_back(*id);
  return ids;
}

// An empty text leaves the list as it was, while a text without a single number empties it.
void ParseIds(std::string_view text, std::vector<int>& ids) {
  if (!text.empty()) ids = Ids(text);
}

// "cir:1,2#re:3" makes circle 1, 2 and retry 3. The parts may come in either order; a missing part
// leaves its list alone, and of a repeated one the last counts.
void ParseSteps(std::string_view text, std::vector<int>& circle, std::vector<int>& retry) {
  for (const std::string& piece : engine::SplitSkippingEmpty(text, "#")) {
    if (piece.starts_with(kCircle)) circle = Ids(piece.substr(kCircle.size()));
    if (piece.starts_with(kRetry)) retry = Ids(piece.substr(kRetry.size()));
  }
}

int SecondsToMillis(int seconds) {
  constexpr int kMostSeconds = std::numeric_limits<int>::max() / kMillisPerSecond;
  // Limited before multiplying, because the product must fit an int: the most is 2147483 seconds,
  // which gives 2147483000.
  return std::clamp(seconds, -kMostSeconds, kMostSeconds) * kMillisPerSecond;
}

}  // namespace

void ObjectAdsCf::loadFromPlayerPrefs() {
  for (const auto& entry : kNumbers) this->*entry.field = prefs::GetInt(entry.key, entry.fallback);
  for (const auto& entry : kTexts) this->*entry.field = prefs::GetString(entry.key, entry.fallback);
  // While AdsSeam::current is set an absent entry loads as 4; otherwise the field keeps the value
  // it has.
  OpenAdShowtype = prefs::GetInt(kOpenAdTypeKey, AdsSeam::current ? kDefaultOpenAdType : OpenAdShowtype);
  fullTimeStart = SecondsToMillis(prefs::GetInt(kTimeStartKey));
  intervalnumoverfull = prefs::GetString(kIntervalKey);
  ParseTexts();
}

// The general group has no save function of its own, so it is written here, together with the open
// ad type; the other three groups follow.
void ObjectAdsCf::saveAllConfig() const {
  Save(*this, Group::kGeneral);
  prefs::SetInt(kOpenAdTypeKey, OpenAdShowtype);
  saveBNConfig();
  saveFullConfig();
  saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() const { Save(*this, Group::kBanner); }

void ObjectAdsCf::saveFullConfig() const {
  Save(*this, Group::kFull);
  // The division drops the rest: 2500 ms is saved as 2 and loads again as 2000.
  prefs::SetInt(kTimeStartKey, fullTimeStart / kMillisPerSecond);
  // Written from the parsed rows rather than from intervalnumoverfull, so rows that the parser
  // rejected are not saved.
  prefs::SetString(kIntervalKey, listIntervaltoString());
}

void ObjectAdsCf::saveGiftConfig() const { Save(*this, Group::kGift); }

void ObjectAdsCf::coppyFromOther(const ObjectAdsCf& other) {
  // These five keep this config's own values. A field named here is still loaded and saved through
  // its row.
  static constexpr int Cf::*kNotCopied[] = {&Cf::verShowBanner, &Cf::stateShowAppLlovin, &Cf::levelShowAppLovin,
                                            &Cf::tryloadApplovin, &Cf::loadOtherWhenLoadedApplovinButNotReady};
  engine::LogInfo("vormsdk: ads cf {} copied from {}", countrycode, other.countrycode);
  for (const auto& entry : kNumbers)
    if (std::ranges::count(kNotCopied, entry.field) == 0) this->*entry.field = other.*entry.field;
  for (const auto& entry : kTexts) this->*entry.field = other.*entry.field;
  OpenAdShowtype = other.OpenAdShowtype;
  fullTimeStart = other.fullTimeStart;
  intervalnumoverfull = other.intervalnumoverfull;
  // The lists are not copied but built again from the copied texts.
  ParseTexts();
}

void ObjectAdsCf::ParseTexts() {
  parSerStepBN(stepShowBanner);
  // The default is read only when both lists are still empty; a text with just "re:3" is enough to
  // keep it out. The full and gift steps follow the same rule.
  if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(AppConfig::defaultStepBanner);
  parSerStepFull(stepShowFull);
  if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(AppConfig::defaultStepFull);
  parSerStepGift(stepShowGift);
  if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(AppConfig::defaultStepGift);
  parSerStepFull2(stepShowFull2);
  // The native steps have no text field, so they come from the preferences even after a copy from
  // another config. While the entry is absent they are 0 and 10.
  parSerStepNative(prefs::GetString("cf_step_native", "0,10"));
  parSerExcluseFull(excluseFullrunning);
  parserIntervalnumoverfull(intervalnumoverfull);
  parSerSpecialStep();
}

void ObjectAdsCf::parSerStepBN(std::string_view text) {
  if (text.empty()) return;
  // On a device low on memory the given steps are replaced, the default ones included: the circle
  // becomes just 0 and the retry list stays as it is.
  ParseSteps(AdsSeam::current && changeTypeBanner() ? "cir:0" : text, bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view text) { ParseSteps(text, fullStepShowCircle, fullStepShowRe); }
void ObjectAdsCf::parSerStepGift(std::string_view text) { ParseSteps(text, giftStepShowCircle, giftStepShowRe); }
void ObjectAdsCf::parSerStepFull2(std::string_view text) { ParseIds(text, full2StepShowCircle); }
void ObjectAdsCf::parSerStepNative(std::string_view text) { ParseIds(text, nativeStepShow); }
void ObjectAdsCf::parSerExcluseFull(std::string_view text) { ParseIds(text, fullExcluseShowRunning); }

void ObjectAdsCf::parserIntervalnumoverfull(std::string_view text) {
  // Cleared first, so an empty text means no rows, unlike in ParseIds.
  listIntervalShow.clear();
  for (const std::string& piece : engine::SplitSkippingEmpty(text, ";"))
    if (const IntervalLevelShowfull row(piece); row.deltal4Show >= 0) listIntervalShow.push_back(row);
}

// Writes the form that parserIntervalnumoverfull reads, for example "1,10,2;11,20,3"; no rows give
// an empty text.
std::string ObjectAdsCf::listIntervaltoString() const {
  std::vector<std::string> rows;
  for (const auto& row : listIntervalShow)
    rows.push_back(fmt::format("{0},{1},{2}", row.startlevel, row.endLevel, row.deltal4Show));
  return engine::Join(rows, ";");
}

void ObjectAdsCf::parSerSpecial(const engine::Json& object) {
  listSpecialShow.clear();
  // An empty object clears the list but leaves specialType and specialData, so a later ParseTexts
  // fills the list from the old text again.
  if (!object.IsObject() || object.members().empty()) return;
  specialType = 0;
  engine::FromJson(object["type"], specialType);
  const engine::Json& data = object["data"];
  // By now the type has been replaced, even if there are no rows and the old specialData stays.
  if (!data.IsArray() || data.items().empty()) return;
  std::vector<std::string> rows;
  // Each row is parsed and written out again, so specialData holds what the rows understood, in an
  // array that parSerSpecialStep can read back after a load or a copy.
  for (const engine::Json& item : data.items()) rows.push_back(listSpecialShow.emplace_back(item).toJsonOb());
  specialData = "[" + engine::Join(rows, ",") + "]";
}

void ObjectAdsCf::parSerSpecialStep() {
  listSpecialShow.clear();
  const engine::Json rows = MyJson::JsonDecoder::DecodeText(specialData);
  // A text that does not decode to an array leaves the list empty.
  if (!rows.IsArray()) return;
  for (const engine::Json& row : rows.items())
    if (row.IsObject()) listSpecialShow.emplace_back(row);
}

bool ObjectAdsCf::changeTypeBanner() const {
  // While the setting is 0, the memory is neither asked for nor logged.
  if (isChangeBNStatic == 0) return false;
  const int memory = engine::device::MemoryMegabytes();
  engine::LogInfo("vormsdk: system memory={} MB", memory);
  // The limit itself counts as low: 1499 MB changes the banner, 1500 does not.
  return memory <= kLowMemoryMegabytes;
}

}  // namespace vormeg::sdk
