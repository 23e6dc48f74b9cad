/*
 * Prices one upgrade of a unit kind and carries it out. ForLevel fills a plain value with two
 * amounts, and the affordability test, the shortage report, the cells and the purchase all read
 * those, so a price shown is the price charged while the same value is used. A gem amount of 0
 * stands for no gem price.
 */
#include "menus/upgrade/upgrade_price.h"

#include "data/data_manager.h"
#include "data/economy/config_stats.h"
#include "data/quests/quest_manager.h"
#include "menus/rewards/rewarding.h"
#include "services/analytics/fir_helper.h"
#include "widgets/shortage.h"

namespace quillmar {
namespace {

using sdk::GameRes;
using sdk::RES_type;

constexpr int kLevelsPerGemPrice = 5;

void CountForQuests() {
  QuestManager::AddDailyQuestProgress(DailyQuestType::UPGRADE, 1);
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::UPGRADE, 1);
  const auto quests = QuestManager::Instance();
  if (quests->HasDailyQuestActive() || quests->HasWeeklyQuestActive()) RefreshHomeBadges();
}

}  // namespace

UpgradePrice UpgradePrice::ForLevel(int level, float weight) {
  // The cast drops the fraction: a price of 15 at weight 0.5 becomes 7.
  const auto weighted = [weight](int price) { return static_cast<int>(static_cast<float>(price) * weight); };
  // Level 10 costs gems because 10 % 5 is 0; level 11 does not.
  return {weighted(ConfigStats::GetUnitUpgradeGold(level)),
          level % kLevelsPerGemPrice == 0 ? weighted(ConfigStats::GetUnitUpgradeGem(level)) : 0};
}

bool UpgradePrice::IsAffordable() const {
  return GameRes::getRes(RES_type::GOLD) >= goldUp && GameRes::getRes(RES_type::GEM) >= gemUp;
}

void UpgradePrice::ReportShortage() const {
  Shortage::CanPay(RES_type::GOLD, goldUp);
  Shortage::CanPay(RES_type::GEM, gemUp);
}

std::vector<ResInfo> UpgradePrice::Cells(engine::Sprite spGold, engine::Sprite spGem) const {
  std::vector<ResInfo> cells{{spGold, RES_type::GOLD, goldUp}};
  if (gemUp > 0) cells.emplace_back(spGem, RES_type::GEM, gemUp);
  return cells;
}

bool UpgradePrice::Buy(const UnitData::UnitStarts& stats) const {
  // Both refusals come before the first payment, since nothing below undoes one.
  if (stats.level() >= UnitData::kMaxLevel || !IsAffordable()) return false;
  DataManager::AddCoin(-goldUp, 0, "upgrade_unit", true);
  if (gemUp > 0) DataManager::AddGem(-gemUp, 0, "upgrade_unit", true);
  stats.SetLevel(stats.level() + 1);
  sdk::FIRhelper::logEvent("upgrade_click_" + std::string(engine::EnumName(stats.unitType)));
  CountForQuests();
  return true;
}

}  // namespace quillmar
