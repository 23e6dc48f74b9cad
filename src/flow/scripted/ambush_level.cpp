/*
 * Plays a scripted lesson and then the free battle. The state member points at the current step,
 * which UpdateLevel runs once a frame, and MoveOn switches to the next and resets the step's
 * clock. The steps lead from Begin through gathering, casting and garrisoning to EnterAmbush,
 * which hands over to Ambush for the rest of the battle; SkipTutorial jumps straight to
 * EnterAmbush. Steps lock controls and slow time, so these holds must be undone on the way, and
 * OnDestroy tidies up if the level ends midway.
 */
#include "flow/scripted/ambush_level.h"

#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/hud_inventory.h"
#include "flow/hud/top_bar.h"
#include "foundation/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

// The key is spelled out because kSeenKey is declared further down; the two must stay equal.
const bool kFormsDeclared = engine::prefs::DeclareEach({"hasSeenTheAmbushTutorial"}, engine::prefs::WholeNumber());

using engine::Time;

const bool kRegistered = engine::Register<AmbushLevel>();

constexpr std::string_view kSeenKey = "hasSeenTheAmbushTutorial";
constexpr ShopData::Item kGoldRush = ShopData::Item::MINER_GOLD_RUSH;
constexpr int kStartingMiners = 5;
constexpr int kSkipGold = 400, kSkipVidevizeve = 2;
constexpr int kStockpile = 650;
constexpr float kArrowDistance = 1;
/// The share of its speed that time loses each frame while the lesson waits for the player.
constexpr float kBraking = 0.1f;

// Seconds into their steps.
constexpr float kGatherUntil = 4, kAskForCastAfter = 2, kStopAfter = 4, kAmbushShownAfter = 6, kAmbushShownUntil = 16;

HudInventory& SpellBar() { return *HudInventory::instance; }

engine::Object& GoldRushCard() { return *SpellBar().itemToButtons.at(kGoldRush); }

void HideOtherCards() {
  for (const auto& [item, card] : SpellBar().itemToButtons)
    if (item != kGoldRush) card->SetActive(false);
}

}  // namespace

void AmbushLevel::Describe(engine::Fields& fields) {
  Level::Describe(fields);
  fields("timeForSunToSet", timeForSunToSet)("beginingAudioLoop", beginingAudioLoop);
}

void AmbushLevel::Initialize() {
  state = &AmbushLevel::Begin;
  isForcePause = true;
  SoundManager::Instance().PlayMusicBg(beginingAudioLoop, true);
  sdk::FIRhelper::logEvent("tutorial_start_ambush");
  BindSkipButton([this] { SkipTutorial(); });
  // Only a player who has reached the free battle before is offered the skip from the start.
  if (engine::prefs::GetInt(kSeenKey) == 1) hud().skipTutorialButton->SetActive(true);
}

void AmbushLevel::DestroyBackground() {
  Level::DestroyBackground();
  DestroyTagged("Sun");
}

void AmbushLevel::UpdateLevel() {
  if (!Game::IsFullyInitialized || isForcePause) return;
  Level::UpdateLevel();
  // The steps set the time scale, which would undo a pause, or keep the result from ever coming.
  if (Game::IsPaused()) return;
  if (game().hasEnded) return Time::SetScale(1);
  WatchLockedPresses();
  (this->*state)();
  timeInState += Time::Delta();
}

void AmbushLevel::UpdateWinCondition() {
  if (friends().statue->IsDead()) game().Lose();
  // hasSpawned keeps a moment without enemies before the last wave from counting as a win. The
  // list must hold at least one group for back().
  const bool isLastWaveBeaten = enemyTeam.spawnGroups.back().hasSpawned && enemies().militaryPopulation == 0;
  if (timeElapsed > timeForSunToSet || isLastWaveBeaten) game().Win();
}

// A null state means Initialize never ran, so there is nothing to undo. Otherwise the shop button
// and the cards, which the lesson may have locked or hidden, are refreshed.
void AmbushLevel::OnDestroy() {
  if (!state || !Game::instance || !game().hud) return;
  ClearPrompts();
  hud().BtnShop->SetEnabled(true);
  if (HudInventory::instance) SpellBar().UpdateInventory();
}

// Makes up for the lesson with 400 gold, two units and, if Begin hasn't built them yet, the
// miners.
void AmbushLevel::SkipTutorial() {
  SoundManager::PlayClickButton();
  ClearPrompts();
  hud().topBarGame->VisibeBtnPause(true);
  friends().gold += kSkipGold;
  SpawnMiners();
  for (int i = 0; i < kSkipVidevizeve; ++i) friends().BuildUnit(UnitType::VIDEVIZEVE, true);
  game().StartGame();
  enemyTeam.spawnGroups.front().hasSpawned = true;
  EnterAmbush();
}

// The new step first runs on the next frame. Locked presses are forgotten so that one made during
// the old step isn't answered in the new one.
void AmbushLevel::MoveOn(State next, std::string_view event) {
  state = next;
  timeInState = 0;
  ForgetLockedPresses();
  sdk::FIRhelper::logEvent(event);
}

// The flag is cleared by the first call, so skipping after Begin doesn't add five more miners.
void AmbushLevel::SpawnMiners() {
  if (!std::exchange(isNotSpawnMiner, false)) return;
  for (int i = 0; i < kStartingMiners; ++i) friends().BuildUnit(UnitType::MINER, true);
}

// Called each frame: from full speed the scale goes to 0.9, then 0.81, and so on towards 0.
void AmbushLevel::EaseToStop() { EaseTimeScale(0, kBraking); }

void AmbushLevel::Begin() {
  DisableAllInteractions();
  pauseSpawnGroups = isInRailsTutorial = true;
  hud().topBarGame->VisibeBtnPause(false);
  ShopData::Load();
  // The cast step waits for this spell without a time limit, so a player who has none is given
  // one.
  if (ShopData::GetNumberOfItemInInventory(kGoldRush) == 0) ShopData::AddItem(kGoldRush);
  SpellBar().UpdateInventory();
  SpellBar().TutorialItemMiner();
  // A cooldown left from the last battle would never run out while the lesson holds time still.
  GoldRushCard().Require<InventoryCard>().ClearCooldown();
  // Closed, so that the one spell is not spent before the lesson asks for it.
  SpellBar().HideInventory();
  SpawnMiners();
  MoveOn(&AmbushLevel::LetsGatherSomeResources, "tutorial_lets_gather");
}

void AmbushLevel::LetsGatherSomeResources() {
  FixCameraToPosition(LeftmostView());
  ShowTutorialMessage("ambush_lets_gather");
  if (timeInState > kGatherUntil) MoveOn(&AmbushLevel::WhatIsTheInventory, "tutorial_what_is_inventory");
}

// Runs for a single frame. The toggle is opened first and then locked, so the player can't close
// the bar before the cast. Hiding the skip button ends the chance to skip.
void AmbushLevel::WhatIsTheInventory() {
  FixCameraToPosition(LeftmostView());
  engine::Toggle& toggle = *SpellBar().toggle;
  PointAt(toggle.object(), kArrowDistance);
  toggle.SetOn(true);
  toggle.SetUsable(false);
  HideOtherCards();
  hud().skipTutorialButton->SetActive(false);
  hud().BtnShop->SetEnabled(false);
  HideTutorialMessage();
  MoveOn(&AmbushLevel::CastMinerGoldRushToGiveYourWorkersATemproraryBoost, "tutorial_cast_gold_rush");
}

void AmbushLevel::CastMinerGoldRushToGiveYourWorkersATemproraryBoost() {
  FixCameraToPosition(LeftmostView());
  HideOtherCards();
  if (!IsTimeToAsk(timeInState, kAskForCastAfter)) {
    Time::SetScale(1);
  } else {
    PointAt(GoldRushCard(), kArrowDistance);
    ShowTutorialMessage("ambush_cast");
    if (timeInState > kStopAfter) EaseToStop();
  }

  // Checked every frame, so a cast made before the prompt also moves the lesson on.
  if (!friends().IsSpellActive(kGoldRush)) return;
  Time::SetScale(1);
  HideTutorialMessage();
  hud().BtnShop->SetEnabled(true);
  DisableAllInteractions();
  SpellBar().HideInventory();
  HideOtherCards();
  MoveOn(&AmbushLevel::OhNoTheAmbushIsStarting, "tutorial_ambush_starting");
}

// For 6 seconds nothing is shown; then the waves are let loose and the camera holds the right end
// until second 16.
void AmbushLevel::OhNoTheAmbushIsStarting() {
  if (timeInState > kAmbushShownAfter) {
    SpellBar().HideInventory();
    ShowTutorialMessage("ambush_ambush");
    pauseSpawnGroups = false;
    FixCameraToPosition(RightmostView());
  }
  if (timeInState <= kAmbushShownUntil) return;
  HideTutorialMessage();
  MoveOn(&AmbushLevel::GarrisonYourTroops, "tutorial_garrison");
}

void AmbushLevel::GarrisonYourTroops() {
  FixCameraToPosition(LeftmostView());
  ShowTutorialMessage("ambush_garrison");
  enemies().stance = Team::Stance::ATTACK;
  if (IsTimeToAsk(timeInState, kStopAfter)) {
    EaseToStop();
    PointAt(hud().garrisonButton->object(), kArrowDistance);
    hud().garrisonButton->SetUsable(true);
  }

  if (friends().stance != Team::Stance::GARRISON) return;
  HideTutorialMessage();
  Time::SetScale(1);
  // New waves are held back, as the next step waits for the enemy's army to reach zero.
  pauseSpawnGroups = true;
  MoveOn(&AmbushLevel::WaitForArchersToKillTheOpponents, "tutorial_wait_for_archers");
}

void AmbushLevel::WaitForArchersToKillTheOpponents() {
  // Everything but the stances stays locked while the castle fights; a press on it is told why.
  if (HasPressedLockedControl() && enemies().militaryPopulation > 0) ShowTutorialMessage("ambush_hold_on");
  if (enemies().militaryPopulation == 0) {
    EaseToStop();
    ShowTutorialMessage("ambush_survived");
    PointAt(hud().defendButton->object(), kArrowDistance);
    EnableAllInteractions();
  }

  // Leaving the garrison moves on even while enemies live; only the prompt waits until they are
  // gone.
  if (friends().stance == Team::Stance::GARRISON) return;
  hud().topBarGame->VisibeBtnPause(true);
  Time::SetScale(1);
  MoveOn(&AmbushLevel::EnterAmbush, "tutorial_ambush_finish");
}

// The finished lesson and the skip both arrive here. The battle clock starts from 0, so time spent
// on the lesson doesn't bring the win at timeForSunToSet closer.
void AmbushLevel::EnterAmbush() {
  HideTutorialMessage();
  timeElapsed = 0;
  SoundManager::Instance().PlayMusicBg(backgroundMusic, false);
  pauseSpawnGroups = false;
  engine::prefs::SetInt(kSeenKey, 1);
  SpellBar().UpdateInventory();
  EnableAllInteractions();
  state = &AmbushLevel::Ambush;
}

void AmbushLevel::Ambush() {
  timeElapsed += Time::Delta();
  enemies().Attack();
  isInRailsTutorial = false;
  // The tip comes once, when gold first passes 650; exactly 650 isn't enough.
  if (hasShownBuildSomeUnitsTip || friends().gold <= kStockpile) return;
  hasShownBuildSomeUnitsTip = true;
  ShowTip("ambush_stockpile");
}

}  // namespace quillmar
