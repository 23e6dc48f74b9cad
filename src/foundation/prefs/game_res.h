#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/sdk.h"

namespace vormeg::sdk {

enum class RES_type { GOLD, GEM, ITEM_GAME, SPIN_TICKET, ENERGY };
enum class Level_type { Common, Normal, Endless };

/// The player's resource amounts, which never go below 0, and the level counters.
class GameRes {
 public:
  using Changed = std::function<void(int before, int after)>;

  /// The first read with a default other than 0 stores it as the starting amount.
  /// The preference key that holds the amount of that kind.
  static std::string StoredName(RES_type type);
  static int getRes(RES_type type, int defaultva = 0);
  static int getRes(std::string_view nameRes, int defaultva = 0);

  /// Whether adding `value` would leave 0 or more.
  static bool isAddRes(RES_type type, int value);
  static bool isAddRes(std::string_view nameRes, int value);

  /// The one way to change an amount. Overspending stores 0 and gives false. With a delay (game time) the result is
  /// true, and only then is `cbAddRes` called, just before the change.
  static bool AddRes(RES_type type, int value, std::string_view desUpdate = {}, bool isLog = true, float delayTime = 0,
                     Changed cbAddRes = {});
  static bool AddRes(std::string_view nameRes, int value, std::string_view desUpdate = {}, bool isLog = true,
                     float delayTime = 0, Changed cbAddRes = {});

  /// Counters start at 1. The empty name is the common counter.
  static int LevelCommon();
  static int GetLevel(Level_type lvType);
  static int GetLevel(std::string_view nameLevel);
  static void SetLevel(Level_type lvType, int lv);
  static void SetLevel(std::string_view nameLevel, int lv);

  /// Raises the common counter as well.
  static void IncreaseLevel(Level_type lvType);
  static void IncreaseLevel(std::string_view nameLevel);

  /// Carries the single counter of old saves over to the normal one, if it is further.
  static void transLevelOld2New();
};

}  // namespace vormeg::sdk
