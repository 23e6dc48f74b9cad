/*
 * Wires the buttons of the home screen's three bars to the popups and screens they open. Each bar
 * passes its buttons through Bind when it starts, so they share the click sound and the optional
 * analytics event. Popups of the menus are opened directly, while the upgrade, mode and level
 * choices go through MenuSeam.
 */
#include "menus/home/main_bars.h"

#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "flow/game.h"
#include "flow/menu_seam.h"
#include "foundation/popups/popup_manager.h"
#include "menus/mail/popup_mail.h"
#include "menus/quests/popup_quest_achievement.h"
#include "menus/rewards/popup_daily_gift.h"
#include "menus/rewards/popup_spin.h"
#include "menus/shop/popup_shop.h"
#include "platform/ui/button.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<MainBottomBar, MainLeftBar, MainRightBar>();

constexpr int kGiftDays = 7;

/// An absent button is skipped, and an empty event is not logged.
void Bind(engine::Button* button, std::string_view event, void (*open)()) {
  if (!button) return;
  // The handler keeps only a view of the event name, so callers must pass text that outlives the
  // button, such as a literal. `open` is a plain function pointer, so a lambda given here cannot
  // capture.
  button->onClick.Subscribe(button, [event, open] {
    SoundManager::PlayClickButton();
    if (!event.empty()) sdk::FIRhelper::logEvent(event);
    open();
  });
}

template <class Popup>
void Open() {
  PopupManager::ShowPopup<Popup>({}, {}, false);
}

void BindGift(engine::Button* button) {
  Bind(button, {}, Open<PopupDailyGift>);
  // The days are checked once, when the bar starts; a button hidden here is not shown again by
  // this code.
  if (button && !AreGiftDaysLeft()) button->object().SetActive(false);
}

}  // namespace

// The seventh login day still counts; the eighth does not.
bool AreGiftDaysLeft() { return DataManager::totalDayLogin() <= kGiftDays; }

void MainBottomBar::OnStart() {
  Bind(btnUpgrade, "open_upgrade_from_menu", [] { MenuSeam::Get().OpenUpgrade(); });
  Bind(btnShop, "open_upgrade_from_menu", [] { PopupManager::ShowPopup<PopupShop>({}, {}, false)->showShopGoldGem(); });
  Bind(btnModes, "open_select_mode_from_menu", [] {
    // The game type is set first, so it is already CAMPAIGN when the mode choice opens.
    Game::GameType = GAME_TYPE::CAMPAIGN;
    MenuSeam::Get().OpenSelectMode();
  });
  Bind(btnBattleRanking, "play_button_rank_from_menu", [] { MenuSeam::Get().OpenSelectLevel(); });
}

void MainBottomBar::Describe(engine::Fields& fields) {
  fields("btnUpgrade", btnUpgrade)("btnShop", btnShop)("btnModes", btnModes)("btnBattleRanking", btnBattleRanking);
}

void MainLeftBar::OnStart() {
  Bind(btnSpin, {}, Open<PopupSpin>);
  Bind(btnQuest, {}, Open<PopupQuestAchievement>);
  BindGift(btnChest);
}

void MainLeftBar::Describe(engine::Fields& fields) {
  fields("btnSpin", btnSpin)("btnChest", btnChest)("btnQuest", btnQuest);
}

void MainRightBar::OnStart() {
  Bind(btnMail, {}, Open<PopupMail>);
  Bind(btnQuest, {}, Open<PopupQuestAchievement>);
  BindGift(btnDailyGift);
}

void MainRightBar::Describe(engine::Fields& fields) {
  // These two may be missing from a layout, which is why Bind and BindGift accept a null button.
  fields("btnMail", btnMail).Optional("btnDailyGift", btnDailyGift).Optional("btnQuest", btnQuest);
}

}  // namespace quillmar
