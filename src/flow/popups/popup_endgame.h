#pragma once

#include <vector>

#include "data/economy/res_info.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
}

namespace quillmar {

class GameResAnimation;
class LayoutListRes;

/// Closes every battle: grants a win's reward and offers more for an ad, and leads on to the menus or the next battle.
class PopupEndgame : public GamePlugins::BasePopup {
 public:
  /// Grants the rewards once: a moment later, or when the popup goes if that is sooner.
  void ShowPopupWin(std::vector<ResInfo> rewards);
  void ShowPopupLose();

  void OnClickRewardBonus();
  void OnClickGetRandomReward();
  void OnClickNextBattle();
  void OnClickBackToMenu();
  void OnClickRetry();
  void OnClickUpgrade();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnDisable() override;
  void OnApplicationQuit() override { GrantOwedReward(); }

 private:
  void ShowLayout(bool hasWon);
  bool UnlockFeatureIfDue();
  void GrantOwedReward();
  void DoubleReward();
  void GrantRandomReward();
  void FlyIconsFrom(const engine::Button& button);
  void ConsoleFirstLoss();
  void BeginLeaving();

  engine::Ref<engine::Object> layoutWin, layoutLose;
  engine::Ref<engine::Button> btnBonusReward, btnRandomReward, btnWinNextBattle, btnWinBackToMenu;
  engine::Ref<engine::Button> btnRetryLv, btnUpgrade, btnLoseBackToMenu, btnLoseNextBattle;
  engine::Ref<LayoutListRes> layoutListGift;
  engine::Ref<GameResAnimation> gameResAnimation;
  engine::Sprite spGold, spGem;
  /// This win has opened a mode, so the next battle is chosen among the modes.
  bool isRequiredOpenSelectMode = false;
  /// The reward on show, and what is yet to be granted of it, which is also stored as owed until then.
  std::vector<ResInfo> resCache, owed;
  int owedId = 0;
};

}  // namespace quillmar
