/*
 * Plays a battle by tapping its HUD, with one move after each short wait until the battle has
 * ended or the time is up. A move tries to close the opening scroll, then to follow the lesson,
 * then to change the stance, then to recruit, and stops at the first that succeeds. TapIfUsable
 * guards the taps made here.
 */
#include "playtest/autoplay.h"

#include <fmt/core.h>

#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/start_of_game_scroll.h"
#include "platform/ui/button.h"
#include "platform/ui/inspect.h"
#include "platform/ui/toggle.h"
#include "playtest/arguments.h"
#include "playtest/battle.h"
#include "playtest/lesson_bot.h"
#include "playtest/session.h"
#include "playtest/strategy.h"

namespace playtest {
namespace {

using namespace engine;
using namespace quillmar;

constexpr float kSecondsBetweenMoves = 0.4f;

bool CloseScroll(Session& session, const Hud& hud) {
  const auto* button = hud.startOfGameScroll->object().GetInChildren<Button>();
  return button && TapIfUsable(session, *button);
}

// Any stance other than ATTACK and DEFEND gets the garrison button.
const Toggle& ToggleOf(const Hud& hud, Team::Stance stance) {
  if (stance == Team::Stance::ATTACK) return *hud.attackButton;
  return stance == Team::Stance::DEFEND ? *hud.defendButton : *hud.garrisonButton;
}

void Command(Session& session, const Game& battle) {
  const Hud& hud = *battle.hud;
  const Team::Stance stance = ChooseStance(battle);
  // A stance change uses up the move. If its toggle cannot be tapped, recruiting is tried instead.
  if (stance != battle.friendlyTeam->stance && TapIfUsable(session, ToggleOf(hud, stance))) return;
  // The kind's index in kTrainedKinds picks the button, so unitBuildButtons must keep the same
  // order.
  if (const std::optional<UnitType> kind = ChooseRecruit(battle))
    TapIfUsable(session,
                *hud.unitBuildButtons.at(std::ranges::find(Hud::kTrainedKinds, *kind) - Hud::kTrainedKinds.begin()));
}

void Move(Session& session, const Game& battle) {
  if (CloseScroll(session, *battle.hud)) return;
  if (battle.hasStarted && !PlayLesson(session, battle)) Command(session, battle);
}

// While no battle is running this is false, so PlayFor keeps waiting for one that is still
// opening.
bool IsDecided() { return RunningBattle() && RunningBattle()->hasEnded; }

}  // namespace

bool TapIfUsable(Session& session, const Control& control) {
  const std::optional<Box> box = ui::VisibleBox(control.object());
  // The centre is tested because that is the point tapped; a control that cannot be reached there
  // counts as unusable.
  if (!box || !control.usable() || !ui::Reaches(box->centre(), control.object())) return false;
  session.Tap(box->centre());
  return true;
}

bool PlayFor(Session& session, float seconds) {
  const double deadline = Time::RealNow() + seconds;
  while (!session.WaitUntil(kSecondsBetweenMoves, IsDecided)) {
    // The deadline is checked only between waits, so a run can last somewhat longer than asked.
    if (Time::RealNow() > deadline) return false;
    if (const Game* battle = RunningBattle()) Move(session, *battle);
  }
  return true;
}

void Autoplay(Session& session, float seconds) {
  if (!PlayFor(session, seconds)) throw Failure(fmt::format("no battle was decided within {} s", seconds));
}

}  // namespace playtest
