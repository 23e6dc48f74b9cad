#pragma once

#include <string>
#include <vector>

#include "data/ranked/stage_graphic_datas.h"
#include "flow/levels/level.h"

namespace quillmar {

/// The level of every ranked battle: a persona of the player's rank band plays the enemy, on a random stage.
class FakeRankingLevel : public Level {
 public:
  GAME_TYPE GetGameType() const override { return GAME_TYPE::RANKING; }
  void LoadLevel() override;
  void LoadBackground() override;
  void Initialize() override;

  int playerRank = 0;
  /// The band that the persona came from.
  int rankRangeMin = 0, rankRangeMax = 0;

 private:
  void PickPersonality();

  const StageGraphicDatas& stageGraphicDatas = StageGraphicDatas::Instance();
};

/// A round of the tournament, against the persona that the ladder chose.
class TournamentLevel : public Level {
 public:
  GAME_TYPE GetGameType() const override { return GAME_TYPE::TOURNAMENT; }
  /// Merges the persona. The statue's health and the starting gold are settled by then.
  void OnStart() override;
};

/// A tournament round in which both sides are given gold at set times.
class SuperDeathMatchLevel : public TournamentLevel {
 public:
  struct GoldGift {
    int friendlyAmount = 0, enemyAmount = 0;
    int time = 0;
    /// A text key, which must differ from that of the gift before.
    std::string message;
    bool hasGifted = false;

    void Describe(engine::Fields& fields);
  };

  void UpdateLevel() override;
  void Describe(engine::Fields& fields) override;

  std::vector<GoldGift> goldGifts;

 private:
  void Give(GoldGift& gift);
};

}  // namespace quillmar
