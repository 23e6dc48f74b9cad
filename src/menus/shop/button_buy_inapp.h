#pragma once

#include <string>

#include "foundation/prefs/game_res.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class GameResAnimation;

/// An offer of a store package. It grants the package's gold or gems; the purchase service looks after the rest.
class ButtonBuyInapp : public engine::Component {
 public:
  void Initialized();
  void ClickBuy();
  /// Whether the package has never been bought, through this button or another.
  bool isFirstBuy() const;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  bool IsDoubled() const { return isX2IfFirst && isFirstBuy(); }
  void Receive();

  engine::Ref<GameResAnimation> gameResAnimation;
  std::string sku;
  sdk::RES_type resType = sdk::RES_type::GOLD;
  int giftAmount = 0;
  bool isX2IfFirst = false;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> price, amount, firstAmount;
  engine::Ref<engine::Object> firstObject;
  /// Takes the button's place while the package is owned or running.
  engine::Ref<engine::Object> ownedMark;
};

}  // namespace quillmar
