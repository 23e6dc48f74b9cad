#pragma once

#include <string>
#include <vector>

#include "data/economy/res_info.h"

namespace quillmar {

// The names of these values are part of the stored keys.
enum class DailyQuestType { KILL_ENEMY, COMPLETE_GAME, WIN_GAME, UPGRADE, WIN_GAME_ENDLESS };
enum class WeeklyQuestType { KILL_ENEMY, COMPLETE_GAME, WIN_GAME, UPGRADE, WIN_GAME_ENDLESS, SPIN };
enum class AchievementType {
  PASSADVENTURE,
  PASSBOSSMODE,
  UPGRADETANKLV10,
  UNLOCKTANK,
  SPIN,
  KILLENEMY,
  DAILYQUEST,
  LOGIN,
  UPGRADETANKLV20,
  UPGRADETANKLV30,
  UPGRADETANKLV40,
  UPGRADETANKLV50,
  UPGRADE1TANK,
  SPEND_GOLD,
};

/// A goal and its reward. Progress and claims live in the preferences, so a record itself never changes.
struct BaseQuestData {
  virtual ~BaseQuestData() = default;

  /// Its position in its list.
  int ID = 0;
  int require = 0;
  /// A text key that takes `require`; plain text for an achievement.
  std::string description;
  int milestonePoint = 0;
  std::vector<ResInfo> arrGift;

  virtual bool IsComplete() const { return Progress() >= require; }
  /// True while the reward is still *unclaimed*.
  virtual bool IsClaim() const = 0;
  /// Marks the reward as taken; granting it is the caller's business.
  virtual void Claim() const = 0;
  virtual int Progress() const = 0;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
