#pragma once

#include "flow/scripted/scripted_level.h"

namespace quillmar {

/// The last level. Breaking the enemy's statue wakes the boss, and felling the boss leads into a finale in which a lone
/// champion finishes it while the player taps. The statue's clip sends the messages that start the boss phase.
class GiantBossLevel : public ScriptedLevel {
 public:
  bool ShouldUnitCheer(const Unit& unit) const override;
  bool ShouldUnitStandStill(const Unit& unit) const override;
  void UpdateLevel() override;
  void UpdateSpawnGroups() override;
  void UpdateWinCondition() override;

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnDestroy() override;

  /// The boss phase has begun.
  bool hasSpawnedSuperGiant = false;
  /// The boss has entered; it stays set when the boss falls.
  bool isGiantAlive = false;
  bool hasStartedWinSequence = false;

 private:
  using State = void (GiantBossLevel::*)();
  /// The finale's sounds in their order. Each plays only after the one before it.
  enum class FinaleSound { kNone, kCharge, kLaugh, kStruggle, kBreakFree, kBlow, kDeath };

  // The boss's awakening (giant_boss_level.cpp).
  void ExplosionParticleEffect();
  void SwitchGiantWithSpineUnit();
  void HitUnits();
  void backgroundParticleChange();
  void SpawnGiant();
  void EnableGiantRenderer();
  void LookAt(float x);
  void FellEnemyForTesting();

  // The finale's steps, in their order (giant_boss_finale.cpp).
  void EndSequenceBegin();
  void MoveCameraToFocusOnGiant();
  void SpawnDuzudiva();
  void RunDuzudivaTowardsGiant();
  void StopAndStartTheGrab();
  void WaitForAnimationToPlayOut();
  void FadeOut();
  void Finish() {}

  void MoveOn(State next);
  float TimeInStep() const { return engine::Time::Now() - timeOfStateChange; }
  void StartAudioEndSequence() { PlayFinaleSound(FinaleSound::kCharge); }
  void PlayFinaleSound(FinaleSound sound);
  void RunOnTaps();
  void ZoomInOnDuzudiva();
  void SetFieldInput(bool isEnabled);

  engine::AudioClip giantBossMusic;
  engine::Ref<Unit> giant, duzudiva;
  State state = nullptr;
  float timeOfStateChange = 0;
  bool isCameraLookingAtDuzudiva = false;
  FinaleSound endSequenceAudio = FinaleSound::kNone;
  float lastScreenTapTime = 0;
  /// A press is being held.
  bool screenTapped = false;
  int totalTaps = 0;
  /// The camera as the finale found it.
  float cameraY = 0, cameraHalfHeight = 0;
};

}  // namespace quillmar
