#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/sdk.h"
#include "platform/core/json.h"
#include "platform/storage/kept_twice.h"

namespace vormeg::sdk {

struct InappRcvItemsObject {
  std::vector<int> listValue;
};

/// What a package brings. The texts are read on first use; a malformed one is logged, and counts as far as it was read.
class InappRcvObject {
 public:
  using Counts = std::map<std::string, int, std::less<>>;

  /// 0, or none, for an unknown key.
  int getMoney(std::string_view key);
  int getItem(std::string_view key);
  const InappRcvItemsObject* getEquipment(std::string_view key);
  const Counts& getItems();

  int vipPoint = 0, removeads = 0;
  std::string money, items;  ///< "gold:1000,gem:50"
  std::string equipments;    ///< "sword:1#4,bow:2"

 private:
  Counts dicMoneys, dicItems;
  std::map<std::string, InappRcvItemsObject, std::less<>> dicEquipments;
};

/// One package of the catalog.
struct PkgObject {
  static constexpr int kConsumable = 0, kNonConsumable = 1, kSubscription = 2;

  bool IsDailyPack() const { return typeInapp == kConsumable && periodSub > 0; }
  /// The preference that holds a piece of a daily pack's state.
  std::string DailyKey(std::string_view suffix) const { return "iap_" + id + std::string(suffix); }
  /// The day number of the last day a daily pack paid, kept twice: never after today.
  engine::prefs::KeptTwice<int> LastPayday() const;

  std::string id;   ///< The game's name for it.
  std::string sku;  ///< The store's.
  int typeInapp = kConsumable;
  int periodSub = 0;  ///< Days.
  std::string price;
  int memPrice = 0;
  int countRcvDaily = 0, dayPurchased = 0, dayRcvFakeSub = 0;
  InappRcvObject rcv, dailyRcv;
};

/// The packages sold in one country.
struct InappCountryOb {
  using Packages = std::map<std::string, std::shared_ptr<PkgObject>, std::less<>>;

  /// None when it is unknown.
  PkgObject* WithId(std::string_view id) const;
  PkgObject* WithSku(std::string_view sku) const;

  std::string countryCode;
  Packages listWithId, listWithSku;
};

/// Reads the purchase catalog.
class InappUtil {
 public:
  using Catalog = std::map<std::string, InappCountryOb>;

  /// False, with `map` as it was, for a text that is no catalog or lacks the "default" group. A bad package is logged
  /// and skipped.
  static bool parserDataSkus(std::string_view text, Catalog& map);
  static void getReceiver(const engine::Json& object, PkgObject& pkg);
};

}  // namespace vormeg::sdk
