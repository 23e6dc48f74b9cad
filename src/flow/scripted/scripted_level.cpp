/*
 * Gives scripted levels their shared access to the teams, the HUD and the ends of the field, and
 * the means to guide the player: arrow, slowed time, locked controls and prompts. Much of it
 * reaches through the running game and its HUD, so both must exist by then.
 */
#include "flow/scripted/scripted_level.h"

#include "battle/control/user_interface.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/scripted/tutorial_arrow.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"

namespace quillmar {
namespace {

constexpr float kSlowestTimeScale = 1e-6f;

}  // namespace

Team& ScriptedLevel::friends() { return *game().friendlyTeam; }

Team& ScriptedLevel::enemies() { return *game().enemyTeam; }

Hud& ScriptedLevel::hud() { return *game().hud; }

// The camera sits in the middle of its view, so it stops half a screen inside the edge: 8 for a
// field from 0 and a screen 16 wide.
float ScriptedLevel::LeftmostView() { return game().FieldLeft() + Game::ScreenWidth() / 2; }

float ScriptedLevel::RightmostView() { return game().FieldRight() - Game::ScreenWidth() / 2; }

void ScriptedLevel::PointAt(const engine::Object& control, float distance, float timeToLive) {
  if (TutorialArrow::instance) TutorialArrow::instance->PointAt(control, distance, timeToLive);
}

void ScriptedLevel::ReleaseUnit() { UserInterface::instance->DeselectUnit(); }

// With target 0 and share 0.4 the scale runs 1, 0.6, 0.36 and on down to 1e-6.
void ScriptedLevel::EaseTimeScale(float target, float share) {
  engine::Time::SetScale(std::max(engine::Mix(engine::Time::Scale(), target, share), kSlowestTimeScale));
}

void ScriptedLevel::WatchLockedPresses() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    // A press counts once, when it begins; holding it does not repeat the pulse.
    if (touch.phase != engine::TouchPhase::kBegan) continue;
    const engine::Object* target = engine::ui::TouchTarget(touch.id);
    const auto* control = target ? target->GetInParents<engine::Control>() : nullptr;
    if (!control || control->usable() || !control->object().IsWithin(hud().object())) continue;
    hasPressedLocked = true;
    PulseTutorialMessage();
  }
}

void ScriptedLevel::BindSkipButton(const engine::Action& skip) {
  for (engine::Button* button : hud().skipTutorialButton->GetAllInChildren<engine::Button>(true))
    button->onClick.Subscribe(this, skip);
}

void ScriptedLevel::ClearPrompts() {
  for (engine::Object* prompt : {hud().skipTutorialButton, hud().swipeAnimation, hud().tapPrompt})
    prompt->SetActive(false);
  HideTips();
  EnableAllInteractions();
}

}  // namespace quillmar
