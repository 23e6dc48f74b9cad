/*
 * Shows a ranking by stars or by team power, one tab at a time. Opening takes the same path as a
 * tap: `OnSelecteTab` marks the buttons, puts up a loading panel and requests the board, and the
 * answer ends in `ShowLeaderboard`, which fills the rows. `selectedTab` links these steps, as it
 * filters repeated taps and picks the icon and value of the rows.
 */
#include "menus/ranked/popup_leaderboard.h"

#include "data/profile/profile_data.h"
#include "data/profile/profile_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/profile/user_info_ui.h"
#include "menus/road/loading_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "widgets/list_rows.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupLeaderboard, LeaderboardUserUI>();

}  // namespace

void LeaderboardUserUI::Describe(engine::Fields& fields) {
  fields("userInfoUI", userInfoUI)("txtValue", txtValue)("imgIcon", imgIcon)("ownMark", ownMark);
}

void LeaderboardUserUI::Initialize(const UserInfo& user, engine::Sprite icon, PopupLeaderboard::Tab type) {
  userInfo = user;
  userInfoUI->Initialize(user.name, ProfileData::GetAvatar(user.avatarId), ProfileData::GetFrame(user.frameId));
  imgIcon->sprite = icon;
  sdk::UIExtensions::SetValue(txtValue, type == PopupLeaderboard::Tab::Star ? user.Star() : user.teamPower);
  ownMark->SetActive(user.userId == ProfileManager::Id());
  // The template is hidden in `PopupLeaderboard::Initialize`, so a row switches itself on once it
  // is filled.
  object().SetActive(true);
}

void PopupLeaderboard::TabButton::Describe(engine::Fields& fields) { fields("tab", tab)("button", button); }

void PopupLeaderboard::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnClose", btnClose)("tabButtons", tabButtons)("leaderboardUserUIPrefab", leaderboardUserUIPrefab);
  fields("scrollRect", scrollRect)("aloneNotice", aloneNotice);
  fields("selectedButtonSprite", selectedButtonSprite)("unselectedButtonSprite", unselectedButtonSprite);
  fields("powerIconSprite", powerIconSprite)("starIconSprite", starIconSprite);
}

void PopupLeaderboard::OnStart() {
  btnClose->onClick.Subscribe(this, [this] { Hide(); });
  // Each handler takes its tab by value, because `each` ends with the loop while the handler lives
  // on.
  for (const TabButton& each : tabButtons)
    each.button->onClick.Subscribe(this, [this, tab = each.tab] { OnSelecteTab(tab); });
}

void PopupLeaderboard::Initialize() {
  leaderboardUserUIPrefab->Hide();
  // `OnSelecteTab` ignores the tab that is already selected. Starting from the other one makes the
  // call below go through, even if the popup was last left on stars.
  selectedTab = Tab::Power;
  OnSelecteTab(Tab::Star);
}

void PopupLeaderboard::OnSelecteTab(Tab tab) {
  if (tab == selectedTab) return;
  selectedTab = tab;
  // Goes over all the buttons, so that the one selected before gets its plain sprite back.
  for (const TabButton& each : tabButtons)
    each.button->object().Require<engine::Image>().sprite =
        each.tab == tab ? selectedButtonSprite : unselectedButtonSprite;

  const auto loading = GamePlugins::PopupManager::ShowPopup<LoadingPanel>();
  loading->Init();
  const auto onBoard = [this, loading, tab](const LeaderboardManager::Board& board) {
    if (loading) loading->Hide();
    // An empty answer is replaced by the manager's board with the current user for the requested
    // tab.
    ShowLeaderboard(board.empty() ? LeaderboardManager::Instance()->GetLeaderboardWithCurrentUser(tab) : board);
  };
  LeaderboardManager::Instance()->GetLeaderboard(tab, engine::Owned(this, onBoard));
}

void PopupLeaderboard::ShowLeaderboard(const LeaderboardManager::Board& leaderboard) {
  FillRows(leaderboardUserUIs, *leaderboardUserUIPrefab, leaderboard,
           [this](LeaderboardUserUI& row, const UserInfo& user) {
             row.Initialize(user, GetIcon(selectedTab), selectedTab);
           });
  // Counts the player's own row, so a board of one still brings up the notice.
  aloneNotice->SetActive(leaderboard.size() <= 1);
  scrollRect->SetVerticalPosition(1);
}

}  // namespace quillmar
