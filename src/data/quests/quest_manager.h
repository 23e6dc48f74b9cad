/*
 * Declares the quest store in two halves: authored lists that belong to the instance, and static
 * functions that read and write progress, points and claims by type and ID. The static half uses
 * no list, while the resets and the checks for waiting rewards walk the lists and so need the
 * instance. The nested quest records add a type to the shared base, and that type links a record
 * to its stored entries.
 */
#pragma once

#include <string>
#include <vector>

#include "data/quests/quest_data.h"
#include "foundation/scene/singleton.h"

namespace quillmar {

/// The authored quests, milestone chests and achievements, and their stored progress. Quests of one type share a
/// counter. Every "claim state" is true while the reward is unclaimed.
class QuestManager : public sdk::Singleton<QuestManager> {
 public:
  // The type names the counter and, together with `ID`, the claim mark.
  struct DailyQuestData : BaseQuestData {
    DailyQuestType questType = DailyQuestType::KILL_ENEMY;

    bool IsClaim() const override;
    void Claim() const override;
    int Progress() const override;
    void Describe(engine::Fields& fields);
  };

  struct WeeklyQuestData : BaseQuestData {
    WeeklyQuestType questType = WeeklyQuestType::KILL_ENEMY;

    bool IsClaim() const override;
    void Claim() const override;
    int Progress() const override;
    void Describe(engine::Fields& fields);
  };

  struct AchievementData : BaseQuestData {
    // Overwritten with the group's type in OnWake, as is the description.
    AchievementType questType = AchievementType::PASSADVENTURE;
    engine::Sprite iconAchivement;

    bool IsClaim() const override;
    void Claim() const override;
    int Progress() const override;
    void Describe(engine::Fields& fields);
  };

  /// The steps of one achievement, in order.
  struct AchievementDataGroup {
    // Copied into the steps by OnWake, so a later change here does not reach them.
    std::string description;
    AchievementType questType = AchievementType::PASSADVENTURE;
    std::vector<AchievementData> achievementData;

    void Describe(engine::Fields& fields);
  };

  // The contents of one chest. Its place in the list, counted from 1, decides its threshold and
  // its mark.
  struct MilestoneGift {
    std::vector<ResInfo> rewards;

    void Describe(engine::Fields& fields);
  };

  std::vector<DailyQuestData> dailyQuestData;
  std::vector<WeeklyQuestData> weeklyQuestData;
  std::vector<AchievementDataGroup> achievementDataGroup;
  // The length of the list sets the thresholds: adding a fifth chest to four moves the first from
  // 25 points to 20.
  std::vector<MilestoneGift> dailyMilestoneGift;
  std::vector<MilestoneGift> weeklyMilestoneGift;

  static void AddDailyQuestProgress(DailyQuestType type, int value);
  static void AddWeeklyQuestProgress(WeeklyQuestType type, int value);
  /// Adds the value, or with `isAddValue` false stores it.
  static void AddAchievementProgress(AchievementType type, int value, bool isAddValue = true);
  static int GetDailyQuestProgress(DailyQuestType type);
  static int GetWeeklyQuestProgress(WeeklyQuestType type);
  static int GetAchievementProgress(AchievementType type);

  // `idx` is the quest's ID, which counts from 0, unlike a milestone's index.
  static bool GetDailyClaimState(DailyQuestType type, int idx);
  static bool GetWeeklyClaimState(WeeklyQuestType type, int idx);
  static bool GetAchievementClaimState(AchievementType type, int index);
  static void SetDailyClaimState(DailyQuestType type, int idx);
  static void SetWeeklyClaimState(WeeklyQuestType type, int idx);
  static void SetAchievementClaimState(AchievementType type, int index);

  // Milestones count from 1.
  /// The points that reach milestone `index` of `count`.
  static float MilestoneThreshold(int index, int count);
  static bool GetDailyMilestoneClaimState(int index);
  static bool GetWeeklyMilestoneClaimState(int index);
  static void SetDailyMilestoneClaimState(int index);
  static void SetWeeklyMilestoneClaimState(int index);
  // Marking a quest or a chest as claimed leaves these points as they are.
  static int dailyMilestone();
  static void SetDailyMilestone(int points);
  static int weeklyMilestone();
  static void SetWeeklyMilestone(int points);

  // Const because the authored lists stay untouched; what changes is in the preferences.
  void ResetDailyAllQuestProgress() const;
  void ResetAllWeeklyQuestProgress() const;

  // Whether a reward is waiting.
  bool HasDailyQuestActive() const;
  bool HasWeeklyQuestActive() const;
  bool HasAchievementActive() const;
  bool HasQuestActive() const;

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
};

}  // namespace quillmar
