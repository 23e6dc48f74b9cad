#pragma once

#include "flow/scripted/scripted_level.h"

namespace quillmar {

/// The second level. A lesson in casting a spell and sheltering in the castle leads into a free battle, which is won at
/// sunset or with the last wave. Each step runs on every frame until it names the next.
class AmbushLevel : public ScriptedLevel {
 public:
  void SkipTutorial();

  void Initialize() override;
  void OnStartGame() override { isForcePause = false; }
  void DestroyBackground() override;
  void UpdateLevel() override;
  void UpdateWinCondition() override;

  void Describe(engine::Fields& fields) override;
  void OnDestroy() override;

  float timeForSunToSet = 145;
  /// Of the free battle.
  float timeElapsed = 0;
  /// Holds the level until the battle starts.
  bool isForcePause = true;

 private:
  using State = void (AmbushLevel::*)();

  // The steps, in their order.
  void Begin();
  void LetsGatherSomeResources();
  void WhatIsTheInventory();
  void CastMinerGoldRushToGiveYourWorkersATemproraryBoost();
  void OhNoTheAmbushIsStarting();
  void GarrisonYourTroops();
  void WaitForArchersToKillTheOpponents();
  void EnterAmbush();
  void Ambush();

  /// Restarts the step's clock and reports the analytics event.
  void MoveOn(State next, std::string_view event);
  void SpawnMiners();
  void EaseToStop();

  State state = nullptr;
  float timeInState = 0;
  /// The music of the lesson.
  engine::AudioClip beginingAudioLoop;
  bool hasShownBuildSomeUnitsTip = false;
  bool isNotSpawnMiner = true;
};

}  // namespace quillmar
