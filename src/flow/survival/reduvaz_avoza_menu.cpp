/*
 * Shows the records of the survival mode and starts a night from them. OnStart wires the buttons
 * and fills the texts once, from ReduvazAvozaData. Continue and New Game both end in EnterNight,
 * which differs between them in whether the stored run is replaced first; a day other than 0 is
 * what counts as a run in progress.
 */
#include "flow/survival/reduvaz_avoza_menu.h"

#include "data/audio/sound_manager.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/game.h"
#include "flow/menu_seam.h"
#include "foundation/popups/popup_manager.h"
#include "platform/input/input.h"
#include "platform/text/terms.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "widgets/are_you_sure.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<ReduvazAvozaMenu>();

bool IsRunInProgress() { return ReduvazAvozaData::_currentDay() != 0; }

// Plays the click itself, so callers that come straight here must not. The game type is set before
// the game is shown.
void EnterNight(bool isNewRun) {
  SoundManager::PlayClickButton();
  ReduvazAvozaData::SwitchToReduvazAvozaMode();
  if (isNewRun) ReduvazAvozaData::StartNewReduvazAvozaCampaign();
  Game::GameType = GAME_TYPE::REDUVAZ_AVOZA;
  PopupManager::SequenceHidePopup();
  Game::Instance()->Show();
}

}  // namespace

void ReduvazAvozaMenu::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("continueButton", continueButton)("newGameButton", newGameButton)("mainMenuButton", mainMenuButton);
  fields.Optional("leaderboardButton", leaderboardButton)("areYouSure", areYouSure)("currentDayText", currentDayText);
  fields("totalZombiesKilled", totalZombiesKilled)("bestDaysSurvived", bestDaysSurvived);
}

void ReduvazAvozaMenu::OnStart() {
  continueButton->onClick.Subscribe(this, [this] { ContinueButton(); });
  newGameButton->onClick.Subscribe(this, [this] { NewGameButton(); });
  mainMenuButton->onClick.Subscribe(this, [this] { MainMenuButton(); });
  if (leaderboardButton) leaderboardButton->onClick.Subscribe(this, [this] { ShowLeaderboard(); });

  continueButton->object().SetActive(IsRunInProgress());
  // Days are stored from 0, so day 0 reads as night 1.
  const std::string night = std::to_string(ReduvazAvozaData::_currentDay() + 1);
  currentDayText->SetText("(" + engine::terms::Translate("Night") + " " + night + ")");
  totalZombiesKilled->SetText(std::to_string(ReduvazAvozaData::_totalZombiesKilled()));
  bestDaysSurvived->SetText(std::to_string(ReduvazAvozaData::_bestDaysSurvived()));
}

void ReduvazAvozaMenu::OnFrame() {
  if (isShowed() && engine::Input::KeyPressed(engine::Key::kEscape)) MainMenuButton();
}

// With no run to continue, this begins a new one.
void ReduvazAvozaMenu::ContinueButton() { EnterNight(!IsRunInProgress()); }

void ReduvazAvozaMenu::NewGameButton() {
  // With nothing to lose there is no question to ask. This leaves before the click below, which
  // EnterNight would otherwise double.
  if (!IsRunInProgress()) return OnJoinGame();
  SoundManager::PlayClickButton();
  areYouSure->Show([this] { StartNewGame(); }, SoundManager::PlayClickButton);
}

void ReduvazAvozaMenu::StartNewGame() { OnJoinGame(); }

void ReduvazAvozaMenu::OnJoinGame() { EnterNight(true); }

void ReduvazAvozaMenu::MainMenuButton() {
  SoundManager::PlayClickButton();
  PopupManager::SequenceHidePopup();
  MenuSeam::Get().ShowMainMenu();
}

}  // namespace quillmar
