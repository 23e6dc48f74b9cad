/*
 * Handles the two answers to a question box that is shown by activating its object. Both answers
 * play the click and hide the box, and continuing then opens the tournament menu.
 */
#include "menus/tournament/are_you_sure_for_tournament.h"

#include "data/audio/sound_manager.h"
#include "menus/tournament/tournament_menu.h"
#include "platform/ui/button.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<AreYouSureForTournament>();

}  // namespace

void AreYouSureForTournament::Describe(engine::Fields& fields) {
  fields("notYetButton", notYetButton)("continueButton", continueButton);
}

void AreYouSureForTournament::OnStart() {
  notYetButton->onClick.Subscribe(this, [this] { NotYesButton(); });
  continueButton->onClick.Subscribe(this, [this] { ContinueToTournament(); });
}

void AreYouSureForTournament::NotYesButton() {
  SoundManager::PlayClickButton();
  object().SetActive(false);
}

void AreYouSureForTournament::ContinueToTournament() {
  SoundManager::PlayClickButton();
  // Hidden rather than destroyed, so activating the object can ask again.
  object().SetActive(false);
  TournamentMenu::Open();
}

}  // namespace quillmar
