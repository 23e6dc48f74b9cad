/*
 * Opens the shop with 100 gems and follows its energy card through a full meter, a spend and a
 * purchase, comparing the button, the price label and the gem balance at each step.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/economy/energy_manager.h"
#include "foundation/popups/popup_manager.h"
#include "menus/shop/button_buy_res.h"
#include "menus/shop/popup_shop.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using engine::Scene;
using sdk::GameRes;
using sdk::RES_type;

// The offer follows the meter while the shop is open: it opens as energy is spent and closes once it is full again.
TEST(EnergyOffer, IsClosedAndChargesNothingWhileTheMeterIsFull) {
  testing_support::StartGameData();
  DataManager::AddGem(100, 0, "test", false);
  const auto shop = GamePlugins::PopupManager::ShowPopup<PopupShop>();
  shop->showShopGoldGem();
  Scene::RunFor(1);
  engine::Object& card = *shop->object().Find("EnergyFor15");
  auto& offer = card.Require<ButtonBuyRes>();
  const auto& button = card.Find("btnBuy")->Require<engine::Button>();
  const auto& price = card.Find("btnBuy/label")->Require<engine::Text>();
  EnergyManager& energy = *EnergyManager::Instance();

  EXPECT_TRUE(offer.IsClosed());
  EXPECT_FALSE(button.usable());
  EXPECT_EQ(price.text(), "Energy is full");
  // Called directly, past the unusable button, so the offer itself has to refuse the purchase.
  offer.ClickBuy();
  EXPECT_EQ(GameRes::getRes(RES_type::GEM), 100);

  energy.UseEnergy(1);
  // The card gets a frame to follow the meter before its button and label are read.
  Scene::RunFrame();
  EXPECT_TRUE(button.usable());
  EXPECT_EQ(price.text(), "15");
  offer.ClickBuy();
  Scene::RunFrame();
  // The purchase takes 15 of the 100 gems and fills the meter to 10, so the next click must charge
  // nothing.
  EXPECT_EQ(GameRes::getRes(RES_type::GEM), 85);
  EXPECT_EQ(energy.CurrentEnergy, 10);
  EXPECT_FALSE(button.usable());
  offer.ClickBuy();
  EXPECT_EQ(GameRes::getRes(RES_type::GEM), 85);

  // Once energy may be stored beyond the maximum, a full meter no longer closes the offer.
  energy.configure.CanStoreMoreEnergy = true;
  EXPECT_FALSE(offer.IsClosed());
}

}  // namespace
}  // namespace quillmar
