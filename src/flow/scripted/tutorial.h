#pragma once

#include "flow/scripted/scripted_level.h"

namespace quillmar {

class Miner;

/// The first level. It leads the player through training and steering a miner, raising two swordsmen and attacking, and
/// unlocks the HUD as it goes. Each step runs on every physics step until it names the next.
class Tutorial : public ScriptedLevel {
 public:
  void SkipTutorial();

  void Initialize() override;
  void LoadAi() override;
  void UpdateLevel() override;

  void OnPhysicsStep() override;
  void OnDestroy() override;

 private:
  using State = void (Tutorial::*)();

  // The steps, in their order.
  void Begin();
  void BuildMiner();
  void SelectMiner();
  void MineGold();
  void DeselectMiner();
  void BuildTwoVidevizeve();
  void Attack();
  void SwipeToMoveScreenAndLookAtEnemyCastle();
  void KillTheStatue();
  void WaitToShowTipForBuildingUnits();
  void HideBolsterArmyMessage();
  void TipDefend();
  void HideDefend();
  void PrepareToFinish();
  void Finish() {}

  /// Restarts the step's clock and reports the analytics event, if one is given.
  void MoveOn(State next, std::string_view event = {});
  float TimeInStep() const { return engine::Time::Now() - stateChangeTime; }
  void SetTrainingUsable(bool miner, bool videvizeve);
  void SetStancesUsable(bool garrison, bool defend, bool attack);
  void RestoreMiner();

  State state = nullptr;
  /// Set while the lesson has changed how he mines.
  engine::Ref<Miner> minerSelected;
  float stateChangeTime = 0;
  int originalAmountMinedPerHit = 0;
};

}  // namespace quillmar
