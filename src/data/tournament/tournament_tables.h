#pragma once

#include <string>
#include <vector>

#include "foundation/prefs/game_res.h"
#include "platform/draw/sprite.h"

// The authored tables of the weekly season.

namespace engine {
class Fields;
}

namespace quillmar {

/// The score that each tier takes.
struct TournamentRankingData {
  enum class TournamentRankingTier { None, Bronze, Silver, Gold, Platium, Diamond, Master, Challenger };

  struct TournamentRanking {
    TournamentRankingTier tier = TournamentRankingTier::None;
    float requirePoint = 0;

    void Describe(engine::Fields& fields);
  };

  std::vector<TournamentRanking> tiers;

  /// The game's table, loaded on first use.
  static const TournamentRankingData& Instance();
  static void Initiate() { Instance(); }
  /// The last tier that the score reaches.
  static TournamentRankingTier GetTier(int score);

  void Describe(engine::Fields& fields);
};

/// What each tier earns at a season's end.
struct TournamentRewardsData {
  enum class TournamentRankingRewardType { Gold, Gems, TournamentPoint, AvatarAndFrame, Skin };

  struct TournamentReward {
    TournamentRankingRewardType type = TournamentRankingRewardType::Gold;
    sdk::RES_type resType = sdk::RES_type::GOLD;
    int amount = 0;

    void Describe(engine::Fields& fields);
  };

  struct TournamentTierReward {
    TournamentRankingData::TournamentRankingTier tier = TournamentRankingData::TournamentRankingTier::None;
    std::vector<TournamentReward> rewards;

    void Describe(engine::Fields& fields);
  };

  std::vector<TournamentTierReward> tierRewards;

  void Describe(engine::Fields& fields);
};

/// What season points can buy.
struct TournamentShopData {
  enum class TournamentShopItemType { Gold, Gem, Skin, Item };

  struct TournamentShopItem {
    std::string id;
    int requiredPoint = 0;
    TournamentShopItemType type = TournamentShopItemType::Gold;
    engine::Sprite icon;
    sdk::RES_type resType = sdk::RES_type::GOLD;
    int amount = 0;
    bool canOnlyBuyOnce = false;

    bool isBought() const;
    void SetBought(bool value) const;

    void Describe(engine::Fields& fields);
  };

  std::vector<TournamentShopItem> items;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
