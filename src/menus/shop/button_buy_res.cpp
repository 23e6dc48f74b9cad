/*
 * Sells a resource or a spell for gold, gems or a watched ad. A tap goes to ClickBuy, which takes
 * the price, or to watchAds, which takes none; both end in the virtual receiveRes, where
 * ButtonBuyItem replaces the resource grant with a spell. Energy offers also listen to the meter,
 * so that their button and price follow whether more energy can be held.
 */
#include "menus/shop/button_buy_res.h"

#include "ads/rewarded_ad.h"
#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/economy/constant.h"
#include "data/economy/energy_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/rewards/popup_reward_gift.h"
#include "menus/rewards/rewarding.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/game_res_animation.h"
#include "widgets/shortage.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ButtonBuyRes, ButtonBuyItem>();

using engine::Format;
using sdk::FIRhelper;
using sdk::RES_type;
using sdk::UIExtensions::SetText;
using sdk::UIExtensions::SetValue;

// The same reason goes with the price taken and with the goods granted.
constexpr char kReason[] = "buy_in_shop";

}  // namespace

void ButtonBuyRes::Describe(engine::Fields& fields) {
  fields("gameResAnimation", gameResAnimation)("resTypeBuy", resTypeBuy)("resTypeReceive", resTypeReceive);
  fields("valueReceive", valueReceive)("priceBuy", priceBuy)("watchAdsToReceive", watchAdsToReceive);
  fields("btnBuy", btnBuy)("txtPrice", txtPrice)("txtValueReceive", txtValueReceive)("iconBtnBuy", iconBtnBuy);
  fields("spAds", spAds)("spGold", spGold)("spGem", spGem);
}

void ButtonBuyRes::Initialized() {
  SetValue(txtValueReceive.get(), Format("+{0}", valueReceive));
  ShowPrice();
  // Initialized is public and may run more than once. Dropping the earlier subscription keeps one
  // tap from buying twice.
  btnBuy->onClick.Unsubscribe(this);
  btnBuy->onClick.Subscribe(this, [this] {
    if (!IsRepeatedTap(*this)) watchAdsToReceive ? watchAds() : ClickBuy();
  });
  ShowWhetherOpen();
}

void ButtonBuyRes::ShowPrice() {
  if (watchAdsToReceive) {
    iconBtnBuy->sprite = spAds;
    SetValue(txtPrice.get(), "FREE");
  } else {
    // A price in another resource leaves the icon as it was.
    if (resTypeBuy == RES_type::GEM) iconBtnBuy->sprite = spGem;
    if (resTypeBuy == RES_type::GOLD) iconBtnBuy->sprite = spGold;
    SetValue(txtPrice.get(), priceBuy);
  }
}

// The redraw after subscribing is needed because OnDisable drops the subscription, so changes to
// the meter in the meantime went unseen.
void ButtonBuyRes::OnEnable() {
  if (resTypeReceive != RES_type::ENERGY) return;
  EnergyManager::OnChangeEnergy.Subscribe(this, [this](int) { ShowWhetherOpen(); });
  ShowWhetherOpen();
}

void ButtonBuyRes::OnDisable() { EnergyManager::OnChangeEnergy.Unsubscribe(this); }

// Gold, gem and spell offers never close by this test unless their received type is set to energy.
// An energy offer closes only when the meter is full and the configuration forbids storing more;
// with no energy manager it counts as open.
bool ButtonBuyRes::IsClosed() const {
  if (resTypeReceive != RES_type::ENERGY) return false;
  const auto energy = EnergyManager::Instance();
  return energy && energy->IsEnergyFull() && !energy->configure.CanStoreMoreEnergy;
}

// The price gives way to the reason, so that the offer does not rest on a greyed button alone.
void ButtonBuyRes::ShowWhetherOpen() {
  if (resTypeReceive != RES_type::ENERGY) return;
  const bool isClosed = IsClosed();
  btnBuy->SetUsable(!isClosed);
  iconBtnBuy->object().SetActive(!isClosed);
  if (isClosed) {
    SetText(txtPrice.get(), "shop_energy_full");
  } else {
    // The closed state wrote its reason over the price, so the price has to be written again when
    // the offer reopens.
    ShowPrice();
  }
}

void ButtonBuyRes::ClickBuy() {
  SoundManager::PlayClickButton();
  // Both tests come before any change to the balance, so a refused tap costs nothing.
  if (IsClosed() || !Shortage::CanPay(resTypeBuy, priceBuy)) return;
  // The price is passed as a negative amount: an offer at 50 gems adds -50. It is taken before
  // receiveRes hands over the goods.
  if (resTypeBuy == RES_type::GEM) DataManager::AddGem(-priceBuy, 0, kReason, true);
  if (resTypeBuy == RES_type::GOLD) DataManager::AddCoin(-priceBuy, 0, kReason, true);
  receiveRes();
}

void ButtonBuyRes::watchAds() {
  SoundManager::PlayClickButton();
  if (IsClosed()) return;
  FIRhelper::logEvent(Format("click_ads_random_{0}", engine::EnumName(resTypeBuy)));
  // The goods are granted only inside the callback, so starting an ad gives nothing by itself.
  WatchAdFor(*this, "shop", [this] { receiveRes(); });
}

void ButtonBuyRes::receiveRes() {
  PlayPlainSound("ClaimQuest", {});
  // The received type picks one branch, and each grants valueReceive and logs it under its own
  // event name. The animation at the end runs for whichever type is set.
  if (resTypeReceive == RES_type::ENERGY) {
    FIRhelper::logEvent(Format("shop_buy_energy_{0}", valueReceive));
    EnergyManager::Instance()->RestoreEnergy(valueReceive);
  } else if (resTypeReceive == RES_type::GEM) {
    FIRhelper::logEvent(Format("shop_buy_gem_{0}", valueReceive));
    DataManager::AddGem(valueReceive, 0, kReason, true);
  } else if (resTypeReceive == RES_type::GOLD) {
    FIRhelper::logEvent(Format("shop_buy_gold_{0}", valueReceive));
    DataManager::AddCoin(valueReceive, 0, kReason, true);
  }
  gameResAnimation->PlayAnimation(object(), {resTypeReceive});
}

void ButtonBuyItem::Describe(engine::Fields& fields) {
  ButtonBuyRes::Describe(fields);
  fields("txtNameItem", txtNameItem)("typeItem", typeItem)("iconItem", iconItem)("txtOwned", txtOwned);
  fields("goldRushSprite", goldRushSprite)("videvizeveRageSprite", videvizeveRageSprite);
  fields("duzudivaMadSprite", duzudivaMadSprite)("rarerodeRainSprite", rarerodeRainSprite);
}

// The base's OnStart reaches this override through the virtual call. The base part must still run,
// since it draws the price and connects the button; only the name and the picture are added here.
void ButtonBuyItem::Initialized() {
  ButtonBuyRes::Initialized();
  SetText(txtNameItem.get(), Constant::getItemKey(typeItem));
  InitBuffImage(typeItem);
}

void ButtonBuyItem::InitBuffImage(ShopData::Item item) {
  using enum ShopData::Item;
  if (item == MINER_GOLD_RUSH) iconItem->sprite = goldRushSprite;
  if (item == VIDEVIZEVE_RAGE) iconItem->sprite = videvizeveRageSprite;
  if (item == RARERODE_RAIN) iconItem->sprite = rarerodeRainSprite;
  if (item == DUZUDIVA_MADNESS) iconItem->sprite = duzudivaMadSprite;
}

// The base version is not called, so its sound, resource grant and flying animation do not happen
// for spells. ShowOwned follows both the grant and the shop record, so the label is refreshed
// after them.
void ButtonBuyItem::receiveRes() {
  DataManager::AddItem(valueReceive, typeItem, 0, kReason, true);
  ShopData::BuyItem(typeItem, valueReceive);
  FIRhelper::logEvent(Format("shop_buy_item_{0}_value_{1}", engine::EnumName(typeItem), valueReceive));
  ShowOwned();
  // The popup may be null. By then the spell has been granted, so a missing popup costs only the
  // display.
  if (const auto popup = GamePlugins::PopupManager::ShowPopup<PopupRewardGift>())
    popup->SetupPopup("shop_buy_item", false, {{iconItem->sprite, RES_type::ITEM_GAME, valueReceive}});
}

void ButtonBuyItem::ShowOwned() {
  // The shop data is loaded again before the count is read, so the label does not rely on what was
  // loaded earlier.
  ShopData::Load();
  SetText(txtOwned.get(), "shop_owned_x", sdk::StateCapText::None, sdk::FormatText::F_Int,
          ShopData::GetNumberOfItemInInventory(typeItem));
}

}  // namespace quillmar
