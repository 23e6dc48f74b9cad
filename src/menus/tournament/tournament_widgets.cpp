/*
 * Holds small parts that tournament panels are built from: avatar buttons, a display of the
 * standing, and the music. They keep no copy of the state but read TournamentData's static values
 * each frame, so a change made elsewhere shows without a message. The avatar button is the one
 * that writes, storing the choice at once.
 */
#include "menus/tournament/tournament_widgets.h"

#include "data/audio/sound_manager.h"
#include "data/campaign/campaign_data.h"
#include "data/tournament/tournament_data.h"
#include "foundation/text/ui_extensions.h"
#include "menus/tournament/portraits.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using sdk::UIExtensions::SetValue;

const bool kRegistered = engine::Register<TournamentAvatarButton, TournamentStanding, TournamentMusic>();

}  // namespace

void TournamentAvatarButton::Describe(engine::Fields& fields) { fields("avatar", avatar)("chosenMark", chosenMark); }

void TournamentAvatarButton::Listen(engine::Messages& messages) {
  messages("Choose", [this] {
    SoundManager::PlayClickButton();
    TournamentData::avatar = avatar;
    TournamentData::Save();
  });
}

// Comparing on each frame clears the mark of the former choice without the buttons knowing of one
// another.
void TournamentAvatarButton::OnFrame() { chosenMark->SetActive(avatar == TournamentData::avatar); }

void TournamentStanding::Describe(engine::Fields& fields) {
  // A panel may leave out any of these, so OnLateFrame tests each reference before use.
  fields.Optional("roundText", roundText).Optional("difficultyText", difficultyText).Optional("rivalText", rivalText);
  fields.Optional("avatarImage", avatarImage).Optional("rivalImage", rivalImage).Optional("crownImage", crownImage);
  fields("crowns", crowns);
}

void TournamentStanding::OnLateFrame() {
  const int difficulty = TournamentData::difficulty;
  // A difficulty outside the list gives an empty sprite instead of a bad index: with three crowns,
  // both -1 and 3 are refused.
  const bool hasCrown = difficulty >= 0 && difficulty < std::ssize(crowns);
  const engine::Sprite crown = hasCrown ? crowns[difficulty] : engine::Sprite();
  const Persona rival = TournamentData::GetOpponent();

  if (roundText) SetValue(roundText, TournamentData::GetTournamentRound());
  if (difficultyText) SetValue(difficultyText, CampaignData::DifficultyToString(difficulty));
  if (avatarImage) avatarImage->sprite = FindPortrait(TournamentData::avatar);
  if (crownImage) crownImage->sprite = crown;
  // After the final, only the crown is left to face.
  if (rivalImage) rivalImage->sprite = rival ? FindPortrait(PortraitName(rival->type)) : crown;
  // An empty text replaces the last rival's name, which would otherwise stay on display.
  if (rivalText) SetValue(rivalText, rival ? rival->name : std::string());
}

void TournamentMusic::OnEnable() { SoundManager::Instance().PlayMusicBg("MusicTournament", true); }

// Tests the pointer because the manager may already be gone when this is disabled, for example
// while the scene is torn down.
void TournamentMusic::OnDisable() {
  if (SoundManager::instance) SoundManager::instance->PauseMusic();
}

}  // namespace quillmar
