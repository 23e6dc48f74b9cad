/*
 * Sells one store package and grants its gold or gems once the purchase is reported. Initialized
 * draws the price, the amounts and the owned mark; ClickBuy starts the purchase, and its callback
 * leads to Receive. A stored flag for each sku decides whether the first purchase is doubled, so
 * Receive clears it and then draws the offer again.
 */
#include "menus/shop/button_buy_inapp.h"

#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "foundation/prefs/player_prefs_base.h"
#include "foundation/text/ui_extensions.h"
#include "menus/rewards/rewarding.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_seam.h"
#include "services/analytics/fir_helper.h"
#include "services/purchases/inapp_helper.h"
#include "widgets/game_res_animation.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ButtonBuyInapp>();

using sdk::InappHelper;
using sdk::UIExtensions::SetValue;

constexpr int kPurchased = 1;

constexpr std::string_view kFirstBuyPrefix = "first_buy_";
// The full keys are built from skus at run time, so the prefix is declared for all of them.
const bool kFormsDeclared = engine::prefs::DeclarePrefix(std::string(kFirstBuyPrefix), engine::prefs::Flag());

std::string FirstBuyKey(const std::string& sku) { return std::string(kFirstBuyPrefix) + sku; }

/// Whether buying the package again would give nothing new.
bool IsOwned(const InappHelper& store, const std::string& sku) {
  const sdk::InappRcvObject* rewards = store.getReceiver(sku);
  if (!rewards) return false;
  // A package with a daily reward counts as owned while its subscription has not expired, and also
  // after that if a purchase date is recorded.
  if (store.getDayReward(sku) > 0) return !store.isExpireSub(sku) || store.GetPurchaseDate(sku) != 0;
  // Other packages count as owned only if they remove ads and ads are already removed. A plain
  // gold or gem package can therefore be bought repeatedly.
  return rewards->removeads == 1 && sdk::AdsSeam::removal().isRemoved();
}

}  // namespace

void ButtonBuyInapp::Describe(engine::Fields& fields) {
  fields("gameResAnimation", gameResAnimation)("sku", sku)("resType", resType)("giftAmount", giftAmount);
  fields("isX2IfFirst", isX2IfFirst)("btnBuy", btnBuy)("price", price).Optional("amount", amount);
  fields.Optional("firstObject", firstObject).Optional("firstAmount", firstAmount).Optional("ownedMark", ownedMark);
}

void ButtonBuyInapp::OnStart() {
  Initialized();
  btnBuy->onClick.Subscribe(this, [this] {
    if (!IsRepeatedTap(*this)) ClickBuy();
  });
}

// A key that was never written reads as 1, so an untouched package counts as a first purchase.
bool ButtonBuyInapp::isFirstBuy() const { return sdk::PlayerPrefsBase::Instance().getInt(FirstBuyKey(sku), 1) == 1; }

void ButtonBuyInapp::Initialized() {
  const auto store = InappHelper::Instance();
  SetValue(price.get(), store ? store->getPrice(sku) : std::string());
  if (firstObject) firstObject->SetActive(IsDoubled());
  if (firstAmount) SetValue(firstAmount.get(), engine::Format("+{0}", 2 * giftAmount));
  if (amount && giftAmount != 0) SetValue(amount.get(), engine::Format("+{0}", giftAmount));
  if (ownedMark) {
    ownedMark->SetActive(store && IsOwned(*store, sku));
    // The button and the mark exclude each other. An offer without a mark keeps its button
    // whatever is owned.
    btnBuy->object().SetActive(!ownedMark->activeSelf());
  }
}

void ButtonBuyInapp::ClickBuy() {
  sdk::FIRhelper::logEvent("buy_" + sku);
  SoundManager::PlayClickButton();
  const auto store = InappHelper::Instance();
  if (!store) return;
  store->BuyPackage(sku, "shop", engine::Owned(this, [this](const sdk::PurchaseCallback& result) {
                      if (result.status == kPurchased) Receive();
                    }));
}

void ButtonBuyInapp::Receive() {
  PlayPlainSound("ClaimQuest", {});
  // The doubling must be read before the flag is cleared below. With a giftAmount of 100 and
  // doubling on, the first purchase grants 200 and later ones 100. An amount of zero skips the
  // grant and the animation, but the flag is still cleared.
  if (const int granted = IsDoubled() ? 2 * giftAmount : giftAmount; granted != 0) {
    if (resType == sdk::RES_type::GEM) DataManager::AddGem(granted, 0, "inapp", true);
    if (resType == sdk::RES_type::GOLD) DataManager::AddCoin(granted, 0, "inapp", true);
    gameResAnimation->PlayAnimation(object(), {resType});
  }
  sdk::PlayerPrefsBase::Instance().setInt(FirstBuyKey(sku), 0);
  Initialized();
}

}  // namespace quillmar
