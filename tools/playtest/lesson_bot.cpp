/*
 * Plays the guided parts of a battle by turning the tutorial message now showing into a tap or
 * drag. A tap prompt is cleared first. After that, messages answered by a single control are
 * looked up in ControlAskedFor, and those that need an aimed gesture get a branch of their own.
 * Nothing is remembered between calls, so each call decides afresh from the battle as it stands.
 */
#include "playtest/lesson_bot.h"

#include "battle/control/controls.h"
#include "battle/mining/mine.h"
#include "battle/mining/miner.h"
#include "battle/teams/team.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/hud_inventory.h"
#include "flow/levels/level.h"
#include "platform/draw/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "playtest/autoplay.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;
using namespace quillmar;

constexpr float kJoystickPush = 60, kStrideSeconds = 0.25f, kDigSeconds = 2, kSwipeSeconds = 0.4f;
/// From a unit's feet to where a finger would tap it.
constexpr Vec2 kChest{0, 0.6f};

// Makes one stride or one dig per call, so reaching a mine takes repeated calls. Without a
// selected miner it does nothing.
void Dig(Session& session, const Game& battle) {
  const auto* miner = dynamic_cast<const Miner*>(battle.friendlyTeam->UnitSelected());
  if (!miner) return;
  const Controls& controls = *battle.hud->minerControls;
  // The level must have at least one mine here, because ranges::min has no result for an empty
  // range.
  const Mine& mine = *std::ranges::min(
      battle.mines, {}, [&](const Mine* each) { return Distance(each->object().position(), miner->position()); });
  if (miner->CanMine(mine)) return session.Tap(controls.attackButton->object().WorldBox().centre(), kDigSeconds);
  // The goal is a spot MINING_OFFSET to the left of the mine. Only its direction matters, since
  // the push is normalized to 60 canvas units from the joystick's centre.
  const Vec2 way = (mine.object().position() - miner->position()).xy() - Vec2{Mine::MINING_OFFSET, 0};
  session.Tap(controls.joystick->parent()->WorldBox().centre() + way.Normalized() * kJoystickPush, kStrideSeconds);
}

void TapMiner(Session& session, const Game& battle) {
  const Unit& miner = *battle.friendlyTeam->units.front();
  if (!miner.IsBehindOwnWall()) session.Tap(Camera::Main().WorldToScreen(miner.position().xy() + kChest));
}

/// The control that a message asks for; none when it asks for something else, or for nothing.
const Control* ControlAskedFor(std::string_view message, const Game& battle) {
  const Hud& hud = *battle.hud;
  // Once a miner is queued this gives no control, so a repeated call does not order a second one.
  if (message == "tutorial_build_miner" && battle.friendlyTeam->buildQueue.empty()) return hud.unitBuildButtons[0];
  if (message == "tutorial_build_videvizeve_1" || message == "tutorial_build_videvizeve_2")
    return hud.unitBuildButtons[1];
  if (message == "tutorial_deselect_miner") return hud.deselectButton;
  if (message == "tutorial_attack") return hud.attackButton;
  if (message == "ambush_garrison") return hud.garrisonButton;
  if (message == "ambush_survived" || message == "tutorial_defend_tip") return hud.defendButton;
  if (message == "ambush_cast")
    return HudInventory::instance->itemToButtons.at(ShopData::Item::MINER_GOLD_RUSH)->Get<Button>();
  return nullptr;
}

}  // namespace

bool PlayLesson(Session& session, const Game& battle) {
  if (battle.hud->tapPrompt->activeInScene()) {
    session.Tap(ScreenSize() / 2);
    return true;
  }
  if (!battle.level->isInRailsTutorial || !battle.IsTutorialMessageShowing()) return false;

  const std::string& message = battle.level->currentMessage;
  if (const Control* control = ControlAskedFor(message, battle)) {
    TapIfUsable(session, *control);
  } else if (message == "tutorial_select_miner") {
    TapMiner(session, battle);
  } else if (message == "tutorial_mine_gold") {
    Dig(session, battle);
  } else if (message == "tutorial_swipe") {
    session.Drag(ScreenSize() * Vec2{0.9f, 0.5f}, ScreenSize() * Vec2{0.1f, 0.5f}, kSwipeSeconds);
  }
  // True even when the message led to no input, because the lesson still holds the battle.
  return true;
}

}  // namespace playtest
