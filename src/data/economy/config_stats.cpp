/*
 * Works out what a campaign level or an endless night pays and what a unit upgrade costs. Rewards
 * come from fixed tables and constants, while upgrade prices combine constants with preferences.
 * Those are read again at every call and no copy is kept, so a changed value shows in the next
 * price asked for.
 */
#include "data/economy/config_stats.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ConfigStats>();

/// By campaign level; entry 0 is a placeholder.
using RewardTable = std::array<int, 13>;
// Both tables are indexed by the level itself, so a new campaign level needs an entry in each and
// a larger array size. An entry left out would be filled with 0 and pay nothing.
constexpr RewardTable goldRewardPerLevel{0, 1000, 1250, 1500, 1750, 2023, 2500, 2500, 3000, 3500, 4000, 4500, 5000};
constexpr RewardTable gemRewardPerLevel{0, 10, 10, 20, 20, 25, 25, 30, 30, 35, 35, 40, 50};
constexpr int kGoldPerNight = 1000;
constexpr int kGemsPerNight = 10;

constexpr int kLevelsPerGoldMilestone = 10;
constexpr int kLevelsPerGemMilestone = 5;
constexpr int kDefaultFactor = 25;
/// The factor's weight for each level into a milestone, and for a whole milestone left behind.
constexpr int kLevelWeight = 3;
// Equals 3 * 9, the weight of the nine levels inside a milestone, so the surcharge does not drop
// when the next one begins: with factor 25, level 19 gives 3 * 1 * 9 * 25 = 675 and level 20 gives
// 27 * 1 * 25 = 675. Change it together with kLevelWeight and kLevelsPerGoldMilestone.
constexpr int kPassedMilestoneWeight = 27;
constexpr int kGemSurcharge = 5;

constexpr std::string_view kGoldUpgradeInMileStoneKey = "gold_upgrade_in_milestone";
constexpr std::string_view kGoldUpgradeLevelKey = "gold_upgrade_level";
constexpr std::string_view kDefaultGoldPassKey = "default_gold_pass";
constexpr std::string_view kGoldInMileStoneKey = "gold_in_milestone";
constexpr std::string_view kGoldRateInMileStoneKey = "gold_rate_in_milestone";
const bool kFormsDeclared =
    engine::prefs::DeclareEach({kGoldUpgradeLevelKey, kDefaultGoldPassKey, "unit_default_gold_upgrade",
                                "unit_default_gem_upgrade", "unit_milestone_gem_upgrade"},
                               engine::prefs::Count());

int Reward(const RewardTable& table, int level) {
  const auto count = static_cast<int>(table.size());
  // The draw starts at 1 to skip the placeholder. Gold and gems draw in separate calls, so past
  // level 12 they may come from different levels. A negative level makes at() throw.
  return table.at(level < count ? level : engine::Random::Range(1, count));
}

/// Past the end of the list, the last factor holds.
int MilestoneFactor(int milestone) {
  const std::vector<std::string> factors = engine::Split(ConfigStats::goldUpgradeInMileStone(), ",");
  // An entry that does not parse as a number counts as 25.
  return engine::ParseInt(factors[std::min<std::size_t>(milestone, factors.size() - 1)]).value_or(kDefaultFactor);
}

}  // namespace

int ConfigStats::GetGoldPassLevel(int level) { return Reward(goldRewardPerLevel, level); }
int ConfigStats::GetGemPassLevel(int level) { return Reward(gemRewardPerLevel, level); }
int ConfigStats::GetGoldPassEndless() { return kGoldPerNight; }
int ConfigStats::GetGemPassEndless() { return kGemsPerNight; }

// With the defaults, level 23 costs 100 + 3 * 2 * 3 * 25 + 27 * 1 * 25 + 100 * 22 = 3425. Below
// level 10 the milestone is 0, and so is the surcharge.
int ConfigStats::GetUnitUpgradeGold(int level) {
  const int milestone = level / kLevelsPerGoldMilestone;
  int surcharge = kLevelWeight * milestone * (level % kLevelsPerGoldMilestone) * MilestoneFactor(milestone);
  for (int passed = 1; passed < milestone; ++passed)
    surcharge += kPassedMilestoneWeight * passed * MilestoneFactor(passed);
  return GetDefaultGoldUpgrade() + surcharge + goldUpgradeLevel() * (level - 1);
}

int ConfigStats::GetUnitUpgradeGem(int level) {
  // Below level 5 the division gives 0 and one step is subtracted, so the defaults give 5 for
  // levels 1 to 4, 15 for 5 to 9 and 25 for 10 to 14.
  return GetDefaultGemUpgrade() + GetGemUpgradeMilestone() * (level / kLevelsPerGemMilestone - 1) + kGemSurcharge;
}

int ConfigStats::GetDefaultGoldUpgrade() { return engine::prefs::GetInt("unit_default_gold_upgrade", 100); }
int ConfigStats::GetDefaultGemUpgrade() { return engine::prefs::GetInt("unit_default_gem_upgrade", 10); }
int ConfigStats::GetGemUpgradeMilestone() { return engine::prefs::GetInt("unit_milestone_gem_upgrade", 10); }

std::string ConfigStats::goldUpgradeInMileStone() {
  return engine::prefs::GetString(kGoldUpgradeInMileStoneKey, std::to_string(kDefaultFactor));
}
void ConfigStats::SetGoldUpgradeInMileStone(std::string_view value) {
  engine::prefs::SetString(kGoldUpgradeInMileStoneKey, value);
}

int ConfigStats::goldUpgradeLevel() { return engine::prefs::GetInt(kGoldUpgradeLevelKey, 100); }
void ConfigStats::SetGoldUpgradeLevel(int value) { engine::prefs::SetInt(kGoldUpgradeLevelKey, value); }

int ConfigStats::defaultGoldPass() { return engine::prefs::GetInt(kDefaultGoldPassKey, 1000); }
void ConfigStats::SetDefaultGoldPass(int value) { engine::prefs::SetInt(kDefaultGoldPassKey, value); }

std::string ConfigStats::goldInMileStone() { return engine::prefs::GetString(kGoldInMileStoneKey, "20"); }
void ConfigStats::SetGoldInMileStone(std::string_view value) { engine::prefs::SetString(kGoldInMileStoneKey, value); }

std::string ConfigStats::goldRateInMileStone() { return engine::prefs::GetString(kGoldRateInMileStoneKey, "1000"); }
void ConfigStats::SetGoldRateInMileStone(std::string_view value) {
  engine::prefs::SetString(kGoldRateInMileStoneKey, value);
}

}  // namespace quillmar
