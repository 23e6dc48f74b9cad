/*
 * Loads the purchase catalog, picks the group of the player's country and connects its packages to
 * the store. OnWake fills listCurr, and OnStart then brings up the store services, after which
 * StartStore offers the skus of listCurr for sale. When the store answers, OnInitialized hands
 * subscriptions to HandleSub and sets off the daily pack check. The price and reward lookups read
 * the same listCurr, so they depend on OnWake having run, and prices fall back on the catalog
 * until the store is ready.
 */
#include "services/purchases/inapp_helper.h"

#include <algorithm>

#include "foundation/util/countries.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/device/game_helper.h"
#include "services/purchases/handle_sub.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"iap_isPurchase"}, engine::prefs::WholeNumber());

namespace files = engine::files;
using engine::data_folder::PathOf;

constexpr const char *kPackagedCatalog = "Inapp/Android/data", *kDownloadedCatalog = "files/cf_ina_ga.txt",
                     *kPriceFile = "files/mem_iap_price.txt";
// In bytes. The empty text left by a missing or unreadable download falls below it too, so one
// test covers all three cases.
constexpr std::size_t kShortestCatalog = 10;

bool ReadPackaged(InappUtil::Catalog& catalog) {
  return InappUtil::parserDataSkus(engine::ReadContent(std::string(kPackagedCatalog) + ".json"), catalog);
}

/// The buttons that open the maker's legal pages. Each hides while its address is not set.
class PolicyButtons : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("policyButton", policyButton)("termsButton", termsButton); }
  void Listen(engine::Messages& messages) override {
    messages("onclickPolicy", InappHelper::onclickPolicy)("onclickTermsofuse", InappHelper::onclickTermsofuse);
  }
  void OnWake() override;

 private:
  engine::Ref<engine::Object> policyButton, termsButton;
};

const bool kRegistered = engine::Register<InappHelper, PolicyButtons>();
// Parses into a catalog of its own, so the check does not touch a running helper's listAll.
const bool kChecked = engine::RegisterContentCheck(kPackagedCatalog, [](const std::string& path) {
  if (InappUtil::Catalog catalog; !ReadPackaged(catalog)) engine::ReportContentError(path + ".json: not a catalog");
});
const engine::Setting<std::string> kPolicy{"links.privacyPolicy", "The address of the privacy policy."};
const engine::Setting<std::string> kTerms{"links.termsOfUse", "The address of the terms of use."};

void PolicyButtons::OnWake() {
  policyButton->SetActive(!kPolicy.Get().empty());
  termsButton->SetActive(!kTerms.Get().empty());
}

/// File trouble is logged, and goes no further.
void TryFile(const engine::Action& work) {
  // Only std::runtime_error and types derived from it stop here; other exceptions reach the
  // caller.
  try {
    work();
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: IAP ex={}", error.what());
  }
}

// A value other than the two tested counts as consumable. Daily packs are sold that way too, since
// IsDailyPack requires kConsumable.
engine::ProductType TypeOf(const PkgObject& pkg) {
  if (pkg.typeInapp == PkgObject::kNonConsumable) return engine::ProductType::kNonConsumable;
  return pkg.typeInapp == PkgObject::kSubscription ? engine::ProductType::kSubscription
                                                   : engine::ProductType::kConsumable;
}

}  // namespace

void InappHelper::Describe(engine::Fields& fields) { fields("_handleSub", _handleSub); }

void InappHelper::OnWake() {
  // A later instance leaves without loading a catalog, and OnStart keeps it from starting the
  // store a second time.
  if (Instance()) return;
  FirstInstance::OnWake();
  LoadCatalog();
  const auto country = listAll.find(CountryCodeUtil::convertToCountryCode(engine::prefs::GetString("mem_countryCode")));
  // The parser refuses a catalog without "default", so the index adds an empty group only when no
  // catalog could be read; lookups then find nothing. Groups hold shared pointers, so a change to
  // a package in listCurr shows in listAll as well.
  listCurr = country != listAll.end() ? country->second : listAll["default"];
}

void InappHelper::LoadCatalog() {
  std::string downloaded;
  if (files::Exists(PathOf(kDownloadedCatalog))) TryFile([&] { downloaded = files::Read(PathOf(kDownloadedCatalog)); });
  // A download that fails to parse leaves listAll as it was, so the packaged catalog is read into
  // an untouched map.
  if (downloaded.size() < kShortestCatalog || !InappUtil::parserDataSkus(downloaded, listAll)) ReadPackaged(listAll);
}

void InappHelper::OnStart() {
  if (Instance() != this) return;
  engine::Store::Get().InitializeServices("production", engine::Owned(this, [this](bool ok) {
                                            if (ok) StartStore();
                                          }));
}

void InappHelper::StartStore() {
  std::vector<engine::ProductDefinition> products;
  for (const auto& [sku, pkg] : listCurr.listWithSku) {
    engine::LogInfo("vormsdk: IAP Start1 sku={}", sku);
    products.push_back({sku, TypeOf(*pkg)});
  }
  engine::Store::Get().Initialize(std::move(products), {this, *this});
}

void InappHelper::OnInitialized() {
  countTryCheckFakeSub = 0;
  // Must come before the products are received: it clears the list of records, and
  // ReceiveSubscriptionProduct treats an unlisted record differently from one loaded here.
  _handleSub->checkStartSub(listCurr);
  checkTime4FakeSub();
  // From here on FindProduct searches the store's list, and getPrice can return localized prices.
  initialized = true;
  for (const engine::Product& product : engine::Store::Get().Products()) {
    const PkgObject* pkg = listCurr.WithSku(product.definition.id);
    if (!pkg || !product.availableToPurchase) continue;
    // The key is the bare sku of the store, not the package's id.
    if (pkg->memPrice == 1) engine::prefs::SetString(pkg->sku, product.localizedPriceString);
    if (product.subscription) _handleSub->ReceiveSubscriptionProduct(*product.subscription, *pkg);
  }
  _handleSub->checkHandSub();  // for the records that the store said nothing of; the others have had today's reward
}

void InappHelper::OnInitializeFailed(const std::string& reason) {
  engine::LogWarning("vormsdk: IAP OnInitializeFailed {}", reason);
}

// Null before OnInitialized or for an unknown sku. The pointer refers to an element of the store's
// list, so it should not be kept across changes to that list.
const engine::Product* InappHelper::FindProduct(const std::string& sku) const {
  if (!initialized) return nullptr;
  const auto& products = engine::Store::Get().Products();
  const auto found = std::ranges::find_if(products, [&](const auto& product) { return product.definition.id == sku; });
  return found == products.end() ? nullptr : &*found;
}

// Takes the package's id, despite the parameter's name, and finds the sku through it. The store's
// localized price comes first, then the catalog's, and an unknown package gives an empty text.
std::string InappHelper::getPrice(const std::string& skuid) const {
  const PkgObject* pkg = listCurr.WithId(skuid);
  if (!pkg) return "";
  const engine::Product* product = FindProduct(pkg->sku);
  return product ? product->localizedPriceString : pkg->price;
}

int InappHelper::isPurchase() { return engine::prefs::GetInt("iap_isPurchase"); }

void InappHelper::RestorePurchases() {
  engine::LogInfo("vormsdk: IAP RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

// The result belongs to the package in listCurr and is not a copy; it is not const because its
// getters parse their texts on first use.
InappRcvObject* InappHelper::getReceiver(const std::string& id) const {
  PkgObject* pkg = listCurr.WithId(id);
  return pkg ? &pkg->rcv : nullptr;
}

// A 0 does not tell an unknown package from one that lacks the key.
int InappHelper::getMoneyRcv(const std::string& id, const std::string& key) const {
  return getReceiver(id) ? getReceiver(id)->getMoney(key) : 0;
}

int InappHelper::getItemRcv(const std::string& id, const std::string& key) const {
  return getReceiver(id) ? getReceiver(id)->getItem(key) : 0;
}

const InappRcvItemsObject* InappHelper::getEquipmentRcv(const std::string& id, const std::string& key) const {
  return getReceiver(id) ? getReceiver(id)->getEquipment(key) : nullptr;
}

void InappHelper::onclickPolicy() {
  // An unset address opens nothing, the same condition that hides the button in OnWake.
  if (!kPolicy.Get().empty()) GameHelper::gotoLink(kPolicy.Get());
}

void InappHelper::onclickTermsofuse() {
  if (!kTerms.Get().empty()) GameHelper::gotoLink(kTerms.Get());
}

// Writes the catalog's own price of each package by sku, not the localized one, in the form that
// getMemPrice reads back.
void InappHelper::savePrice() const {
  engine::Json prices = engine::Json::Object();
  for (const auto& [sku, pkg] : listCurr.listWithSku) prices.Set(sku, pkg->price);
  TryFile([&] {
    // The folder has to be there before the write, and both run in TryFile so that a full disk or
    // the like is only logged.
    files::CreateFolder(PathOf("files"));
    files::Write(PathOf(kPriceFile), prices.Dump());
  });
}

void InappHelper::getMemPrice() {
  if (!files::Exists(PathOf(kPriceFile))) return;
  TryFile([this] {
    // The whole file is parsed before the first price changes, so a text that fails to parse
    // leaves the prices as they were.
    const engine::Json prices = engine::Json::Parse(files::Read(PathOf(kPriceFile)));
    for (const auto& [sku, price] : prices.members()) {
      // Skus that the current country does not sell are passed over, and packages the file does
      // not name keep their price.
      if (PkgObject* pkg = listCurr.WithSku(sku)) pkg->price = price.AsText();
    }
  });
}

}  // namespace vormeg::sdk
