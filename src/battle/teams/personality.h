#pragma once

#include <string>
#include <vector>

#include "battle/seam/level_records.h"
#include "data/economy/shop_data.h"
#include "data/tournament/personality_record.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

class LevelRules;
class Team;
class Unit;

/// An opponent of ranked and tournament battles. It rewrites the enemy's set-up, and then plays the human behind it: it
/// picks a unit to drive, casts its spells and taunts. Buying and stances stay with `TeamAi`.
class Personality : public PersonalityRecord {
 public:
  using Sayings = std::vector<std::string>;

  /// A spell that it casts whenever the wait is over and the spell's own rule agrees.
  struct SpecialAbilityConfig {
    ShopData::Item spell{};
    float timeToWaitBetweenCasts = 0;
    float lastCastTime = 0;

    void Describe(engine::Fields& fields);
  };

  /// Merges its set-up into the level's enemy side and starts its spell timers.
  void Init(LevelRules& level);
  void InitTimeBetweenUnitSelections();
  void UpdateUserControl();
  /// While barricades keep the armies apart, it drives only miners.
  static bool IsInPassiveMode();
  void PickAMinerToControl();
  void PickAnAttackingUnitToControl();
  /// Shows one of them in the HUD's speech bubble.
  static void Say(const Sayings& sayings);

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// Added to the level's.
  int statueHealth = 0, startingGold = 0;
  std::vector<UnitType> startingUnits;
  std::vector<SpawnGroup> spawnGroups;
  SpawnGroup desperationSpawnGroup;
  /// In place of the level's.
  int aiAttackMilitaryPopulationTarget = 0;
  std::vector<UnitOverrides> customUnits;
  std::vector<AiBuildTarget> buildTargets;
  float timeDelayUnitsBuild = 0, timeDelayUnitsDecisionStart = 0, timeDelayUnitsDecision = 0;

  Sayings startOfBattle, whenUsingGlobalSpells, aiHasAdvantage, aiHasJustLostAFairBitOfStatueHealth;
  /// For the screens after the battle.
  Sayings aiWon, aiLost;
  std::vector<SpecialAbilityConfig> specialAbilities;
  /// The mean gap between two picks.
  float timeBetweenUnitSelections = 20;

 private:
  void UpdateTaunts();
  void CastSpells(Team& side);
  void SelectAnEligibleUnit();

  bool hasSaidStartOfBattle = false, hasSaidAiWinning = false, hasSaidAiLosing = false;
  float timeOfNextUserControlAction = 5;
  bool wasInPassiveMode = true;
  std::vector<Unit*> listOfEligableUnits;
};

/// The HUD's speech bubble. It shows who speaks, waits behind a tutorial message and leaves after a while.
class PersonalityMessage : public engine::Component {
 public:
  /// The opponent as the top bar shows it; until this is called the bubble shows the level's persona.
  void Introduce(std::string name, engine::Sprite portrait);
  void Say(const std::string& words);

  const std::string& SpeakerName() const { return speakerName; }
  const engine::Sprite& SpeakerPortrait() const { return speakerPortrait; }

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowSpeaker();

  engine::Ref<engine::Image> portrait;
  engine::Ref<engine::Text> speaker, words;
  engine::Ref<engine::Object> contents;
  bool isIntroduced = false;
  std::string speakerName;
  engine::Sprite speakerPortrait;
  float t = 0;
};

}  // namespace quillmar
