#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/screens/base_screen.h"
#include "platform/draw/sprite.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

/// The screen of the knock-out tournament. Of its panels it shows the one that fits the stored state.
class TournamentMenu : public GamePlugins::BaseScreen {
 public:
  /// Set on the way back from a battle: a tournament in progress then opens on the ladder.
  static inline bool previousMainMenu = false;

  /// The portraits of the personas and avatars, by capitalized name.
  std::map<std::string, engine::Sprite> avatars;

  /// Closes the top popup and shows the screen, or starts it afresh when it is in front.
  static void Open();

  void Back();
  void StartTournament(int difficulty);
  void SetAvatarButton();
  /// Does nothing without enough gems.
  void SkipTimer();

  void ShowRelevantScreen();
  void ShowStartScreen() { ShowOnBoard(*startScreen); }
  void ShowTimerScreen() { ShowOnBoard(*timerScreen); }
  void ShowTournamentScreen() { ShowOnBoard(*resumeScreen); }
  void ShowLadderScreen();
  void ShowWinLossScreen();
  void HideScreens();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void LoadSprite(const std::string& imageName);
  void ShowOnBoard(engine::Object& panel);
  void ShowCrowns();
  void SkipAhead();

  std::vector<engine::Ref<engine::Button>> selectModeButton;
  engine::Ref<engine::Button> setAvatarButton, showLadderButton, crownButton, profileButton, closeTrophyRoomButton,
      backButton;
  engine::Ref<engine::Object> tournamentBoard, tournamentScreen, timerScreen, resumeScreen, startScreen, mainCanvas,
      winLossCanvas, avatarSelection, topRightMenu, trophyRoom, tournamentMusic;
  engine::Ref<engine::Text> crownsText, normalCrowns, hardCrowns, insaneCrowns;
};

}  // namespace quillmar
