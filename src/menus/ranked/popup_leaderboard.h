#pragma once

#include <vector>

#include "data/ranked/leaderboard_manager.h"
#include "foundation/popups/base_popup.h"
#include "platform/draw/sprite.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace quillmar {

class UserInfoUI;

/// One player of the leaderboard.
class LeaderboardUserUI : public engine::Component {
 public:
  void Initialize(const UserInfo& user, engine::Sprite icon, LeaderboardManager::TypeOfLeaderboard type);
  void Hide() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<UserInfoUI> userInfoUI;
  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::Image> imgIcon;
  /// Shown on the local player's row.
  engine::Ref<engine::Object> ownMark;
  UserInfo userInfo;
};

/// Lists players by stars or by team power.
class PopupLeaderboard : public GamePlugins::BasePopup {
 public:
  using Tab = LeaderboardManager::TypeOfLeaderboard;

  struct TabButton {
    Tab tab = Tab::Power;
    engine::Ref<engine::Button> button;

    void Describe(engine::Fields& fields);
  };

  /// Opens on the star ranking.
  void Initialize();
  void OnSelecteTab(Tab tab);
  void ShowLeaderboard(const LeaderboardManager::Board& leaderboard);
  engine::Sprite GetIcon(Tab tab) const { return tab == Tab::Star ? starIconSprite : powerIconSprite; }
  void Hide() { OnCloseClick(); }

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnClose;
  std::vector<TabButton> tabButtons;
  Tab selectedTab = Tab::Power;
  engine::Ref<LeaderboardUserUI> leaderboardUserUIPrefab;
  std::vector<engine::Ref<LeaderboardUserUI>> leaderboardUserUIs;
  engine::Ref<engine::ScrollView> scrollRect;
  /// Says why nobody but the player is listed.
  engine::Ref<engine::Object> aloneNotice;
  engine::Sprite selectedButtonSprite, unselectedButtonSprite, powerIconSprite, starIconSprite;
};

}  // namespace quillmar
