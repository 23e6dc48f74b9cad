#pragma once

#include <vector>

#include "data/tournament/personality_record.h"

namespace quillmar {

/// The personas met by players whose score is at least `rankPointMin` and below `rankPointMax`.
struct RankEnemyData {
  int rankPointMin = 0;
  int rankPointMax = 0;
  std::vector<Persona> personalityList;

  void Describe(engine::Fields& fields);
};

/// The bands of ranked opponents.
struct RankDataConfig {
  std::vector<RankEnemyData> rankDatas;

  /// A random persona of the first band that holds the score; empty when none does.
  Persona PickPersonality(int score) const;

  void Describe(engine::Fields& fields);
};

/// The player's standing in ranked battles. An instance is the authored table of bands and modifiers.
class RankData {
 public:
  /// Multipliers for the computer's side.
  struct RankDifficultyModifiers {
    float damage = 1;
    float unitCost = 1;

    void Describe(engine::Fields& fields);
  };

  static constexpr int kStartingRankPoint = 1000;
  static inline int rankPoint = kStartingRankPoint;
  /// Indexes into `rankDifficultyModifiers`, oldest first.
  static inline std::vector<int> rankDiffModifiersList;
  static inline int loseStreak = 0;
  static inline int winStreak = 0;
  static inline bool isLoaded = false;

  RankDataConfig rankDataConfig;
  std::vector<RankDifficultyModifiers> rankDifficultyModifiers;

  /// Loads the record first if it is not loaded.
  static const RankData& GetData();
  static void Load();
  static void Save();

  // None of these three saves.
  static void ChangeRankPoint(bool isWin);
  /// Only once the campaign is beaten.
  static void AddRandomRankingDiffModifier();
  static void RemoveLastRankingDiffModifier();

  /// The product of the listed modifiers.
  static RankDifficultyModifiers GetRankingDifficultyModifier();

  void Describe(engine::Fields& fields);

 private:
  static RankData data;
};

}  // namespace quillmar
