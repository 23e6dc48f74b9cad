#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/scene/singleton.h"
#include "platform/outside/store.h"
#include "services/purchases/catalog.h"

namespace vormeg::sdk {

/// The books of one subscription. Times are seconds since 1970 UTC.
struct SubResultOb {
  static constexpr int kInactive = 0, kBought = 1, kActive = 2;

  /// The package must outlast the record.
  explicit SubResultOb(const PkgObject& pkg);
  void loadData();
  void saveData() const;
  void checkExpire();

  std::string skuId;  ///< The package's id, not the store's.
  const PkgObject* objInapp;
  int statusSub = kInactive;
  int countRcv = 0;
  std::int64_t purchaseDate, purchaseExpire, dayDailyRcv;
  /// The count of days paid, kept when the dates of the record were lost and it started again.
  std::optional<int> paidBeforeLoss;
  /// An entry of the record did not read at load, and was mended.
  bool mended = false;
};

/// Announces each subscription's reward once a UTC day, through InappHelper::SubCallback.
class HandleSub : public FirstInstance<HandleSub> {
 public:
  /// Loads the saved records of that country's subscriptions.
  void checkStartSub(const InappCountryOb& packages);
  void checkHandSub();
  void onBuySubSuccess(const PkgObject& pkg, const engine::Product& product);
  void ReceiveSubscriptionProduct(const engine::SubscriptionInfo& details, const PkgObject& pkg);
  bool isExpired(const std::string& id) const;
  /// A subscription whose days are used up has no record to speak of, and may be bought again.
  bool hasSub(const std::string& id) const { return !isExpired(id); }

 private:
  void handleFirstSub();
  void handleDailySub();

  std::map<std::string, SubResultOb> listSubs;
};

}  // namespace vormeg::sdk
