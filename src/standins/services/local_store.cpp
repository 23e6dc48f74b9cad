/*
 * Plays a store: Initialize builds the product list, InitiatePurchase opens a sheet for one
 * product, and Buy or Cancel closes it and tells the listener. The member asking points at the
 * product in question, inside the product list, and is null while no sheet is open. Ownership
 * rests on receipts in the preferences, which ReadReceipt turns back into purchase dates and
 * subscriptions.
 */
#include "standins/services/local_store.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/text/mutil_language.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/wall_clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::Product;
using engine::ProductType;

const bool kRegistered = engine::Register<LocalStore>();
const engine::Setting<std::string> kFailure{
    "store.failure", "What the store stand-in fails at.", {"nothing", "start", "purchase"}};

constexpr int kTransactionDigits = 16;

/// Holds the date on which something that is owned was bought.
constexpr std::string_view kReceiptPrefix = "standin_owned_";
/// A receipt is the date of the purchase.
const bool kFormsDeclared = engine::prefs::DeclarePrefix(
    std::string(kReceiptPrefix),
    engine::prefs::Text([](std::string_view text) { return engine::DateTime::Parse(text).has_value(); }));

std::string ReceiptKey(const Product& product) { return std::string(kReceiptPrefix) + product.definition.id; }

bool IsOwned(const Product& product) {
  // An expired subscription still has its receipt, so the key alone cannot decide. The
  // subscription must have been filled in by ReadReceipt first.
  return product.subscription ? !product.subscription->expired : engine::prefs::HasKey(ReceiptKey(product));
}

}  // namespace

void LocalStore::Describe(engine::Fields& fields) {
  fields("listings", listings)("unlisted", unlisted)("sheet", sheet);
}

void LocalStore::Listen(engine::Messages& messages) {
  messages("Buy", [this] { Buy(); })("Cancel", [this] { Cancel(); });
}

void LocalStore::InitializeServices(const std::string& /*environment*/, std::function<void(bool ok)> done) {
  Later([done] { done(true); });
}

void LocalStore::Initialize(std::vector<engine::ProductDefinition> definitions,
                            engine::Ref<engine::StoreListener> heard) {
  listener = heard;
  Later([this, definitions = std::move(definitions)] {
    if (!listener) return;
    if (kFailure.Get() == "start") return listener->OnInitializeFailed("PurchasingUnavailable");
    // The sheet must close before the list is cleared, because asking points into it and would be
    // left dangling.
    CloseSheet();
    products.clear();
    for (const auto& definition : definitions) products.push_back(MakeProduct(definition));
    listener->OnInitialized();
  });
}

// A product without a listing gets the common one, so a price and a number of days can be found
// for any id.
const LocalStore::Listing& LocalStore::ListingOf(const std::string& productId) const {
  const auto found = listings.find(productId);
  return found == listings.end() ? unlisted : found->second;
}

Product LocalStore::MakeProduct(const engine::ProductDefinition& definition) const {
  Product product;
  product.definition = definition;
  product.availableToPurchase = true;
  product.localizedPrice = ListingOf(definition.id).price;
  product.localizedPriceString = fmt::format("${:.2f}", product.localizedPrice);
  product.isoCurrencyCode = "USD";
  ReadReceipt(product);
  return product;
}

void LocalStore::ReadReceipt(Product& product) const {
  const auto bought = engine::DateTime::Parse(engine::prefs::GetString(ReceiptKey(product)));
  if (!bought) return;
  product.purchaseDate = *bought;
  if (product.definition.type != ProductType::kSubscription) return;
  // Bought on 1 January with 30 days, a subscription expires on 31 January at the same time of
  // day, and counts as expired from that very moment.
  const engine::DateTime expiry = bought->AddDays(ListingOf(product.definition.id).days);
  product.subscription = {*bought, expiry, engine::wall_clock::UtcNow() >= expiry};
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  const auto product =
      std::ranges::find_if(products, [&](const Product& each) { return each.definition.id == productId; });
  // An unknown id still gets a product made for it, so that the listener can be told which one
  // failed.
  if (product == products.end()) return Fail(MakeProduct({productId}), "ProductUnavailable");
  if (asking) return Fail(*product, "ExistingPurchasePending");
  // The receipt is read again because a subscription may have run out since the list was built,
  // and can then be bought anew.
  ReadReceipt(*product);
  if (!IsOwned(*product)) return ShowSheet(*product);
  Toast(sdk::MutilLanguage::getStringWithKeyNormal("standin_store_owned"));
  Fail(*product, "DuplicateTransaction");
}

void LocalStore::ShowSheet(Product& product) {
  asking = &product;
  hold.emplace();
  const Listing& listing = ListingOf(product.definition.id);
  sheet->Find("Product")->Require<engine::Text>().SetKey(listing.title);
  sheet->Find("Price")->Require<engine::Text>().SetText(product.localizedPriceString);
  sheet->Find("Picture")->Require<engine::Image>().sprite = listing.icon;
  sheet->SetActive(true);
}

// Handing out the pointer and clearing it in one step means a question is answered once: a second
// Buy or Cancel gets null and does nothing. The hold on the game ends here, whatever the answer
// was.
Product* LocalStore::CloseSheet() {
  sheet->SetActive(false);
  hold.reset();
  return std::exchange(asking, nullptr);
}

void LocalStore::OnFrame() {
  if (asking && std::ranges::count(engine::Input::TypedKeys(), engine::Key::kEscape) > 0) Cancel();
}

void LocalStore::Cancel() {
  if (const Product* product = CloseSheet()) Fail(*product, "UserCancelled");
}

void LocalStore::Buy() {
  Product* product = CloseSheet();
  if (!product) return;
  if (kFailure.Get() == "purchase") {
    Toast(sdk::MutilLanguage::getStringWithKeyNormal("standin_store_failed"));
    return Fail(*product, "PaymentDeclined");
  }
  product->transactionId = "local-" + RandomHex(kTransactionDigits);
  product->purchaseDate = engine::wall_clock::UtcNow();
  // The receipt is stored in the frame that grants the goods, so that the two are saved together.
  if (product->definition.type != ProductType::kConsumable)
    engine::prefs::SetString(ReceiptKey(*product), product->purchaseDate.ToString());
  // This fills in the subscription before the listener sees the product, and takes the date from
  // the stored text, as a later start will. A consumable has no receipt to read and keeps the date
  // set above.
  ReadReceipt(*product);
  if (listener) listener->ProcessPurchase(*product);
}

void LocalStore::Fail(const Product& product, const char* reason) {
  // The product is captured by copy, since it may be a temporary from InitiatePurchase or an
  // element of a list that Initialize rebuilds before the callback runs. The reason is captured as
  // a bare pointer, so it must be a string literal or live as long.
  Later([this, product, reason] {
    if (listener) listener->OnPurchaseFailed(product, reason);
  });
}

}  // namespace quillmar
