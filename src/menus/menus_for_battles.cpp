/*
 * Implements MenuSeam with the real menus, so battle code can open screens and popups without
 * including them. One global instance supplies itself to the seam as it is constructed, and calls
 * then arrive through MenuSeam's virtual methods. The class keeps no state of its own; each method
 * forwards to a screen or popup, and some also initialize it.
 */
#include <algorithm>

#include "flow/menu_seam.h"
#include "menus/home/main_menu.h"
#include "menus/ranked/popup_match_making.h"
#include "menus/road/popup_select_level.h"
#include "menus/road/popup_select_mode.h"
#include "menus/settings/popup_tutorial.h"
#include "menus/settings/popup_unlock_feature.h"
#include "menus/shop/popup_shop.h"
#include "menus/survival/screen_endless.h"
#include "menus/tournament/tournament_menu.h"
#include "menus/upgrade/popup_upgrade_new.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

/// Opens the screens and popups that the battle flow asks for.
class MenusForBattles : public MenuSeam {
 public:
  MenusForBattles() { Supply(this); }

  void ShowMainMenu() override { MainMenu::Instance()->Show(); }
  void ShowScreenEndless() override { GamePlugins::SingletonScreen<ScreenEndless>::Instance()->Show(); }
  void ShowTournamentMenu() override {
    // Set before Open, so the tournament menu can already read it while opening.
    TournamentMenu::previousMainMenu = true;
    TournamentMenu::Open();
  }

  void OpenSelectMode() override { PopupManager::ShowPopup<PopupSelectMode>({}, {}, false); }
  void OpenSelectLevel() override { PopupManager::ShowPopup<PopupSelectLevel>({}, {}, false)->Initialize(); }
  void OpenUpgrade() override { PopupManager::ShowPopup<PopupUpgradeNew>({}, {}, false); }
  void OpenShopItems(const engine::Action& onBack) override {
    // `onBack` is handed to the shop along with the request for its item page.
    PopupManager::ShowPopup<PopupShop>({}, {}, false)->showShopItem(onBack);
  }

  void OpenMatchMaking() override { PopupManager::ShowPopup<PopupMatchMaking>()->Initialize(); }
  void OpenUnlockFeature(const UnlockFeatureData::UnlockFeature& feature) override {
    PopupManager::ShowPopup<PopupUnlockFeature>()->Initialize(feature);
  }
  void PointAt(engine::Object& control) override { PopupManager::ShowPopup<PopupTutorial>()->SetupTouch(control); }
  void StopPointing() override {
    // There may be no pointer popup at all, in which case there is nothing to hide.
    if (const auto pointer = PopupTutorial::CheckInstance()) pointer->Hide();
  }

  // The shop names no music of its own, so the battle's goes on beneath it.
  bool KeepsBattleMusic() const override {
    // The popup must be both showing and a PopupShop; the cast gives null for any other kind, so
    // one shop among several open popups is enough.
    return std::ranges::any_of(PopupManager::Instance()->OpenPopups(), [](const GamePlugins::BasePopup* popup) {
      return popup->isShowed() && dynamic_cast<const PopupShop*>(popup);
    });
  }
};

// Constructing this global is what registers the menus, during static initialization; nothing else
// here refers to it.
MenusForBattles menus;

}  // namespace
}  // namespace quillmar
