#pragma once

#include <string>

#include "battle/seam/level_rules.h"
#include "platform/audio/audio_source.h"

namespace quillmar {

class Game;

/// The base of every level: both sides' set-up, the scenery, the win rule, timed reinforcements and the message panel.
/// An instance lives for one battle. It is destroyed first at teardown, so `OnDestroy` still finds the sides and the
/// HUD.
class Level : public LevelRules {
 public:
  /// The loaded level; none between battles.
  static inline engine::Ref<Level> instance;

  // The set-up calls these in this order; the sides exist from `Initialize` on.
  virtual void LoadLevel();
  virtual void LoadBackground();
  virtual void Initialize() {}
  virtual void LoadAi();

  virtual void DestroyBackground();
  /// Runs every frame, also before the battle is set up. Overrides call this one.
  virtual void UpdateLevel();
  virtual void UpdateSpawnGroups();
  virtual void UpdateWinCondition();
  /// Runs every frame once there is a winner.
  virtual void EndOfGameCheeringAndStatueFall();
  /// The battle screen calls it on every `StartGame`, after setting the build buttons.
  virtual void OnStartGame() {}
  /// The seconds that the HUD's clock counts down in a survival night.
  virtual float NightTime() const { return 0; }

  /// Does nothing for the key that was shown last.
  void ShowTutorialMessage(const std::string& message) override;
  void HideTutorialMessage();
  /// Plays the message panel's entrance again, to draw the eye back to the message that it shows; nothing when hidden.
  void PulseTutorialMessage();
  void DelayedHideTutorialMessage() override;
  void ShowReinforcementsTip();
  /// Hides the arrow and the message panel.
  void HideTips();

  /// Moves the camera a tenth of the way.
  void FixCameraToPosition(float targetX);
  void UpdateBackgroundParallax();
  /// The stance toggles, the build buttons and the spell bar's toggle.
  void EnableAllInteractions();
  void DisableAllInteractions();

  void Describe(engine::Fields& fields) override;
  void OnFrame() override { UpdateLevel(); }
  void OnLateFrame() override { UpdateBackgroundParallax(); }

  /// Keys of the intro scroll's texts, and of the hint after a defeat.
  std::string title, description, toWin, tip;
  engine::AudioClip backgroundMusic;
  engine::Prefab backgroundPrefab, middlegroundPrefab, foregroundPrefab;
  float castleHealthPercentageToSpawnDesperationSpawnGroup = 0.3f;
  bool hasBarricades = false;

  /// Counts from the start of the battle.
  float spawnGroupTimer = 0;
  bool pauseSpawnGroups = false;
  /// A scripted lesson is running, so the stance tips keep quiet.
  bool isInRailsTutorial = false;
  std::string currentMessage;
  bool isLoaded = false;
  /// They outlast the level, until the next one replaces them.
  engine::Ref<engine::Object> backgroundObject, middlegroundObject, foregroundObject;
  engine::Box foregroundBounds, middlegroundBounds, middlegroundMovingArea;

 protected:
  static Game& game();
  /// A message that goes again by itself.
  void ShowTip(const std::string& message);
  /// Destroys the object with that tag, if there is one.
  static void DestroyTagged(std::string_view tag);
  /// Builds the group's units for the enemy and marks it as come.
  void Spawn(SpawnGroup& group);
  /// Makes an instance of the template the level's `personality`, and merges it into the enemy's set-up.
  void LoadPersonality(const engine::Prefab& persona);

 private:
  void PlaceStatuesAndWalls();
  void ApplyDifficulty();
  void LoadSky();
  void LoadForeground();
  void LoadMiddleground();
  void CheckForStanceTips();
};

}  // namespace quillmar
