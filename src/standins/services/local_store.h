#pragma once

#include <map>
#include <optional>

#include "platform/draw/sprite.h"
#include "platform/outside/store.h"
#include "standins/services/service_stand_in.h"

namespace quillmar {

/// A store that charges nothing. It asks on a sheet of its own, which holds the game, and remembers what is owned in
/// the preferences. Subscriptions do not renew.
class LocalStore : public ServiceStandIn, public engine::Store {
 public:
  /// How the store lists a product.
  struct Listing {
    std::string title;  ///< A text key.
    engine::Sprite icon;
    double price = 1;
    int days = 30;  ///< Of a subscription.

    void Describe(engine::Fields& fields) { fields("title", title)("icon", icon)("price", price)("days", days); }
  };

  void InitializeServices(const std::string& environment, std::function<void(bool ok)> done) override;
  void Initialize(std::vector<engine::ProductDefinition> definitions,
                  engine::Ref<engine::StoreListener> heard) override;
  const std::vector<engine::Product>& Products() const override { return products; }
  void InitiatePurchase(const std::string& productId) override;

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnFrame() override;

 private:
  const Listing& ListingOf(const std::string& productId) const;
  engine::Product MakeProduct(const engine::ProductDefinition& definition) const;
  void ReadReceipt(engine::Product& product) const;
  void ShowSheet(engine::Product& product);
  /// The product that the sheet asked about; none when it was not open.
  engine::Product* CloseSheet();
  void Buy();
  void Cancel();
  void Fail(const engine::Product& product, const char* reason);

  std::map<std::string, Listing> listings;
  Listing unlisted;
  engine::Ref<engine::Object> sheet;
  std::vector<engine::Product> products;
  engine::Ref<engine::StoreListener> listener;
  engine::Product* asking = nullptr;
  std::optional<engine::Hold> hold;
};

}  // namespace quillmar
