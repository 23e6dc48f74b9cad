#pragma once

#include "foundation/popups/base_popup.h"
#include "platform/draw/sprite.h"

namespace engine {
class Button;
}

namespace quillmar {

/// The shop's three tabs: currencies, spells and skins. Whoever opens it chooses the tab; the buttons on it sell.
class PopupShop : public GamePlugins::BasePopup {
 public:
  void showShopGoldGem();
  /// `callback` runs once, when the back button closes the shop.
  void showShopItem(engine::Action callback);
  void addEvtBack(engine::Action callback) { evtBackShop = std::move(callback); }
  void updateScreen();

  void onClickTabGoldGem() { ClickTab(Tab::kGoldGem); }
  void onClickTabItem() { ClickTab(Tab::kItem); }
  void onClickTabSkin() { ClickTab(Tab::kSkin); }

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  enum class Tab { kNone = -1, kGoldGem, kItem, kSkin };

  void ClickTab(Tab tab);
  void ClickBack();

  engine::Ref<engine::Button> btnBack, btnTabShop, btnTabItem, btnTabSkin;
  engine::Sprite spBtnSelect, spBtnUnSelect;
  engine::Ref<engine::Object> layoutGoldGem, layoutItem, layoutSkin;
  Tab currTab = Tab::kNone;
  engine::Action evtBackShop;
};

}  // namespace quillmar
