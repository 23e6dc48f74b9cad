/*
 * Switches the shop between three panels and returns to whoever opened it. The openers and the tab
 * buttons set currTab, and updateScreen draws the panels and tab sprites from it. The back button
 * closes the shop and then runs the stored callback.
 */
#include "menus/shop/popup_shop.h"

#include "data/audio/sound_manager.h"
#include "data/units/team_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupShop>();

}  // namespace

void PopupShop::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnBack", btnBack)("spBtnSelect", spBtnSelect)("spBtnUnSelect", spBtnUnSelect);
  fields("btnTabShop", btnTabShop)("btnTabItem", btnTabItem)("btnTabSkin", btnTabSkin);
  fields("layoutGoldGem", layoutGoldGem)("layoutItem", layoutItem)("layoutSkin", layoutSkin);
}

void PopupShop::OnStart() {
  btnBack->onClick.Subscribe(this, [this] { ClickBack(); });
  btnTabShop->onClick.Subscribe(this, [this] { onClickTabGoldGem(); });
  btnTabItem->onClick.Subscribe(this, [this] { onClickTabItem(); });
  btnTabSkin->onClick.Subscribe(this, [this] { onClickTabSkin(); });
}

void PopupShop::showShopGoldGem() {
  currTab = Tab::kGoldGem;
  updateScreen();
}

void PopupShop::showShopItem(engine::Action callback) {
  addEvtBack(std::move(callback));
  currTab = Tab::kItem;
  updateScreen();
}

void PopupShop::updateScreen() {
  // Until a tab has been chosen, the panels and sprites stay as they are.
  if (currTab == Tab::kNone) return;
  const auto show = [this](Tab tab, engine::Button& button, engine::Object& panel) {
    // Each panel is compared with the same currTab, so showing one hides the other two.
    panel.SetActive(tab == currTab);
    button.object().Require<engine::Image>().sprite = tab == currTab ? spBtnSelect : spBtnUnSelect;
  };
  show(Tab::kGoldGem, *btnTabShop, *layoutGoldGem);
  show(Tab::kItem, *btnTabItem, *layoutItem);
  show(Tab::kSkin, *btnTabSkin, *layoutSkin);
}

void PopupShop::ClickTab(Tab tab) {
  // A tap on the open tab ends here, without a sound or a redraw.
  if (tab == currTab) return;
  SoundManager::PlayClickButton();
  currTab = tab;
  updateScreen();
}

void PopupShop::ClickBack() {
  TeamManager::Instance()->UpdateTeamInfo();  // skins may have changed
  OnCloseClick();
  // The exchange empties the member before the call, so the callback runs once and may itself
  // store a new one.
  engine::Call(std::exchange(evtBackShop, {}));
}

}  // namespace quillmar
