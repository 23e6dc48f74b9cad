// What a level tells the player, and the controls that its lessons lock.

#include "battle/teams/team.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/hud_inventory.h"
#include "flow/levels/level.h"
#include "flow/scripted/tutorial_arrow.h"
#include "foundation/text/ui_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace quillmar {
namespace {

constexpr float kMessageSeconds = 4;
constexpr int kArmyWorthAttackingWith = 10;
constexpr float kBoldness = 1.5f;
constexpr float kSecondsBeforeAttackTip = 60, kSecondsBeforeDefendTip = 30;
constexpr float kArrowDistance = 1.5f, kArrowSeconds = 1;

// True when the team has held this stance without a change for longer than `seconds`.
bool HasKept(const Team& team, Team::Stance stance, float seconds) {
  return team.stance == stance && engine::Time::Now() - team.timeOfStanceChange > seconds;
}

// Takes at least 11 military units and more than two thirds of the enemy's number. Twelve against
// 17 passes, since 18 > 17; twelve against 18 does not, since 18 > 18 is false.
bool IsStrongEnoughToAttack(const Team& team) {
  return team.militaryPopulation > kArmyWorthAttackingWith &&
         kBoldness * static_cast<float>(team.militaryPopulation) >
             static_cast<float>(team.enemyTeam->militaryPopulation);
}

void PointAt(const engine::Toggle& toggle) {
  if (TutorialArrow::instance) TutorialArrow::instance->PointAt(toggle.object(), kArrowDistance, kArrowSeconds);
}

void SetControlsUsable(Hud& hud, bool usable) {
  for (const auto& toggle : {hud.attackButton, hud.defendButton, hud.garrisonButton}) toggle->SetUsable(usable);
  for (const auto& button : hud.unitBuildButtons) button->SetUsable(usable);
  const auto* inventory = hud.inventoryHud->GetInChildren<HudInventory>(true);
  // The inventory and its toggle are both optional, so a HUD without them still has its other
  // controls switched.
  if (inventory && inventory->toggle) inventory->toggle->SetUsable(usable);
}

}  // namespace

void Level::ShowTutorialMessage(const std::string& message) {
  // Hiding the panel does not clear `currentMessage`, so the same key stays quiet even after the
  // panel has gone, until another message has been shown.
  if (message == currentMessage) return;
  engine::Object& panel = *game().tutorialMessage;
  // Switching the panel off first restarts its entrance when it is already visible.
  panel.SetActive(false);
  panel.SetActive(true);
  auto* label = panel.GetInChildren<engine::Text>();
  sdk::UIExtensions::SetText(label, message);
  // If the lookup leaves the label empty, the message itself is shown, so plain text works as well
  // as a key.
  if (label->text().empty()) sdk::UIExtensions::SetValue(label, message);
  currentMessage = message;
}

void Level::HideTutorialMessage() { game().tutorialMessage->SetActive(false); }

void Level::PulseTutorialMessage() {
  engine::Object& panel = *game().tutorialMessage;
  // Without this test, switching off and on would bring up a hidden panel.
  if (!panel.activeSelf()) return;
  panel.SetActive(false);
  panel.SetActive(true);
}

void Level::DelayedHideTutorialMessage() {
  // Hides the panel alone. An arrow stays, unlike with the delayed call in `ShowTip`.
  CallLater("HideTutorialMessage", kMessageSeconds, [this] { HideTutorialMessage(); });
}

void Level::HideTips() {
  if (TutorialArrow::instance) TutorialArrow::instance->object().SetActive(false);
  HideTutorialMessage();
}

void Level::ShowTip(const std::string& message) {
  ShowTutorialMessage(message);
  // The delayed call is made even when the message was skipped as a repeat, so an arrow that was
  // just set still goes away.
  CallLater("HideTips", kMessageSeconds, [this] { HideTips(); });
}

void Level::ShowReinforcementsTip() { ShowTip("tip_reinforcements"); }

// Runs each frame of a started battle, so the saved flags are what limits each tip to a single
// showing.
void Level::CheckForStanceTips() {
  if (GetGameType() != GAME_TYPE::CAMPAIGN || isInRailsTutorial) return;
  const Team& team = *game().friendlyTeam;
  const auto showOnce = [this](bool& hasShown, const engine::Toggle& toggle, const char* message) {
    // Sets the flag and reads its old value in one step; saving afterwards stores the flag with
    // the campaign's data.
    if (std::exchange(hasShown, true)) return;
    PointAt(toggle);
    ShowTip(message);
    CampaignData::Save();
  };
  // A defence level has no enemy statue to attack, so the attack tip is left out there.
  const bool hasTarget = levelType != LEVEL_TYPE::DEFENCE;
  if (hasTarget && IsStrongEnoughToAttack(team) && HasKept(team, Team::Stance::DEFEND, kSecondsBeforeAttackTip))
    showOnce(CampaignData::hasShownAttackTip, *game().hud->attackButton, "tip_attack");
  if (HasKept(team, Team::Stance::GARRISON, kSecondsBeforeDefendTip))
    showOnce(CampaignData::hasShownDefendTip, *game().hud->defendButton, "tip_defend");
}

void Level::EnableAllInteractions() {
  SetControlsUsable(*game().hud, true);
  // The build buttons are also enabled, which is a separate state from being usable;
  // `DisableAllInteractions` changes only the latter.
  for (const auto& button : game().hud->unitBuildButtons) button->SetEnabled(true);
}

void Level::DisableAllInteractions() { SetControlsUsable(*game().hud, false); }

}  // namespace quillmar
