/*
 * Turns the remote ad tables into one settings record per country and hands unit ids to the ad
 * adapters. ReadAdsTables makes four passes, three of them over the same map of records: the first
 * rebuilds it, and the second and last amend it by country code. Apply does the copying, led by
 * tables that pair a remote key with a record field or a parser. The region table has to be read
 * first, because it clears the map and supplies the default record from which the later passes
 * build countries that it did not list.
 */
#include <algorithm>
#include <limits>

#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "services/ads_seam.h"
#include "services/analytics/fir_helper.h"
#include "services/remote_config/readers.h"
#include "services/values.h"

namespace vormeg::sdk {
namespace {

using engine::Json;
using Cf = ObjectAdsCf;

// A country that is visited before this entry exists starts from the stored settings instead of
// from a copy of it.
constexpr const char* kDefault = "default";
/// The tables give seconds where the records hold milliseconds.
constexpr int kSeconds = 1000;

// The pointer to member lets one loop in Apply fill different fields. A factor of 1 stores the
// number as the table gives it.
struct NumberSetting {
  const char* key;
  int Cf::*field;
  int factor = 1;
};

/// Kept in its field, if it has one, and then parsed, if it has a parser.
struct TextSetting {
  const char* key;
  std::string Cf::*field;
  void (Cf::*parse)(std::string_view) = nullptr;
};

// Entries marked kSeconds are scaled, so a fullDeltatime of 30 is stored as 30000. The others keep
// the table's unit, the cf_open_ad times included.
constexpr NumberSetting kRegionNumbers[] = {
    {"maskAdsStatus", &Cf::maskAdsStatus},
    {"fullTotalOfday", &Cf::fullTotalOfday},
    {"fullLevelStart", &Cf::fullLevelStart},
    {"fullSessionStart", &Cf::fullSessionStart},
    {"fullTimeStart", &Cf::fullTimeStart, kSeconds},
    {"defaultFullNumover", &Cf::fullDefaultNumover},
    {"fullLoadAdsMobStatic", &Cf::fullLoadAdsMobStatic},
    {"fullShowPlaying", &Cf::fullShowPlaying},
    {"fullDeltatime", &Cf::fullDeltatime, kSeconds},
    {"loadMaxLow", &Cf::isLoadMaxLow},
    {"giftTotalOfday", &Cf::giftTotalOfday},
    {"giftDeltatime", &Cf::giftDeltatime, kSeconds},
    {"Sdk_version_show_banner", &Cf::verShowBanner},
    {"bn_change_static", &Cf::isChangeBNStatic},
    {"cf_state_show_applovin", &Cf::stateShowAppLlovin},
    {"lv_show_apploovin", &Cf::levelShowAppLovin},
    {"cf_try_reload_applovin", &Cf::tryloadApplovin},
    {"cf_load_other_max_loaded", &Cf::loadOtherWhenLoadedApplovinButNotReady},
    {"cf_open_ad_typen", &Cf::OpenAdShowtype},
    {"cf_open_ad_showat", &Cf::OpenAdShowat},
    {"cf_open_ad_show_firstopen", &Cf::OpenAdIsShowFirstOpen},
    {"cf_open_ad_deltime", &Cf::OpenAdDelTimeOpen},
    {"cf_open_ad_level_show", &Cf::OpenadLvshow},
    {"cf_open_ad_wait_first", &Cf::OpenAdTimeWaitShowFirst},
    {"cf_type_myopenad", &Cf::typeMyopenAd},
    {"cf_lv_static_ads", &Cf::cfLvStaticAds},
};
// step_show_native has no field: its text is parsed and not kept in the record.
constexpr TextSetting kRegionTexts[] = {
    {"fullExcluseRun", &Cf::excluseFullrunning, &Cf::parSerExcluseFull},
    {"interval_showfull", &Cf::intervalnumoverfull, &Cf::parserIntervalnumoverfull},
    {"step_show_banner", &Cf::stepShowBanner, &Cf::parSerStepBN},
    {"step_show_native", nullptr, &Cf::parSerStepNative},
    {"step_show_full", &Cf::stepShowFull, &Cf::parSerStepFull},
    {"step_show_gift", &Cf::stepShowGift, &Cf::parSerStepGift},
};
constexpr NumberSetting kSecondFullNumbers[] = {
    {"full2LevelStart", &Cf::full2LevelStart},
    {"full2Deltatime", &Cf::full2Deltatime, kSeconds},
    {"full2Numover", &Cf::full2Numover},
};
constexpr TextSetting kSecondFullTexts[] = {{"step_show_full2", &Cf::stepShowFull2, &Cf::parSerStepFull2}};
// These have no parser, so their text is stored as it came.
constexpr TextSetting kFloors[] = {
    {"cf_banner", &Cf::stepFloorECPMBanner},
    {"cf_full", &Cf::stepFloorECPMFull},
    {"cf_gift", &Cf::stepFloorECPMGift},
};

// Copies the settings that are present and leaves the other fields as the record began. That is
// how a country inherits what its table entry does not mention.
void Apply(const Json& settings, std::span<const NumberSetting> numbers, std::span<const TextSetting> texts,
           Cf& record) {
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
  for (const auto& [key, field, factor] : numbers) {
    // The product is formed in 64 bits and then clamped. 3000000 seconds would be 3000000000
    // milliseconds, which an int cannot hold, so 2147483647 is stored.
    if (const Json* value = settings.Find(key))
      record.*field = static_cast<int>(std::clamp(std::int64_t{ToInt(*value)} * factor, -kLargest, kLargest));
  }
  for (const auto& [key, field, parse] : texts) {
    const Json* value = settings.Find(key);
    // Presence decides, not content: a key with an empty text still overwrites the field.
    if (value && field) record.*field = value->AsText();
    if (value && parse) (record.*parse)(value->AsText());
  }
}

// These settings belong to the whole game, not to a country, so ReadRegions applies them from the
// default entry alone. Each goes both to the running value and to the preferences.
void ApplyRevenueSettings(const Json& settings) {
  if (const Json* flag = settings.Find("is_log_admob_va2af")) {
    FIRhelper::isLogAdmobRevenueAppsFlyer = ToInt(*flag);
    engine::prefs::SetInt("is_log_admob_va2af", ToInt(*flag));
  }
  // Zero or a negative number is ignored, and the earlier value stays in both places.
  if (const Json* divide = settings.Find("ad_va_divide"); divide && ToInt(*divide) > 0) {
    FIRhelper::AdmobRevenewDivide = ToInt(*divide);
    engine::prefs::SetInt("ad_va_divide", ToInt(*divide));
  }
}

/// Visits the settings of each country that the table's member names list.
void ForEachCountry(const Json& table,
                    const std::function<void(const std::string& code, const Json& settings)>& visit) {
  // A member named "US,CA" leads to two visits with the same settings, one for each code.
  for (const auto& [codes, settings] : table.members()) {
    if (!settings.IsObject()) throw engine::JsonError("the settings of " + codes + " are no object");
    for (const std::string& code : engine::Split(codes, ",")) visit(code, settings);
  }
}

/// A new record starts as a copy of the default one, or from the stored settings while there is none.
Cf NewRecord(const AdsSeam::Regions& regions, const std::string& code) {
  Cf record(code);
  if (const auto base = regions.find(kDefault); base != regions.end()) {
    record.coppyFromOther(base->second);
  } else {
    // The default entry itself comes this way when ReadRegions has just cleared the map.
    record.loadFromPlayerPrefs();
  }
  return record;
}

void ReadRegions(AdsSeam::Regions& regions) {
  const auto table = RemoteObject("ads_region_android");
  if (!table) return;
  // Cleared only once a table has been decoded, so an absent one leaves the earlier records in
  // use. Without the clearing, a second read would find its countries already present and throw
  // below.
  regions.clear();
  ForEachCountry(*table, [&](const std::string& code, const Json& settings) {
    Cf record = NewRecord(regions, code);
    Apply(settings, kRegionNumbers, kRegionTexts, record);
    if (const Json* special = settings.Find("special_con")) record.parSerSpecial(*special);
    if (code == kDefault) ApplyRevenueSettings(settings);
    // emplace does not replace an existing record, so a code that occurs in two members, such as
    // "US,CA" and "US", ends the read with an error.
    if (!regions.emplace(code, std::move(record)).second) throw engine::JsonError(code + " is listed twice");
  });
}

// Changes records in place. A code that the region table did not list gets a new record first, so
// a floor given for such a country sits on top of the default settings.
void Amend(AdsSeam::Regions& regions, std::string_view key, std::span<const NumberSetting> numbers,
           std::span<const TextSetting> texts) {
  const auto table = RemoteObject(key);
  if (!table) return;
  ForEachCountry(*table, [&](const std::string& code, const Json& settings) {
    if (!regions.contains(code)) regions.emplace(code, NewRecord(regions, code));
    Apply(settings, numbers, texts, regions.at(code));
  });
}

// Picks the kind of ad unit by a part of the name. A name that matches none of the parts is
// ignored.
void SetUnitId(AdsSeam& ads, AdsSeam::Network network, const std::string& name, const std::string& id) {
  using enum AdsSeam::UnitKind;
  if (engine::Contains(name, "cf_banner")) return ads.SetUnitId(network, kBanner, id);
  // Open-ad ids do not go to the adapter. The one for kAdmobMy is kept in the preferences, and
  // those of the other networks are dropped.
  if (engine::Contains(name, "cf_open")) {
    if (network == AdsSeam::Network::kAdmobMy) engine::prefs::SetString("mem_df0_open_id", id);
    return;
  }
  // Has to be tested before cf_full, which is a part of this name too; the other way round, splash
  // ids would be set as kFull.
  if (engine::Contains(name, "cf_full_img")) return ads.SetUnitId(network, kSplash, id);
  if (engine::Contains(name, "cf_full")) return ads.SetUnitId(network, kFull, id);
  if (engine::Contains(name, "cf_gift")) ads.SetUnitId(network, kGift, id);
}

void ReadUnitIds(AdsSeam& ads) {
  using enum AdsSeam::Network;
  const auto table = RemoteObject("admob_defaultid_android");
  if (!table) return;
  // Pairs the table's member names with the networks. A network without a member keeps its present
  // ids.
  for (const auto& [member, network] : {std::pair{"admob", kAdmobMy}, {"applovin", kApplovinMax}, {"iron", kIron}}) {
    if (const Json* ids = table->Find(member)) {
      for (const auto& [name, id] : ids->members()) SetUnitId(ads, network, name, id.AsText());
    }
  }
}

}  // namespace

// An error in one pass passes through to the caller, so the later passes do not run and the
// changes made so far remain.
void ReadAdsTables(AdsSeam& ads) {
  ReadRegions(ads.AllRegions());
  Amend(ads.AllRegions(), "ads_region2_android", kSecondFullNumbers, kSecondFullTexts);
  ReadUnitIds(ads);
  Amend(ads.AllRegions(), "admob_floor_cpm_android", {}, kFloors);
}

}  // namespace vormeg::sdk
