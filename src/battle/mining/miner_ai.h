#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Mine;
class Miner;

/// Sends a miner to a mine with gold and a free spot, and home when his bag is full. Without a mine, and in the
/// garrison, he is a plain unit.
class MinerAi : public Ai {
 public:
  explicit MinerAi(Miner& owner);

  void Update() override;
  /// Reserves a spot, unless he stands at a mine that has gold.
  void UpdateMineTarget();
  void RunToTarget(engine::Vec2 point, bool adjustYEarly) override;

  engine::Ref<Mine> currentMine;
  /// When off he still walks to his mine, but leaves the swinging to the player.
  bool isAbleToMine = true;

 private:
  Mine* ChooseMine() const;
  bool ShouldCarryHome() const;
  void CarryHome();
  void Work();
  void ActAsPlainUnit();

  Miner& miner;
};

}  // namespace quillmar
