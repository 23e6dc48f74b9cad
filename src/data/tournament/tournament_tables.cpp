/*
 * Gives access to the authored tables of the weekly season and remembers which shop items were
 * bought. The ranking table is loaded once and answers GetTier, while purchases are kept as stored
 * flags under a key built from the item's id. The Describe methods name the fields of each row to
 * the engine.
 */
#include "data/tournament/tournament_tables.h"

#include "data/storage/stored.h"

namespace quillmar {
namespace {

constexpr const char* kRankingPath = "GameData/TournamentRankingData";
const bool kChecked = engine::RegisterTable<TournamentRankingData>(kRankingPath);

// An item with the id "hat" gets "is_tournament_shop_item_hat_bought". A changed id or pattern
// loses sight of purchases already stored.
std::string BoughtKey(const std::string& id) { return "is_tournament_shop_item_" + id + "_bought"; }
// The ids come from data, so the keys are declared by their common prefix, which must match the
// start of BoughtKey.
const bool kFormsDeclared = engine::prefs::DeclarePrefix("is_tournament_shop_item_", engine::prefs::Flag());

}  // namespace

const TournamentRankingData& TournamentRankingData::Instance() {
  static const auto table = engine::LoadTable<TournamentRankingData>(kRankingPath);
  return table;
}

TournamentRankingData::TournamentRankingTier TournamentRankingData::GetTier(int score) {
  TournamentRankingTier reached = TournamentRankingTier::None;
  // The scan does not stop at a match, so the last row reached wins and the rows must stand in
  // rising order of points. With rows at 100 and 200, a score of 250 passes both and gets the
  // second; a score of 50 stays at None.
  for (const TournamentRanking& ranking : Instance().tiers)
    if (ranking.requirePoint <= static_cast<float>(score)) reached = ranking.tier;
  return reached;
}

void TournamentRankingData::TournamentRanking::Describe(engine::Fields& fields) {
  fields("tier", tier)("requirePoint", requirePoint);
}

void TournamentRankingData::Describe(engine::Fields& fields) { fields("tiers", tiers); }

void TournamentRewardsData::TournamentReward::Describe(engine::Fields& fields) {
  fields("type", type)("resType", resType)("amount", amount);
}

void TournamentRewardsData::TournamentTierReward::Describe(engine::Fields& fields) {
  fields("tier", tier)("rewards", rewards);
}

void TournamentRewardsData::Describe(engine::Fields& fields) { fields("tierRewards", tierRewards); }

bool TournamentShopData::TournamentShopItem::isBought() const { return stored::GetFlag(BoughtKey(id)); }

// Const because the stored flag changes and the item does not.
void TournamentShopData::TournamentShopItem::SetBought(bool value) const { stored::SetFlag(BoughtKey(id), value); }

void TournamentShopData::TournamentShopItem::Describe(engine::Fields& fields) {
  fields("id", id)("requiredPoint", requiredPoint)("type", type)("icon", icon);
  fields("resType", resType)("amount", amount)("canOnlyBuyOnce", canOnlyBuyOnce);
}

void TournamentShopData::Describe(engine::Fields& fields) { fields("items", items); }

}  // namespace quillmar
