#pragma once

#include "battle/seam/battlefield.h"
#include "data/ranked/rank_data.h"
#include "data/tournament/tournament_data.h"
#include "foundation/screens/screen_manager.h"

namespace engine {
class ScrollView;
}

namespace quillmar {

class Hud;
class Level;

/// The battle screen. A menu sets `GameType` and shows it; it then sets a battle up, runs it, pays its result out and
/// tears it down when another screen is shown.
class Game : public GamePlugins::SingletonScreen<Game>, public Battlefield {
 public:
  /// Set on its first enable.
  static inline engine::Ref<Game> instance;
  /// The opponent of the next tournament or ranked battle; its level takes it.
  static inline Persona personalityToLoad;
  /// The round of the next tournament battle, which loads "Levels/" and its `levelName`.
  static inline TournamentData::LevelData tournamentLevel;

  static bool IsPaused() { return engine::Time::Scale() == 0; }

  /// The first call of a battle builds the starting units; every call unpauses and sets the build buttons.
  void StartGame();
  /// The first of the two decides the battle; its result follows a few seconds later.
  void Win() override;
  void Lose();
  /// Pay the result out and open the end popup.
  void DelayedWin();
  void DelayedLose();
  /// Leaves for the mode's menu screen. `isForce` also ends a survival run.
  void Quit(bool isForce);
  void Restart(bool showAd);

  void SetCameraPosition(float position, float lerp) override;
  /// The player has scrolled the field to this normalized position.
  void ScrollRectMove(engine::Vec2 position);
  /// The x range between the two castles.
  float FieldLeft() const;
  float FieldRight() const;

  // For buttons.
  void ShowUnlockOrQuit();
  void MainMenu();
  void DelayedStartGame();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnWake() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDisable() override;

  engine::Ref<Hud> hud;
  /// The view covers the screen, and its content is as wide as the field.
  engine::Ref<engine::ScrollView> backgroundScrollRect;
  engine::Ref<engine::Object> backgroundViewPort, backgroundContent;

  engine::Ref<Level> level;
  RankData::RankDifficultyModifiers rankDifficultyModifiers;
  /// The result is decided.
  bool hasEnded = false;
  /// Where the camera may stand; only x is used.
  engine::Box cameraBounds;
  /// The battle clock, in scaled seconds.
  float timeElapsed = 0;

 private:
  /// Sets the battle up in the first frame in which the asset cache is ready.
  void InitializeAsync();
  void Initialize();
  void LoadLevel();
  void PlaceMines();
  void PlaceBarricades();
  void FitViewToField();
  void StartMode();
  void BuildStartingUnits();
  void HandleKeys();
  void UpdateClock();
  void Decide(Team& winner);
  void RecordWin();
  void RecordLoss();
  void HideHud();
  /// Pays a survived night's reward that no end popup has taken over.
  void PayNightDebt();

  bool isSettingUp = false;
  /// The entry in the ledger of owed rewards of a night that is saved as survived before its end popup shows.
  int nightDebt = 0;
  /// Whom a restarted tournament battle meets again.
  Persona loadedPersonality;
};

}  // namespace quillmar
