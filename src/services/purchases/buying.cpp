// InappHelper's road from a tap on a price to the buyer's answer.

#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "services/ads_seam.h"
#include "services/analytics/fir_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/attribution/apps_flyer_helper_script.h"
#include "services/device/game_helper.h"
#include "services/purchases/handle_sub.h"
#include "services/purchases/inapp_helper.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

/// Set for good by a purchase of ad removal, and read where ads are chosen.
const bool kRemovalDeclared = engine::prefs::Declare("key_mem_rm_ads", engine::prefs::Flag());

/// How long an unanswered purchase blocks the next.
constexpr std::int64_t kOpenPurchaseSeconds = 1200;
constexpr std::size_t kLongestEventId = 25;

// Keeps the end of the sku, where similar packages differ: of 30 characters the first 5 are
// dropped. The min keeps the subtraction from going below zero for a short sku, which stays whole.
void LogSkuEvent(const std::string& prefix, const std::string& sku) {
  const std::string id = engine::ReplaceAll(sku, ".", "_");
  FIRhelper::logEvent(prefix + id.substr(id.size() - std::min(id.size(), kLongestEventId)));
}

// Returns false so that a caller can log and refuse in one statement.
bool Refuse(std::string_view why) {
  engine::LogError("vormsdk: IAP {}", why);
  return false;
}

}  // namespace

// True means only that the store has been asked; the outcome reaches cb later through AnswerBuyer.
// When the result is false, cb is dropped without being called.
bool InappHelper::BuyPackage(const std::string& skuid, const std::string& where, Buyer cb) {
  const PkgObject* pkg = listCurr.WithId(skuid);
  if (!pkg) return Refuse("err " + skuid);
  const std::int64_t now = GameHelper::CurrentTimeMilisReal() / engine::TimeSpan::kSecond;
  // A purchase opened at second 5000 still blocks at 6199 and no longer at 6200. The new one then
  // takes over openSku and _callback, so the earlier buyer gets no answer.
  if (CurrStatePurchase != 0 && now - tCurrPurchase < kOpenPurchaseSeconds) return Refuse("err in pre processing");
  // Logged before the store is checked, so taps that are refused below count as clicks too.
  LogSkuEvent("IAP_click_", pkg->sku);
  if (!initialized) return Refuse("BuyProductID FAIL. Not initialized.");
  if (const engine::Product* product = FindProduct(pkg->sku); !product || !product->availableToPurchase)
    return Refuse("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  // All of this is set before the store is called, because its answer is matched against openSku
  // and delivered to _callback.
  CurrStatePurchase = 1;
  tCurrPurchase = now;
  openSku = pkg->sku;
  buyWhere = where;
  _callback = std::move(cb);
  SDKManager::Instance()->showWaitCommon();
  engine::Store::Get().InitiatePurchase(openSku);
  return true;
}

bool InappHelper::BuySubscription(const std::string& skuid, const std::string& where, Buyer cb) {
  // A subscription already held ends here, before BuyPackage, so no click is logged and cb is not
  // called.
  return !_handleSub->hasSub(skuid) && BuyPackage(skuid, where, std::move(cb));
}

// Tells the answer to the current tap from other purchases the store delivers. Those still earn
// their reward, but are neither reported nor answered.
bool InappHelper::IsOpenPurchase(const engine::Product& product) const {
  return CurrStatePurchase == 1 && product.definition.id == openSku;
}

void InappHelper::AnswerBuyer(int status, const std::string& sku) {
  SDKManager::Instance()->HideWait();
  CurrStatePurchase = 0;
  // The callback is moved out and the state cleared before the call, so a buyer may start another
  // purchase from inside it without having the new state wiped.
  engine::Call(std::exchange(_callback, {}), PurchaseCallback{status, sku});
}

void InappHelper::ProcessPurchase(const engine::Product& product) {
  // Stored first, so that whatever runs while the reward is granted sees the date of this
  // purchase.
  mPurchaseDate = product.purchaseDate;
  engine::LogInfo("vormsdk: IAP ProcessPurchase:2{}", product.definition.id);
  handlePurchaseSuc(product);
}

void InappHelper::OnPurchaseFailed(const engine::Product& product, const std::string& reason) {
  handlePurchaseFaild(product, reason);
}

void InappHelper::handlePurchaseSuc(const engine::Product& product) {
  const bool isOpen = IsOpenPurchase(product);
  // A test device skips only the reports; the reward and the answer follow as usual.
  if (isOpen && !SDKManager::Instance()->isDeviceTest()) ReportPurchase(product);
  engine::prefs::SetInt("iap_isPurchase", 1);
  // Comes before the answer, so the buyer's callback already finds the reward granted.
  getRewardInapp(product);
  if (isOpen) AnswerBuyer(1, product.definition.id);
}

void InappHelper::handlePurchaseFaild(const engine::Product& product, const std::string& reason) {
  engine::LogInfo("vormsdk: handlePurchaseFaild: Product: '{}', PurchaseFailureReason: {}", product.definition.id,
                  reason);
  // A failure of some other product must not close the purchase that is still waiting.
  if (!IsOpenPurchase(product)) return;
  LogSkuEvent("IAP_fail_", product.definition.id);
  AnswerBuyer(0, product.definition.id);
}

// Sends one purchase to each analytics and attribution service. The value equals the price because
// the quantity is always 1.
void InappHelper::ReportPurchase(const engine::Product& product) const {
  const std::string &sku = product.definition.id, &currency = product.isoCurrencyCode;
  const double price = product.localizedPrice;
  FIRhelper::logEvent(
      "IAP_suc_purchase",
      {{"product_id", sku}, {"quantity", 1}, {"price", price}, {"currency", currency}, {"value", price}});
  LogSkuEvent("IAP_suc_", sku);
  const auto root = SDKManager::Instance();
  // Both the source and the campaign name must match for the additional event.
  if (root->mediaType == MediaSourceType::Facebook_Ads && engine::Contains(root->mediaCampain, "_iap"))
    LogSkuEvent("IAP_suc_fb_", sku);
  AppsFlyerHelperScript::logPurchase(sku, engine::FormatArg(price).ToString(), currency);
  Myapi::LogEventApi::Instance().logInApp(sku, product.transactionId, "", currency, static_cast<float>(price),
                                          buyWhere);
  AdjustHelper::LogEvent(AdjustEventName::Inapp, {{"producId", sku}});
}

void InappHelper::getRewardInapp(const engine::Product& product) {
  PkgObject* pkg = listCurr.WithSku(product.definition.id);
  if (!pkg) return engine::LogWarning("vormsdk: IAP buy success but list not contain sku = {}", product.definition.id);
  // The three checks are independent, so one package can both remove ads and start a subscription.
  if (pkg->rcv.removeads == 1) AdsSeam::removal().remove();
  if (pkg->typeInapp == PkgObject::kSubscription) _handleSub->onBuySubSuccess(*pkg, product);
  if (pkg->IsDailyPack()) StartDailyPack(*pkg);
}

}  // namespace vormeg::sdk
