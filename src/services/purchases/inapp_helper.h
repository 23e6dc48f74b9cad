#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/scene/singleton.h"
#include "platform/outside/store.h"
#include "services/purchases/catalog.h"

namespace vormeg::sdk {

class HandleSub;

/// The answer to a purchase.
struct PurchaseCallback {
  int status = 0;     ///< 1 for success.
  std::string skuid;  ///< The store's id of the product.
};

/// Sells the catalog's packages through the store. It removes ads and keeps the books of daily rewards; currencies are
/// for the buyer to grant. Every `id` and `skuid` argument is the game's package id.
class InappHelper : public FirstInstance<InappHelper>, public engine::StoreListener {
 public:
  using Buyer = std::function<void(const PurchaseCallback&)>;

  /// The reward of a subscription, or of a daily pack, is due: the package's id, and the day from 1.
  static inline engine::Event<const std::string&, int> SubCallback, FakeSubDailyCallback;

  /// True when the purchase began, and `cb` then runs once. A refusal never calls it.
  bool BuyPackage(const std::string& skuid, const std::string& where, Buyer cb);
  /// Also refuses a subscription that is running.
  bool BuySubscription(const std::string& skuid, const std::string& where, Buyer cb);
  /// Empty for an unknown id.
  std::string getPrice(const std::string& skuid) const;
  bool IsInitialized() const { return initialized; }
  static int isPurchase();
  static void RestorePurchases();

  InappRcvObject* getReceiver(const std::string& id) const;
  int getMoneyRcv(const std::string& id, const std::string& key) const;
  int getItemRcv(const std::string& id, const std::string& key) const;
  const InappRcvItemsObject* getEquipmentRcv(const std::string& id, const std::string& key) const;

  /// True for anything but a running subscription.
  bool isExpireSub(const std::string& id) const;
  int getDayReward(const std::string& id) const;
  /// The day number on which a running daily pack was bought; otherwise 0.
  int GetPurchaseDate(const std::string& id) const;
  /// Pays the daily packs, once the server's date is known.
  void checkTime4FakeSub();
  void checkFakeSub();
  static void handleSub(const std::string& id, int day) { SubCallback.Raise(id, day); }
  static void handleFakeSub(const std::string& id, int day) { FakeSubDailyCallback.Raise(id, day); }

  /// These do nothing while their address is not set.
  static void onclickPolicy();
  static void onclickTermsofuse();

  void savePrice() const;
  void getMemPrice();

  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  void ProcessPurchase(const engine::Product& product) override;
  void OnPurchaseFailed(const engine::Product& product, const std::string& reason) override;

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnStart() override;

 private:
  void LoadCatalog();
  void StartStore();
  const engine::Product* FindProduct(const std::string& sku) const;
  /// Whether the purchase that is open here is one of that product.
  bool IsOpenPurchase(const engine::Product& product) const;
  void AnswerBuyer(int status, const std::string& sku);
  void handlePurchaseSuc(const engine::Product& product);
  void handlePurchaseFaild(const engine::Product& product, const std::string& reason);
  void ReportPurchase(const engine::Product& product) const;
  void getRewardInapp(const engine::Product& product);
  void StartDailyPack(PkgObject& pkg) const;
  void OnServerTime(bool ok, std::int64_t milliseconds);

  engine::Ref<HandleSub> _handleSub;
  InappUtil::Catalog listAll;
  InappCountryOb listCurr;
  bool initialized = false;
  int countTryCheckFakeSub = 0;

  // The purchase that is open.
  int CurrStatePurchase = 0;
  std::int64_t tCurrPurchase = 0;
  std::string openSku, buyWhere;
  Buyer _callback;
  engine::DateTime mPurchaseDate;
};

}  // namespace vormeg::sdk
