#pragma once

#include "data/economy/shop_data.h"
#include "foundation/prefs/game_res.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

class GameResAnimation;

/// An offer of gold, gems or energy, for a price in gold or gems or for a watched ad. An offer of energy is closed,
/// and says so, while the meter is full and cannot hold more.
class ButtonBuyRes : public engine::Component {
 public:
  virtual void Initialized();
  /// Does nothing when the offer is closed; when the player cannot pay, the counters say what is missing.
  void ClickBuy();
  void watchAds();
  virtual void receiveRes();
  /// Whether the offer would give nothing now.
  bool IsClosed() const;

  void Describe(engine::Fields& fields) override;
  void OnStart() override { Initialized(); }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  int valueReceive = 0;

 private:
  void ShowWhetherOpen();
  void ShowPrice();

  engine::Ref<GameResAnimation> gameResAnimation;
  sdk::RES_type resTypeBuy = sdk::RES_type::GEM, resTypeReceive = sdk::RES_type::GOLD;
  int priceBuy = 0;
  bool watchAdsToReceive = false;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> txtPrice, txtValueReceive;
  engine::Ref<engine::Image> iconBtnBuy;
  engine::Sprite spAds, spGold, spGem;
};

/// An offer of a spell.
class ButtonBuyItem : public ButtonBuyRes {
 public:
  void Initialized() override;
  /// Items without a sprite here keep the authored picture.
  void InitBuffImage(ShopData::Item item);
  void receiveRes() override;

  void Describe(engine::Fields& fields) override;
  void OnEnable() override {
    ButtonBuyRes::OnEnable();
    ShowOwned();
  }

 private:
  void ShowOwned();

  ShopData::Item typeItem = ShopData::Item::MINER_GOLD_RUSH;
  engine::Ref<engine::Text> txtNameItem, txtOwned;
  engine::Ref<engine::Image> iconItem;
  engine::Sprite goldRushSprite, videvizeveRageSprite, duzudivaMadSprite, rarerodeRainSprite;
};

}  // namespace quillmar
