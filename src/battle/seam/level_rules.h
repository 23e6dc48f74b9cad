#pragma once

#include <memory>
#include <string>

#include "battle/seam/level_records.h"
#include "platform/scene/component.h"

namespace quillmar {

class Personality;
class Team;
class TeamAi;
class Unit;

/// What the simulation reads from the level being played, and the questions it asks of it. `Level` derives from it.
class LevelRules : public engine::Component {
 public:
  using GAME_TYPE = quillmar::GAME_TYPE;
  using LEVEL_TYPE = quillmar::LEVEL_TYPE;
  using GOLD_DISTRIBUTION_TYPE = quillmar::GOLD_DISTRIBUTION_TYPE;
  using TeamVariables = quillmar::TeamVariables;
  using UnitOverrides = quillmar::UnitOverrides;
  using AiBuildTarget = quillmar::AiBuildTarget;
  using SpawnGroup = quillmar::SpawnGroup;

  static constexpr int MINER_BUILD_TARGET = 5;
  static constexpr int VIDEVIZEVE_BUILD_TARGET = 3;
  static constexpr int RARERODE_BUILD_TARGET = 3;
  static constexpr int DUZUDIVA_BUILD_TARGET = 3;
  static constexpr int GIANT_BUILD_TARGET = 3;
  static constexpr int ZADAZODO_BUILD_TARGET = 3;

  /// The loaded level. It sets this itself, before the sides are built.
  static inline engine::Ref<LevelRules> current;

  LevelRules();
  ~LevelRules() override;

  /// How many units of a kind the computer keeps on that side.
  static int GetTeamAiBuildTargetForUnit(const Team& team, UnitType unitType);

  virtual GAME_TYPE GetGameType() const { return GAME_TYPE::CAMPAIGN; }
  virtual bool ShouldRunHome(const Unit& unit) const;
  virtual bool ShouldUnitCheer(const Unit& unit) const;
  virtual bool ShouldUnitStandStill(const Unit& /*unit*/) const { return false; }
  /// A unit that cheers or stands still gets no orders from its AI.
  bool HoldsUnit(const Unit& unit) const { return ShouldUnitCheer(unit) || ShouldUnitStandStill(unit); }

  /// Shows the text of a key in the battle's message box.
  virtual void ShowTutorialMessage(const std::string& message) = 0;
  virtual void DelayedHideTutorialMessage() = 0;
  /// Raises a zombie from the ground. Only the survival level has any to raise.
  virtual Unit* RiserSpawn(bool /*insideFriendlyArmy*/) { return nullptr; }

  void Describe(engine::Fields& fields) override;

  LEVEL_TYPE levelType = LEVEL_TYPE::STANDARD;
  GOLD_DISTRIBUTION_TYPE goldDistrubtionType = GOLD_DISTRIBUTION_TYPE::STANDARD;
  TeamVariables friendlyTeam, enemyTeam;
  SpawnGroup desperationSpawnGroup;
  int populationLimit = 40;
  /// Build queues count down five times as fast.
  bool hasInstantBuild = false;
  /// With the developer setting, build queues complete at once.
  bool isDebugLevel = false;
  /// The pieces that the enemy wears in a campaign level.
  int skinIndex = 0;
  engine::Ref<Personality> personality;
  /// The computer players; no mode has one for the friendly side, but a bot may.
  std::unique_ptr<TeamAi> enemyAi, friendlyAi;
};

}  // namespace quillmar
