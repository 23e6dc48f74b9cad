/*
 * Keeps the ranked score, streaks and list of difficulty modifiers in static members, backed by
 * one stored record, beside the authored table that the modifiers index. GetData loads both on
 * first use. Load replaces the values in memory with the stored ones, so unsaved changes are lost
 * if it runs again. The methods that change the score or the list leave saving to the caller.
 */
#include "data/ranked/rank_data.h"

#include <algorithm>

#include "data/campaign/campaign_data.h"
#include "data/storage/stored.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "RankData";
const bool kChecked = engine::RegisterTable<RankData>(kTablePath);

constexpr std::string_view kRecordKey = "rank";
constexpr int kSmallestChange = 5;
constexpr int kLargestChange = 14;
/// No loss ends below this, not even one from the lower starting score.
constexpr int kFloorAfterLoss = 1050;

/// A list that is stored as the text of its JSON.
struct QuotedList {
  std::vector<int> values;

  // The list is JSON inside a JSON string: the indexes 0 and 2 are stored as the text "[0,2]", not
  // as an array, so this text needs a parse of its own.
  void Read(const engine::Json& json, engine::Source&) { engine::FromJson(engine::Json::Parse(json.AsText()), values); }
  engine::Json Write() const { return engine::ToJson(values).Dump(); }
};

/// The record as it is stored, beginning with the values in memory.
struct Record {
  // These initializers copy the static members, so a default-made Record is a snapshot of memory;
  // Save relies on that.
  int rankPoint = RankData::rankPoint;
  QuotedList modifiers{RankData::rankDiffModifiersList};
  int loseStreak = RankData::loseStreak;
  int winStreak = RankData::winStreak;

  void Describe(engine::Fields& fields) {
    fields("rankPoint", rankPoint)("rankDiffModifiersList", modifiers)("loseStreak", loseStreak)("winStreak",
                                                                                                 winStreak);
  }
};

const bool kDeclared = stored::DeclareRecord<Record>(std::string(kRecordKey));
/// A run of the game starts with nothing loaded.
const bool kCleared = engine::Scene::WhenCleared([] {
  RankData::rankPoint = RankData::kStartingRankPoint;
  RankData::rankDiffModifiersList.clear();
  RankData::loseStreak = RankData::winStreak = 0;
  // Makes the next GetData load both the table and the record again.
  RankData::isLoaded = false;
});
}  // namespace

RankData RankData::data;

const RankData& RankData::GetData() {
  if (!isLoaded) Load();
  return data;
}

void RankData::Load() {
  if (!isLoaded) data = engine::LoadTable<RankData>(kTablePath);
  isLoaded = true;
  const std::optional<Record> record = stored::GetRecord<Record>(kRecordKey);
  // With no record yet, the values in memory are written as the first one.
  if (!record) return Save();
  rankPoint = record->rankPoint;
  rankDiffModifiersList = record->modifiers.values;
  loseStreak = record->loseStreak;
  winStreak = record->winStreak;
}

void RankData::Save() { stored::SetRecord(kRecordKey, Record()); }

void RankData::ChangeRankPoint(bool isWin) {
  const int change = engine::Random::Range(kSmallestChange, kLargestChange + 1);
  // From 1060 a loss of 14 would give 1046, and so ends at 1050.
  rankPoint = isWin ? rankPoint + change : std::max(rankPoint - change, kFloorAfterLoss);
}

void RankData::AddRandomRankingDiffModifier() {
  if (CampaignData::level < CampaignData::finishedCampaignLevelSelected) return;
  // GetData comes before the push because a first load overwrites the list and would drop the new
  // index.
  const int last = static_cast<int>(GetData().rankDifficultyModifiers.size()) - 1;
  rankDiffModifiersList.push_back(engine::Random::Range(0, last));  // the last one is never drawn
}

void RankData::RemoveLastRankingDiffModifier() {
  if (!rankDiffModifiersList.empty()) rankDiffModifiersList.pop_back();
}

RankData::RankDifficultyModifiers RankData::GetRankingDifficultyModifier() {
  const auto& modifiers = GetData().rankDifficultyModifiers;
  // Both factors start at 1, so an empty list changes nothing. An index listed twice counts twice:
  // a damage of 1.5 then gives 2.25.
  RankDifficultyModifiers product;
  for (const int index : rankDiffModifiersList) {
    if (index < 0 || index >= std::ssize(modifiers)) continue;  // saved when the table was longer
    product.damage *= modifiers[index].damage;
    product.unitCost *= modifiers[index].unitCost;
  }
  return product;
}

Persona RankDataConfig::PickPersonality(int score) const {
  for (const RankEnemyData& band : rankDatas) {
    // The upper end belongs to the next band: with bands 1000 to 1100 and 1100 to 1200, a score of
    // 1100 falls in the second.
    if (score < band.rankPointMin || score >= band.rankPointMax) continue;
    // A matching band without personas ends the search; later bands are not tried.
    return band.personalityList.empty() ? Persona() : engine::Random::Pick(band.personalityList);
  }
  return {};
}

void RankEnemyData::Describe(engine::Fields& fields) {
  fields("rankPointMin", rankPointMin)("rankPointMax", rankPointMax)("personalityList", personalityList);
}

void RankDataConfig::Describe(engine::Fields& fields) { fields("rankDatas", rankDatas); }

void RankData::RankDifficultyModifiers::Describe(engine::Fields& fields) {
  fields("damage", damage)("unitCost", unitCost);
}

void RankData::Describe(engine::Fields& fields) {
  fields("rankDataConfig", rankDataConfig)("rankDifficultyModifiers", rankDifficultyModifiers);
}

}  // namespace quillmar
