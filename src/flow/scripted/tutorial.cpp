/*
 * Teaches a battle step by step: train a miner, mine by hand, train two Videvizeve, attack, find
 * the enemy's statue, then hints during free play. OnPhysicsStep runs the current `state`, and a
 * step repeats its message and arrow until its condition is met and it calls MoveOn. Buttons are
 * locked to leave the wanted action open, and a press on a locked one makes some waiting steps ask
 * at once. The miner is altered for the lesson and must go back through RestoreMiner. SkipTutorial
 * jumps to the end with ready armies.
 */
#include "flow/scripted/tutorial.h"

#include "battle/control/controls.h"
#include "battle/control/user_interface.h"
#include "battle/mining/mine.h"
#include "battle/mining/miner.h"
#include "battle/mining/miner_ai.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/scripted/tutorial_arrow.h"
#include "foundation/sdk.h"
#include "platform/core/log.h"
#include "platform/draw/camera.h"
#include "platform/physics/collider.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

// Spells out the same key as kSeenKey below; the two must stay alike.
const bool kFormsDeclared = engine::prefs::DeclareEach({"hasSeenTheTutorial"}, engine::prefs::WholeNumber());

using enum UnitType;

const bool kRegistered = engine::Register<Tutorial>();

constexpr std::string_view kSeenKey = "hasSeenTheTutorial";
constexpr int kMinerButton = 0, kVidevizeveButton = 1;
/// How far short of its control the arrow stops.
constexpr float kClose = 0.5f, kNear = 1, kFar = 1.5f;

constexpr int kMinerCost = 150, kGoldForTwoVidevizeve = 250, kGoldMinedEnough = 100;
constexpr float kMinerDepth = 0.8f;
constexpr int kHitsToFillBag = 3;
constexpr float kStandingSpeed = 0.1f;
constexpr float kCameraShare = 0.1f;
// Losses must exceed their number, so the tips need a second and a fourth loss, while an army of
// exactly 2 already counts as thin.
constexpr int kLossesForBuildTip = 1, kLossesForDefendTip = 3, kThinArmy = 2;

// Seconds into their steps.
constexpr float kPointAtMinerAfter = 7, kAskForAttackAfter = 6, kAskForSwipeAfter = 2, kSwipeWaitsUntil = 8;
constexpr float kStatueShownUntil = 5, kBuildTipAfter = 10, kTipShownUntil = 4;

void BuildAll(Team& team, std::initializer_list<UnitType> kinds) {
  for (const UnitType kind : kinds) team.BuildUnit(kind, true);
}

const Mine* NearestMine(const Miner& miner) {
  const std::vector<Mine*>& mines = Battlefield::current->mines;
  const auto nearest = std::ranges::min_element(
      mines, {}, [&](const Mine* mine) { return engine::Distance(mine->object().position(), miner.position()); });
  return nearest == mines.end() ? nullptr : *nearest;
}

}  // namespace

void Tutorial::Initialize() {
  state = &Tutorial::Begin;
  BindSkipButton([this] {
    SoundManager::PlayClickButton();
    SkipTutorial();
  });
  sdk::FIRhelper::logEvent("tutorial_start");
}

void Tutorial::LoadAi() {
  Level::LoadAi();
  if (CampaignData::difficulty == 0) hud().inventoryHud->SetActive(false);
}

void Tutorial::UpdateLevel() {
  Level::UpdateLevel();
  WatchLockedPresses();
  if (engine::Button* block = hud().minerControls->blockButton) block->object().SetActive(false);
}

void Tutorial::OnPhysicsStep() {
  // The lesson begins when the intro scroll closes; nothing of it is drawn under the scroll.
  if (!state || !game().hasStarted || game().hasEnded) return;
  (this->*state)();
  // Comes after the step, so units it has just added may count. From a military population of 2
  // on, the enemy has no gold to grow with.
  if (enemies().militaryPopulation > 1) enemies().gold = 0;
}

void Tutorial::OnDestroy() {
  RestoreMiner();
  if (state && Game::instance && game().hud) ClearPrompts();
}

// Gives both sides the units that the full lesson would have built. The skip button is hidden once
// the first miner is there, so using it does not double them.
void Tutorial::SkipTutorial() {
  BuildAll(enemies(), {ARCHER, MINER, MINER});
  BuildAll(friends(), {MINER, MINER, VIDEVIZEVE, VIDEVIZEVE});
  state = &Tutorial::Finish;
  ClearPrompts();
  game().StartGame();
  SetTrainingUsable(true, true);
  sdk::FIRhelper::logEvent("tutorial_skip");
}

// Restarts TimeInStep and forgets locked presses, or a press from the last step would make the
// next one ask at once. Without an event nothing is logged.
void Tutorial::MoveOn(State next, std::string_view event) {
  state = next;
  stateChangeTime = engine::Time::Now();
  ForgetLockedPresses();
  if (!event.empty()) sdk::FIRhelper::logEvent(event);
}

void Tutorial::SetTrainingUsable(bool miner, bool videvizeve) {
  hud().unitBuildButtons[kMinerButton]->SetUsable(miner);
  hud().unitBuildButtons[kVidevizeveButton]->SetUsable(videvizeve);
}

void Tutorial::SetStancesUsable(bool garrison, bool defend, bool attack) {
  hud().garrisonButton->SetUsable(garrison);
  hud().defendButton->SetUsable(defend);
  hud().attackButton->SetUsable(attack);
}

// minerSelected doubles as the mark that there is something to undo, so a second call does
// nothing. MineGold calls this at its end, and OnDestroy in case the level closes in mid-lesson.
void Tutorial::RestoreMiner() {
  if (!minerSelected) return;
  minerSelected->minerAi()->isAbleToMine = true;
  minerSelected->amountMinedPerHit = originalAmountMinedPerHit;
  minerSelected = nullptr;
}

void Tutorial::Begin() {
  SetTrainingUsable(true, false);
  SetStancesUsable(false, false, false);
  // Without passive income, waiting adds nothing to the sums that the lesson reckons with.
  friends().statue->isPassiveIncomeEnabled = enemies().statue->isPassiveIncomeEnabled = false;
  isInRailsTutorial = true;
  if (engine::prefs::GetInt(kSeenKey) == 1) hud().skipTutorialButton->SetActive(true);
  MoveOn(&Tutorial::BuildMiner, "tutorial_build_miner");
}

void Tutorial::BuildMiner() {
  ShowTutorialMessage("tutorial_build_miner");
  if (friends().gold < kMinerCost) hud().skipTutorialButton->SetActive(false);

  // Relies on the new miner standing at the front of the list, which must not be empty. Until then
  // the cast gives null.
  auto* miner = dynamic_cast<Miner*>(friends().units.front());
  if (!miner) {
    // Once the order is placed the step is done, and the arrow would only stand over the queue's cancel button.
    if (friends().numberOfUnitsInBuildQueues[MINER] == 0) PointAt(hud().unitBuildButtons[kMinerButton]->object(), kFar);
    return;
  }
  SetTrainingUsable(false, false);
  hud().skipTutorialButton->SetActive(false);
  // Keeps the miner from working by itself, since the player is to do it in MineGold.
  miner->minerAi()->isAbleToMine = false;
  miner->SetPosition({miner->position().x, Game::YAtDepth(kMinerDepth), miner->position().z});
  MoveOn(&Tutorial::SelectMiner, "tutorial_select_miner");
}

void Tutorial::SelectMiner() {
  ShowTutorialMessage("tutorial_select_miner");
  if (IsTimeToAsk(TimeInStep(), kPointAtMinerAfter) && TutorialArrow::instance) {
    const engine::Vec3 chest(friends().units.front()->collider2d->Bounds().centre());
    TutorialArrow::instance->PointAt(chest, kFar, true, kArrowHold);
  }

  Unit* selected = UserInterface::ControlledUnit();
  if (!selected) return;
  minerSelected = dynamic_cast<Miner*>(selected);
  // The step stays current, so its next run looks at the selection again.
  if (!minerSelected)
    return engine::LogError("Somehow selected something that wasn't a miner: {}", selected->object().name());
  originalAmountMinedPerHit = minerSelected->amountMinedPerHit;
  // The extra 1 lets three hits fill the bag even where the division rounds down: a bag of 99
  // gives 34 a hit, 102 in all.
  minerSelected->amountMinedPerHit = minerSelected->bagSize / kHitsToFillBag + 1;
  MoveOn(&Tutorial::MineGold, "tutorial_mine_gold");
}

void Tutorial::MineGold() {
  ShowTutorialMessage("tutorial_mine_gold");
  Miner& miner = *minerSelected;
  const Controls& controls = *hud().minerControls;
  // In reach of a mine the arrow asks for the attack button until mining begins. Out of reach it
  // asks for the joystick, but not while the miner is moving.
  if (const Mine* mine = NearestMine(miner); mine && miner.CanMine(*mine)) {
    if (!miner.IsMining()) PointAt(controls.attackButton->object(), kNear);
  } else if (miner.velocity().Length() < kStandingSpeed) {
    PointAt(*controls.joystick, kNear);
  }
  // A player who lets go of the miner too early gets it back, as this step is about steering it.
  if (!UserInterface::ControlledUnit()) UserInterface::instance->SetUnitSelected(&miner);

  if (!miner.IsBagFull() && friends().gold <= kGoldMinedEnough) return;
  RestoreMiner();
  MoveOn(&Tutorial::DeselectMiner, "tutorial_deselect_miner");
}

void Tutorial::DeselectMiner() {
  ShowTutorialMessage("tutorial_deselect_miner");
  PointAt(hud().deselectButton->object(), kClose);
  if (UserInterface::ControlledUnit()) return;
  // Sets the gold rather than adding to it, so the next step starts from 250 however much was
  // mined.
  friends().gold = kGoldForTwoVidevizeve;
  MoveOn(&Tutorial::BuildTwoVidevizeve, "tutorial_build_videvizeve");
}

void Tutorial::BuildTwoVidevizeve() {
  SetTrainingUsable(false, true);
  const int alive = friends().NumberOfUnitsOfType(VIDEVIZEVE);
  // The whole queue counts, because only the Videvizeve button is open. One alive and one queued
  // make 2, which brings the last message until both are alive.
  const int ordered = alive + static_cast<int>(friends().buildQueue.size());
  if (ordered < 2) {
    ShowTutorialMessage(ordered == 0 ? "tutorial_build_videvizeve_1" : "tutorial_build_videvizeve_2");
    PointAt(hud().unitBuildButtons[kVidevizeveButton]->object(), kNear);
  } else if (ordered == 2 || ordered > alive) {
    ShowTutorialMessage("tutorial_build_videvizeve_3");
  }

  if (alive != 2) return;
  HideTutorialMessage();
  MoveOn(&Tutorial::Attack, "tutorial_attack");
}

void Tutorial::Attack() {
  SetTrainingUsable(false, false);
  if (IsTimeToAsk(TimeInStep(), kAskForAttackAfter)) {
    ShowTutorialMessage("tutorial_attack");
    hud().attackButton->SetUsable(true);
    PointAt(hud().attackButton->object(), kFar);
  }
  if (friends().stance == Team::Stance::ATTACK)
    MoveOn(&Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle, "tutorial_swipe");
}

void Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle() {
  if (TimeInStep() > kAskForSwipeAfter) {
    ReleaseUnit();
    ShowTutorialMessage("tutorial_swipe");
    hud().swipeAnimation->SetActive(true);
  }
  const bool isStatueInView = enemies().statue->position().x < engine::Camera::Main().View().max.x;
  // Goes on once the statue lies left of the view's right edge, or after 8 seconds, so a player
  // who does not swipe is not held up.
  if (!isStatueInView && TimeInStep() <= kSwipeWaitsUntil) return;

  engine::Time::SetScale(1);
  hud().swipeAnimation->SetActive(false);
  BuildAll(enemies(), {ARCHER, MINER, MINER});
  BuildAll(friends(), {MINER});
  MoveOn(&Tutorial::KillTheStatue, "tutorial_kill_statue");
}

void Tutorial::KillTheStatue() {
  SetStancesUsable(true, true, true);
  SetTrainingUsable(true, true);
  if (TimeInStep() < kStatueShownUntil) {
    ShowTutorialMessage("tutorial_kill_statue");
    game().SetCameraPosition(RightmostView(), kCameraShare);
    ReleaseUnit();
    return;
  }
  HideTutorialMessage();
  EnableAllInteractions();
  // Saved before the hints below, so that Begin offers the skip button next time even if they are
  // not reached.
  engine::prefs::SetInt(kSeenKey, 1);
  MoveOn(&Tutorial::WaitToShowTipForBuildingUnits);
}

void Tutorial::WaitToShowTipForBuildingUnits() {
  if (TimeInStep() <= kBuildTipAfter || friends().unitsLost <= kLossesForBuildTip) return;
  ShowTutorialMessage("tutorial_build_up");
  MoveOn(&Tutorial::HideBolsterArmyMessage);
}

void Tutorial::HideBolsterArmyMessage() {
  if (friends().numberOfUnitsInBuildQueues[VIDEVIZEVE] == 0)
    PointAt(hud().unitBuildButtons[kVidevizeveButton]->object(), kClose);
  if (TimeInStep() <= kTipShownUntil) return;
  HideTutorialMessage();
  MoveOn(&Tutorial::TipDefend, "tutorial_tip_defend");
}

// Choosing defence ends this step, with or without the tip. Once the tip has locked the other two
// stances, they stay locked until then, even if the army grows again.
void Tutorial::TipDefend() {
  const Team& army = friends();
  if (army.unitsLost > kLossesForDefendTip && army.stance == Team::Stance::ATTACK &&
      army.militaryPopulation <= kThinArmy) {
    ShowTutorialMessage("tutorial_defend_tip");
    SetStancesUsable(false, true, false);
    PointAt(hud().defendButton->object(), kFar);
  }
  if (army.stance != Team::Stance::DEFEND) return;
  SetStancesUsable(true, true, true);
  PointAt(hud().defendButton->object(), kFar, 0);
  MoveOn(&Tutorial::HideDefend);
}

void Tutorial::HideDefend() {
  HideTutorialMessage();
  if (TimeInStep() > kTipShownUntil) MoveOn(&Tutorial::PrepareToFinish);
}

void Tutorial::PrepareToFinish() {
  HideTutorialMessage();
  isInRailsTutorial = false;
  MoveOn(&Tutorial::Finish, "tutorial_finish");
}

}  // namespace quillmar
