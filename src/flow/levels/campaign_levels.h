#pragma once

#include <vector>

#include "flow/levels/level.h"

namespace quillmar {

/// A level whose enemy attacks in timed waves, or early when provoked, and falls back between them. It is won when all
/// reinforcements have come and been beaten.
class VidevizeveCounterLevel : public Level {
 public:
  void Initialize() override;
  void OnStartGame() override;
  void DestroyBackground() override;
  void UpdateLevel() override;
  void UpdateWinCondition() override;
  void Describe(engine::Fields& fields) override;

  /// For each wave, the seconds after the start at which it attacks and falls back.
  std::vector<float> attackTimes, defenseTimes;
  std::size_t wave = 0;

 private:
  void UpdateWave();

  float timeElapsed = 0;
  float beginningOfTime = 0;
  bool hasBeenAgroed = false;
};

/// A level whose enemy attacks without pause. It is won when its last reinforcement has come and been beaten.
class LastAmbushLevel : public Level {
 public:
  void DestroyBackground() override;
  void UpdateLevel() override;
  void UpdateWinCondition() override;
};

/// A level that nobody wins.
class ArenaLevel : public Level {
 public:
  void UpdateWinCondition() override {}
};

}  // namespace quillmar
