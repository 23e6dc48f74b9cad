/*
 * Introduces a battle on a scroll and starts the game when the scroll is closed. Load picks the
 * texts and the layout by game mode, and in the modes that wait for the player it also stops time.
 * Close undoes this in turn: it hides the scroll, sets time running and then calls StartGame.
 * Game::instance and its level must exist before Load.
 */
#include "flow/hud/start_of_game_scroll.h"

#include "data/audio/play_sound.h"
#include "flow/game.h"
#include "flow/levels/level.h"
#include "foundation/text/ui_extensions.h"
#include "platform/text/terms.h"
#include "platform/ui/text.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

using sdk::UIExtensions::SetText;
using sdk::UIExtensions::SetValue;

const bool kRegistered = engine::Register<StartOfGameScroll>();

}  // namespace

void StartOfGameScroll::Load() {
  SetShown(true);
  // The survivors display takes the place of the description and the objective, so exactly one of
  // the two layouts shows.
  const bool isNight = Game::instance->level->GetGameType() == GAME_TYPE::REDUVAZ_AVOZA;
  reduvazAvozAurvivorsDisplay->SetActive(isNight);
  description->object().SetActive(!isNight);
  objective->object().SetActive(!isNight);

  if (Game::GameType == GAME_TYPE::CAMPAIGN) IntroduceCampaignLevel();
  if (Game::GameType == GAME_TYPE::TOURNAMENT) IntroduceTournamentRound();
  // Time stands still behind the scroll until Close sets the scale back to 1. Load leaves the
  // scale alone in the other modes.
  if (isNight || Game::GameType == GAME_TYPE::CAMPAIGN) engine::Time::SetScale(0);
  // Ranking shows no scroll: hiding the parent takes back what SetShown did above.
  if (Game::GameType == GAME_TYPE::RANKING) object().parent()->SetActive(false);
  PlayPlainSound("ScrollOpen");
}

void StartOfGameScroll::IntroduceCampaignLevel() {
  const Level& level = *Game::instance->level;
  const int number = CampaignData::selectedLevel;
  // A replay is told as the card told it; only the objective comes from the level that it replays.
  if (CampaignData::IsReplay(number)) {
    SetTextWith(title, CampaignData::kNumberedTitleKey, number);
    SetText(description, CampaignData::StoryKey(number));
  } else {
    SetText(title, level.title);
    SetText(description, level.description);
  }
  SetText(objective, level.toWin);
}

void StartOfGameScroll::IntroduceTournamentRound() {
  SetValue(title, engine::terms::Translate(Game::tournamentLevel.levelTitle));
  SetValue(description, engine::terms::Translate(Game::tournamentLevel.levelDescription));
  SetText(objective, Game::instance->level->toWin);
}

void StartOfGameScroll::Close() {
  SetShown(false);
  engine::Time::SetScale(1);
  Game::instance->StartGame();
}

void StartOfGameScroll::SetShown(bool isShown) {
  object().SetActive(isShown);
  // The parent is switched too, since Load may have hidden it for a ranking battle.
  object().parent()->SetActive(isShown);
}

void StartOfGameScroll::Describe(engine::Fields& fields) {
  fields("title", title)("description", description)("objective", objective);
  fields("reduvazAvozAurvivorsDisplay", reduvazAvozAurvivorsDisplay);
}

void StartOfGameScroll::Listen(engine::Messages& messages) {
  messages("Close", [this] { Close(); });
}

}  // namespace quillmar
