#pragma once

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class AreYouSure;

/// A popup with the survival mode's records, from which the run is continued or a new one begun.
class ReduvazAvozaMenu : public GamePlugins::BasePopup {
 public:
  void ContinueButton();
  /// Asks first when a run would be lost.
  void NewGameButton();
  void MainMenuButton();
  void ShowLeaderboard() {}
  void StartNewGame();
  void OnJoinGame();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Button> continueButton, newGameButton, mainMenuButton, leaderboardButton;
  engine::Ref<engine::Text> currentDayText, totalZombiesKilled, bestDaysSurvived;
  engine::Ref<AreYouSure> areYouSure;
};

}  // namespace quillmar
