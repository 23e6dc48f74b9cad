#pragma once

#include "foundation/screens/base_screen.h"
#include "platform/draw/sprite.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class AreYouSure;

/// The lobby of the survival mode: the player's records, and the way into a run.
class ScreenEndless : public GamePlugins::BaseScreen {
 public:
  /// Starts a run when none is in progress.
  void ContinueButton();
  /// With a run in progress it asks first, naming the night that would be lost.
  void NewGameButton();
  void StartNewGame() { NewGameButton(); }
  /// Discards the run in progress without asking.
  void OnJoinGame();
  void MainMenuButton();
  void VisibleBtnContinue(bool isVisible);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnShowFinish() override;

 private:
  void Refresh();

  engine::Ref<engine::Text> totalZombiesKilled, bestDaysSurvived;
  engine::Ref<engine::Button> mainMenuButton, continueButton, newGameButton;
  engine::Ref<AreYouSure> areYouSure;
  /// The new-game button's picture with a run in progress, and without.
  engine::Sprite newRunBesideContinue, newRunAlone;
};

}  // namespace quillmar
