/*
 * Ends a tournament with a win panel or a loss panel, chosen from TournamentData when the screen
 * is enabled. A win is dismissed by touch. After a loss the player either pays gems, which
 * continues the tournament and lets the menu pick its panel again, or confirms giving up, which
 * takes the same way out as a win.
 */
#include "menus/tournament/tournament_win_loss_screen.h"

#include "data/audio/sound_manager.h"
#include "data/tournament/tournament_data.h"
#include "foundation/text/ui_extensions.h"
#include "menus/tournament/tournament_gems.h"
#include "menus/tournament/tournament_menu.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/are_you_sure.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<TournamentWinLossScreen>();

// The cleared flag must be saved before the menu opens, because the menu's OnEnable loads the data
// again and an unsaved change could be lost.
void Dismiss() {
  TournamentData::shouldShowWinLoss = false;
  TournamentData::Save();
  TournamentMenu::Open();
}

}  // namespace

void TournamentWinLossScreen::OnCreate() { tournamentMenu = object().GetInParents<TournamentMenu>(); }

void TournamentWinLossScreen::Describe(engine::Fields& fields) {
  fields("winScreen", winScreen)("lossScreen", lossScreen)("giveUpScreen", giveUpScreen);
  fields("continueButton", continueButton)("giveUpButton", giveUpButton)("areYouSure", areYouSure);
  fields("gemsToContinueText", gemsToContinueText);
  fields("gemCostToContinue", gemCostToContinue);
}

void TournamentWinLossScreen::OnEnable() {
  const bool hasWon = TournamentData::HasWonTournament();
  winScreen->SetActive(hasWon);
  lossScreen->SetActive(!hasWon);
  // The end sounds that close a battle also carry the champion's and the knocked-out player's panels.
  SoundManager::Instance().PlayMusicBg(hasWon ? "EffGameWin" : "EffGameLose", true);
  // Undoes what AreYouSureClick may have left behind, so the screen always opens with the offer
  // and without the question.
  giveUpScreen->SetActive(true);
  areYouSure->object().SetActive(false);
  sdk::UIExtensions::SetValue(gemsToContinueText, gemCostToContinue);
}

void TournamentWinLossScreen::OnStart() {
  continueButton->onClick.Subscribe(this, [this] { ContinueAfterLosing(); });
  giveUpButton->onClick.Subscribe(this, [this] { AreYouSureClick(); });
}

void TournamentWinLossScreen::OnFrame() {
  // Touches are ignored after a loss, where one of the buttons has to decide.
  if (TournamentData::HasWonTournament() && engine::Input::TouchBegan()) Dismiss();
}

void TournamentWinLossScreen::AreYouSureClick() {
  SoundManager::PlayClickButton();
  // GiveUp is static and needs no screen. The cancel callback uses this object and is therefore
  // tied to its lifetime; it brings back the panel hidden below.
  areYouSure->Show(GiveUp, engine::Owned(this, [this] { giveUpScreen->SetActive(true); }));
  giveUpScreen->SetActive(false);
}

void TournamentWinLossScreen::GiveUp() {
  sdk::FIRhelper::logEvent("give_up_tournament");
  Dismiss();
}

void TournamentWinLossScreen::ContinueAfterLosing() {
  SoundManager::PlayClickButton();
  // Without payment the tournament stays lost and the screen stays as it is.
  if (!TryPayTournamentGems(gemCostToContinue)) return;
  sdk::FIRhelper::logEvent("continue_tournament");
  TournamentData::ContinueTournament();
  tournamentMenu->ShowRelevantScreen();
}

}  // namespace quillmar
