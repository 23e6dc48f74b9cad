/*
 * Fills the battle's bar of counters, health gauges and clock in one of two layouts. `InitTopBar`
 * picks the layout from the game type, writes the texts that it does not refresh later, and hands
 * the HUD the clock and animators of that layout. From then on `OnPhysicsStep` polls the teams and
 * passes their numbers to the gauges and to `ShowCounters`, which remembers what it last wrote.
 * `InitTopBar` uses the current battlefield, level and HUD without testing them, so all of these
 * must exist first.
 */
#include "flow/hud/top_bar.h"

#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/structures/statue.h"
#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "data/profile/profile_data.h"
#include "data/profile/profile_manager.h"
#include "data/ranked/pvp_manager.h"
#include "flow/game.h"
#include "flow/hud/gauges.h"
#include "flow/hud/hud.h"
#include "flow/hud/progress_timmer.h"
#include "flow/popups/popup_pause.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/tween/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using sdk::UIExtensions::SetValue;

// Nothing reads the value; the constant exists so that its initializer registers the type while
// the program starts.
const bool kRegistered = engine::Register<TopBar>();

// Needs a current level. `UpdateTopBar` therefore tests `LevelRules::current` before it asks which
// layout applies.
GAME_TYPE Mode() { return LevelRules::current->GetGameType(); }
bool ShowsBothSides() { return Mode() == GAME_TYPE::RANKING || Mode() == GAME_TYPE::TOURNAMENT; }

// Joins the key's text and the number with a space: a key whose text is "Level" and the number 3
// give "Level 3".
std::string Numbered(std::string_view key, int number) {
  return engine::Format("{0} {1}", sdk::MutilLanguage::getStringWithKey(key), number);
}

void ShowHealth(const Team& team, Health& gauge) {
  if (team.statue) gauge.UpdateHealth(static_cast<int>(team.statue->health));
}

}  // namespace

void TopBar::OnStart() { pauseButton->onClick.Subscribe(this, OnPauseClick); }

void TopBar::OnPhysicsStep() {
  if (Battlefield::IsFullyInitialized) UpdateTopBar();
}

void TopBar::InitTopBar() {
  const bool isOnline = ShowsBothSides();
  if (isOnline) {
    IntroduceBothSides();
  } else if (Mode() == GAME_TYPE::REDUVAZ_AVOZA) {
    // The stored day counts from zero, so day 0 is shown as 1. The selected level below is shown
    // as it is.
    SetValue(nightTxt, Numbered("endless_night", ReduvazAvozaData::_currentDay() + 1));
  } else {
    SetValue(nightTxt, Numbered("level", CampaignData::selectedLevel));
  }
  onlineInfor->SetActive(isOnline);
  offlineInfor->SetActive(!isOnline);

  // The HUD keeps references into the chosen layout, so code that goes through it need not know
  // which layout is active. They have to be set again whenever the layout is chosen anew.
  Hud& hud = *Hud::instance;
  if (hud.training) hud.training->SetBool("bothSides", isOnline);
  hud.progressTimmer = isOnline ? onlineTimer : offlineTimer;
  hud.goldAnimator = (isOnline ? playerGold : offlineGold)->object().GetInParents<engine::Animator>();
  hud.populationAnimator = (isOnline ? playerPopulation : offlinePopulation)->object().GetInParents<engine::Animator>();
}

void TopBar::IntroduceBothSides() {
  // The maximum is set here once, and later steps send the current health alone. A missing statue
  // leaves that gauge's maximum untouched.
  const Battlefield& field = *Battlefield::current;
  if (field.friendlyStatue) playerHealth->SetMaxHealth(static_cast<int>(field.friendlyStatue->maxHealth));
  if (field.enemyStatue) opponentHealth->SetMaxHealth(static_cast<int>(field.enemyStatue->maxHealth));
  playerAvt->sprite = ProfileManager::GetUserAvatar();
  playerName->SetText(ProfileManager::GetUserName());
  opponentHealthImg->sprite = redHealthSprite;

  // One lookup serves both the bar and the speech bubble, so the two cannot disagree about who the
  // opponent is.
  const auto [name, portrait] = Opponent();
  opponentAvt->sprite = portrait;
  opponentName->SetText(name);
  // The persona plays the side and speaks, but the player meets it under this name and face.
  if (const auto& bubble = Hud::instance->personalityMessage)
    bubble->Get<PersonalityMessage>()->Introduce(name, portrait);
}

std::pair<std::string, engine::Sprite> TopBar::Opponent() {
  const auto& matched = PvpManager::Instance()->Opponent;
  // The sources are tried in order: the matched player, the waiting persona, then the persona that
  // the level holds. A ranking battle without a matched player falls through to the personas.
  if (Mode() == GAME_TYPE::RANKING && matched) return {matched->name, ProfileData::GetAvatar(matched->avatarId)};
  // A tournament level takes its persona only after the set-up.
  if (const Persona& persona = Game::personalityToLoad) return {persona->name, persona->smallProfilePicture};
  // Once a level has taken the waiting persona, `personalityToLoad` is empty and the persona is
  // found here instead.
  if (const Personality* persona = LevelRules::current->personality)
    return {persona->name, persona->smallProfilePicture};
  // With no source at all, the name is empty and the sprite is a default one.
  return {};
}

void TopBar::UpdateTopBar() {
  const Battlefield* field = Battlefield::current;
  // The method is public, so it can be called without `OnPhysicsStep`'s test; it then leaves the
  // bar as it is until there is a field, a player's team and a level.
  if (!field || !field->friendlyTeam || !LevelRules::current) return;
  if (!ShowsBothSides()) return ShowCounters(*field->friendlyTeam, offlineGold, offlinePopulation, offlineCounts);
  // Health goes to the gauges on each call, without the comparison that `ShowCounters` makes for
  // its texts.
  ShowHealth(*field->friendlyTeam, *playerHealth);
  ShowHealth(*field->enemyTeam, *opponentHealth);
  ShowCounters(*field->friendlyTeam, playerGold, playerPopulation, playerCounts);
  ShowCounters(*field->enemyTeam, opponentGold, opponentPopulation, opponentCounts);
}

void TopBar::ShowCounters(const Team& team, engine::Text* gold, engine::Text* population, Counts& shown) {
  // The limit is part of the comparison, so a change from 12/50 to 12/60 is written although gold
  // and population stayed the same. Before the first write the remembered gold is empty, which
  // differs even from 0, so a side that starts with nothing still gets its texts.
  const Counts now{team.gold, team.GetPopulation(), LevelRules::current->populationLimit};
  // Nothing else writes these texts, so the same numbers would show the same words; a missing text is reported.
  if (gold && population && shown == now) return;
  shown = now;
  SetValue(gold, team.gold);
  SetValue(population, engine::Format("{0}/{1}", team.GetPopulation(), LevelRules::current->populationLimit));
}

void TopBar::VisibeBtnPause(bool isVisible) { pauseButton->object().SetActive(isVisible); }

void TopBar::ResetClocks() {
  // Both clocks are reset, including the one in the hidden layout, so the call does not depend on
  // which layout `InitTopBar` chose.
  for (ProgressTimmer* clock : {onlineTimer, offlineTimer}) {
    clock->ResetTime();
    clock->ResetText();
  }
}

void TopBar::OnPauseClick() {
  SoundManager::PlayClickButton();
  GamePlugins::PopupManager::ShowPopup<PopupPause>({}, {}, false);
}

// Pairs the members with the names under which they are described. The remembered `Counts` are
// left out because they are built up while the battle runs.
void TopBar::Describe(engine::Fields& fields) {
  fields("playerAvt", playerAvt)("playerName", playerName)("playerHealth", playerHealth);
  fields("playerGold", playerGold)("playerPopulation", playerPopulation);
  fields("opponentAvt", opponentAvt)("opponentName", opponentName)("opponentHealth", opponentHealth);
  fields("opponentGold", opponentGold)("opponentPopulation", opponentPopulation);
  fields("offlineGold", offlineGold)("offlinePopulation", offlinePopulation)("nightTxt", nightTxt);
  fields("onlineTimer", onlineTimer)("offlineTimer", offlineTimer);
  fields("onlineInfor", onlineInfor)("offlineInfor", offlineInfor)("pauseButton", pauseButton);
  fields("opponentHealthImg", opponentHealthImg)("redHealthSprite", redHealthSprite);
}

}  // namespace quillmar
