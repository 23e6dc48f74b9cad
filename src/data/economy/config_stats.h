#pragma once

#include <string>
#include <string_view>

#include "foundation/scene/singleton.h"

namespace quillmar {

/// The rewards and prices of the economy. Preferences override the prices without a new build.
class ConfigStats : public sdk::Singleton<ConfigStats> {
 public:
  /// A level past the campaign pays the reward of a random level.
  static int GetGoldPassLevel(int level);
  static int GetGemPassLevel(int level);
  static int GetGoldPassEndless();
  static int GetGemPassEndless();

  /// The price of the upgrade from `level` to the next.
  static int GetUnitUpgradeGold(int level);
  static int GetUnitUpgradeGem(int level);

  static int GetDefaultGoldUpgrade();
  static int GetDefaultGemUpgrade();
  static int GetGemUpgradeMilestone();
  /// Comma-separated factors, one for every ten levels.
  static std::string goldUpgradeInMileStone();
  static void SetGoldUpgradeInMileStone(std::string_view value);
  static int goldUpgradeLevel();
  static void SetGoldUpgradeLevel(int value);

  static int defaultGoldPass();
  static void SetDefaultGoldPass(int value);
  static std::string goldInMileStone();
  static void SetGoldInMileStone(std::string_view value);
  static std::string goldRateInMileStone();
  static void SetGoldRateInMileStone(std::string_view value);
};

}  // namespace quillmar
