#pragma once

#include <span>
#include <vector>

#include "flow/levels/level.h"

namespace engine {
class Graphic;
class ParticleSystem;
}  // namespace engine

namespace quillmar {

/// Marks the part of the foreground that holds the rain.
class Rain : public engine::Component {};

/// One night of the survival mode. It restores the run's army, raises a wave of the dead that grows with the night's
/// number, and at dawn stores whoever is left for the next night.
class ReduvazAvoza : public Level {
 public:
  /// A kind that a wave may hold.
  struct WaveUnit {
    UnitType unitType = UnitType::ZOMBIE;
    /// The points of a wave's rating that one of them costs.
    int value = 1;

    void Describe(engine::Fields& fields);
  };
  using Wave = std::vector<UnitType>;

  /// The run's kills when this night began.
  static inline int zombiesKilledBefore = 0;

  // Waves (reduvaz_avoza_waves.cpp).
  static int GetWaveRating(int day);
  /// A wave of the kinds that suit that night.
  Wave StandardWave(int rating, int day) const;
  /// Shares the rating out among the kinds, and notes them as seen in this run.
  Wave BuildWave(int rating, std::span<const UnitType> kinds, bool shouldThrowInAFewZombies) const;
  /// Spawns one zombie now.
  Unit* BuildUnit(UnitType unitType);
  Unit* RiserSpawn(bool insideFriendlyArmy) override;

  void LightningUpdate();
  void LightningStrike();

  GAME_TYPE GetGameType() const override { return GAME_TYPE::REDUVAZ_AVOZA; }
  float NightTime() const override { return nightTime; }
  void Initialize() override;
  void LoadBackground() override;
  void DestroyBackground() override;
  void EndOfGameCheeringAndStatueFall() override {}
  void UpdateWinCondition() override;

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  float nightTime = 180;
  std::vector<WaveUnit> waveUnits;
  /// Zombies grow this many times stronger every `scalingPeriod` nights.
  float scalingFactor = 1.5f;
  int scalingPeriod = 3;
  /// 0 on a run's first night.
  int currentDay = 0;

 private:
  using State = void (ReduvazAvoza::*)();

  // The night's steps, in their order.
  void Begin();
  void SpawnWaves();
  void Night();
  void WaitForWin();
  void Sunrise();
  void End() {}

  void MoveOn(State next);
  void StartRun();
  void RestoreArmy();
  void SaveRun();
  /// Schedules tonight's wave in small groups over `seconds`.
  void SpawnWave(float seconds, float delay);
  engine::Routine SpawnLater(UnitType unitType, float seconds);
  Unit* SpawnUnit(UnitType unitType);
  engine::Routine StrikeSequence();

  State state = nullptr;
  float timeInState = 0, timeElapsed = 0;
  int numUnitsToSpawn = 0, numUnitsSpawned = 0;
  std::vector<engine::AudioClip> endlessLevelMusic;
  engine::Ref<engine::ParticleSystem> rain;
  /// The picture of the night sky, which is tinted.
  engine::Ref<engine::Graphic> zombiesBackground;
  float nextLightningStrike = 0;
  /// The ends of the bolt, from the camera.
  engine::Vec3 lightningTop, lightningBottom;
};

}  // namespace quillmar
