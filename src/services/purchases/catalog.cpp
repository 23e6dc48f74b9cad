/*
 * Turns the JSON catalog into one InappCountryOb per top-level group, of which "default" must
 * exist. Errors are contained by level: a bad package is skipped alone, while a bad group rejects
 * the whole text and leaves the caller's catalog untouched. Reading a daily pack or a remembered
 * price also takes saved values from prefs, so the result depends on the device as well as on the
 * text. The reward texts are stored as they come and parsed by the getters on first use.
 */
#include "services/purchases/catalog.h"

#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "services/device/game_helper.h"
#include "services/values.h"

namespace vormeg::sdk {
namespace {

/// Today's day number by the device's clock.
int Today() { return DayNumber(engine::DateTime::FromUnixMilliseconds(GameHelper::CurrentTimeMilisReal())); }

/// A daily pack's day of purchase and last payday: none yet, or a day since the game's release and not after
/// tomorrow, as the server that dates them may run a little ahead of the device.
bool IsPackDay(int day) {
  // Zero needs its own test, as it lies before the release day. If today is day 20000, then 20001
  // passes and 20002 does not.
  return day == 0 || (day >= DayNumber(engine::prefs::FirstReleaseDay()) && day <= Today() + 1);
}

/// The days of a daily pack, and the count of its payments.
const bool kFormsDeclared = engine::prefs::DeclareMatching(
    [](std::string_view key) { return key.starts_with("iap_"); },
    [](const std::string& key) {
      // The copy is named separately because its key does not end in "_dayrcvpur". A key ending in
      // "_dayrcv" holds the number of payments, so it is a count, as is "iap_isPurchase".
      const bool isDay = key.ends_with("_daypur") || key.ends_with("_dayrcvpur") || key.ends_with("_dayrcvpur_copy");
      if (!isDay) return engine::prefs::Count();
      return engine::prefs::Form{engine::prefs::Form::Kind::kWholeNumber,
                                 [](const engine::prefs::Value& value) { return IsPackDay(std::get<int>(value)); }};
    },
    "iap_sample");

using engine::Json;

/// Visits the entries of "key:value,key:value" until one fails.
void ForEachEntry(const std::string& text, const std::function<void(const std::string&, const std::string&)>& visit) {
  // The try surrounds the loop, so a JsonError from visit ends it: entries before the bad one have
  // been visited, those after it are not reached.
  try {
    for (const std::string& entry : engine::Split(text, ",")) {
      // An entry without exactly one colon is passed over: "gold:5,gem,key:2" visits gold and key.
      if (const auto halves = engine::Split(entry, ":"); halves.size() == 2) visit(halves[0], halves[1]);
    }
  } catch (const engine::JsonError& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
}

const InappRcvObject::Counts& Filled(InappRcvObject::Counts& cache, const std::string& text) {
  // Parses only while the cache is empty, so a text changed after the first successful reading
  // goes unnoticed. Of a repeated key the first count stays: "gold:5,gold:9" gives 5.
  if (cache.empty())
    ForEachEntry(text, [&](const std::string& key, const std::string& count) { cache.emplace(key, ToInt(count)); });
  return cache;
}

int CountOf(const InappRcvObject::Counts& counts, std::string_view key) {
  const auto found = counts.find(key);
  // An empty or unknown key gives 0, the same as a key listed with 0.
  return key.empty() || found == counts.end() ? 0 : found->second;
}

// The pointer is borrowed from the shared_ptr in the map, so it is good only as long as some
// InappCountryOb still holds the package. Keep the id or sku, not the pointer, across a reload of
// the catalog.
PkgObject* Lookup(const InappCountryOb::Packages& packages, std::string_view key) {
  const auto found = packages.find(key);
  return found == packages.end() ? nullptr : found->second.get();
}

PkgObject ReadPackage(const Json& object, int type) {
  PkgObject pkg;
  pkg.id = object["id"].AsText();
  pkg.sku = object["pkg"].AsText();
  pkg.price = object["price"].AsText();
  pkg.typeInapp = type;
  if (type != PkgObject::kNonConsumable && object.Find("period")) pkg.periodSub = ToInt(object["period"]);
  // Follows the id, sku, type and period, since IsDailyPack and DailyKey can work only with what
  // has been filled in.
  if (pkg.IsDailyPack()) {
    pkg.countRcvDaily = engine::prefs::GetInt(pkg.DailyKey("_dayrcv"));
    pkg.dayPurchased = engine::prefs::GetInt(pkg.DailyKey("_daypur"));
    pkg.dayRcvFakeSub = pkg.LastPayday().Get(0);
  }
  if (object.Find("mem_price")) pkg.memPrice = ToInt(object["mem_price"]);
  // The price saved under the sku wins; the catalog's price is the fallback when none has been
  // saved.
  if (pkg.memPrice == 1) pkg.price = engine::prefs::GetString(pkg.sku, pkg.price);
  InappUtil::getReceiver(object, pkg);
  return pkg;
}

void AddPackage(const Json& object, int type, InappCountryOb& country) {
  try {
    const auto pkg = std::make_shared<PkgObject>(ReadPackage(object, type));
    // Both keys are checked before either map is written, so the first package listed stays and
    // the two maps remain in step.
    if (country.WithId(pkg->id) || country.WithSku(pkg->sku)) throw engine::JsonError("it is listed twice");
    // Both maps share one object, so a change made through WithId is seen through WithSku.
    country.listWithId[pkg->id] = country.listWithSku[pkg->sku] = pkg;
  } catch (const engine::JsonError& error) {
    engine::LogWarning("vormsdk: IAP skips the package {}: {}", object.Dump(), error.what());
  }
}

InappCountryOb ReadCountry(const std::string& code, const Json& group) {
  if (!group.IsObject()) throw engine::JsonError("the group " + code + " is no object");
  InappCountryOb country;
  country.countryCode = code;
  // The order settles duplicates across kinds: a sku under both "sub" and "consum" stays a
  // subscription. A kind that is absent is simply skipped.
  for (const auto& [key, type] : {std::pair{"sub", PkgObject::kSubscription},
                                  {"consum", PkgObject::kConsumable},
                                  {"non_consum", PkgObject::kNonConsumable}}) {
    if (const Json* packages = group.Find(key)) {
      for (const Json& object : packages->items()) AddPackage(object, type, country);
    }
  }
  return country;
}

}  // namespace

int InappRcvObject::getMoney(std::string_view key) { return CountOf(Filled(dicMoneys, money), key); }
int InappRcvObject::getItem(std::string_view key) { return CountOf(getItems(), key); }
const InappRcvObject::Counts& InappRcvObject::getItems() { return Filled(dicItems, items); }

const InappRcvItemsObject* InappRcvObject::getEquipment(std::string_view key) {
  if (dicEquipments.empty()) {
    ForEachEntry(equipments, [this](const std::string& name, const std::string& values) {
      InappRcvItemsObject equipment;
      // "sword:1#20#3" gives sword the values 1, 20 and 3. The equipment is added only when all
      // its values have been read, so a failing one leaves no half-filled entry.
      for (const std::string& value : engine::Split(values, "#")) equipment.listValue.push_back(ToInt(value));
      dicEquipments.emplace(name, std::move(equipment));
    });
  }
  const auto found = dicEquipments.find(key);
  // The pointer leads into dicEquipments, so it must not outlive this object.
  return key.empty() || found == dicEquipments.end() ? nullptr : &found->second;
}

engine::prefs::KeptTwice<int> PkgObject::LastPayday() const {
  // The day is paid by the server's date, which may run a little ahead of the device's: a payday beyond today by the
  // device reads as damage only beside one that is not.
  return engine::prefs::WholeNumberTwice(DailyKey("_dayrcvpur"), DailyKey("_dayrcvpur_copy"), Today);
}

PkgObject* InappCountryOb::WithId(std::string_view id) const { return Lookup(listWithId, id); }
PkgObject* InappCountryOb::WithSku(std::string_view sku) const { return Lookup(listWithSku, sku); }

bool InappUtil::parserDataSkus(std::string_view text, Catalog& map) {
  try {
    const Json document = Json::Parse(text);
    if (!document.Find("default")) throw engine::JsonError("there is no default group");
    // Built aside and moved into place at the end, so a group that throws halfway leaves map as it
    // was.
    Catalog catalog;
    for (const auto& [code, group] : document.members()) catalog[code] = ReadCountry(code, group);
    map = std::move(catalog);
    return true;
  } catch (const engine::JsonError& error) {
    engine::LogWarning("vormsdk: IAP cannot read the catalog: {}", error.what());
    return false;
  }
}

// Numbers missing from the receiver keep the values pkg.rcv already has. The three texts are not
// parsed here, so a malformed entry in them shows up at the first getter call and does not cost
// the package its place in the catalog.
void InappUtil::getReceiver(const Json& object, PkgObject& pkg) {
  const Json& receiver = object["receiver"];
  if (receiver.Find("vipPoint")) pkg.rcv.vipPoint = ToInt(receiver["vipPoint"]);
  if (receiver.Find("removeads")) pkg.rcv.removeads = ToInt(receiver["removeads"]);
  pkg.rcv.money = TextOr(receiver, "money");
  pkg.rcv.items = TextOr(receiver, "items");
  pkg.rcv.equipments = TextOr(receiver, "equipments");
}

}  // namespace vormeg::sdk
