#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/seam/battle_hud.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"

namespace quillmar {

/// A level that a test sets up by hand.
class TestLevel : public LevelRules {
 public:
  GAME_TYPE GetGameType() const override { return gameType; }
  bool ShouldUnitStandStill(const Unit& unit) const override { return holdsStill && holdsStill(unit); }
  void ShowTutorialMessage(const std::string& message) override { messages.push_back(message); }
  void DelayedHideTutorialMessage() override {}
  Unit* RiserSpawn(bool /*insideFriendlyArmy*/) override { return spawnRiser ? spawnRiser() : nullptr; }

  GAME_TYPE gameType = GAME_TYPE::CAMPAIGN;
  std::function<bool(const Unit&)> holdsStill;
  std::function<Unit*()> spawnRiser;
  std::vector<std::string> messages;
};

/// A HUD of bare controls, which counts its warnings.
class TestHud : public BattleHud {
 public:
  void WarnNotEnoughGold() override { ++goldWarnings; }
  void WarnNotEnoughPopulation() override { ++populationWarnings; }

  int goldWarnings = 0, populationWarnings = 0;
};

/// A started battle with the real templates and no screen: castles at ±31, walls at ±28.3, statues at ±23, no mines and
/// no units. The scene's frames drive it. It uses nothing of the test framework, so benchmarks can run it too.
class TestBattlefield : public Battlefield {
 public:
  static constexpr float kCastleX = 31, kWallX = 28.3f, kStatueX = 23;

  TestBattlefield();
  ~TestBattlefield() override;

  /// Clears the field and builds the next battle from the same pools and the level's records.
  void Restart();
  /// Gives the side the four mines of a standard level.
  void AddMines(const Team& team);
  /// Builds a unit and puts it there.
  Unit& Spawn(Team& team, UnitType type, float x, float y = kBandMiddle);
  /// Runs frames until the condition holds; false when it has not after that many seconds.
  static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  /// The active instances of an effect.
  static std::vector<engine::Object*> ActiveEffects(std::string_view name);

  void SetCameraPosition(float position, float lerp) override;
  void Win() override { Decide(*friendlyTeam); }
  void Decide(Team& winner);

  engine::Ref<TestLevel> level;
  engine::Ref<TestHud> hud;

 private:
  void Build();

  engine::Ref<engine::Object> world;
};

}  // namespace quillmar
