#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/service.h"
#include "platform/text/date_time.h"

namespace engine {

enum class ProductType { kConsumable, kNonConsumable, kSubscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::kConsumable;
};

/// A subscription that the player owns, or did. Dates are UTC.
struct SubscriptionInfo {
  DateTime purchaseDate, expireDate;
  bool expired = false;
};

/// What the store knows of a product.
struct Product {
  ProductDefinition definition;
  bool availableToPurchase = false;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  /// From the receipt of its latest purchase.
  std::string transactionId;
  DateTime purchaseDate;
  std::optional<SubscriptionInfo> subscription;
};

/// Hears the store's answers, each on the main thread and in a later frame than its request.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  /// Returning tells the store that the purchase is complete.
  virtual void ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
};

/// The platform's purchase service.
class Store : public OutsideService<Store> {
 public:
  /// The platform's service layer, which must be up before the store.
  virtual void InitializeServices(const std::string& environment, std::function<void(bool ok)> done) = 0;
  virtual void Initialize(std::vector<ProductDefinition> products, Ref<StoreListener> listener) = 0;
  /// Empty until it is initialised.
  virtual const std::vector<Product>& Products() const = 0;
  /// Gets exactly one answer.
  virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace engine
