/*
 * Keeps quest progress, milestone points and claim marks in the preferences under string keys, and
 * works out from them whether a reward is waiting. A Ledger builds the keys of one family and
 * knows how long its claims last, so the daily, weekly and achievement functions share the same
 * helpers. Progress and points are not cached here: the getters read the store, while the instance
 * holds the authored lists. OnWake has to run before the lists are used, because it numbers the
 * quests and those numbers are part of the claim keys that Reset reopens.
 */
#include "data/quests/quest_manager.h"

#include <algorithm>

#include "data/economy/claim_marks.h"
#include "platform/core/saturating.h"
#include "platform/storage/prefs.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<QuestManager>();

namespace prefs = engine::prefs;

// The last milestone sits at 100 points however many are authored; the others are spread evenly
// below it.
constexpr float kPointsForLastMilestone = 100;

/// The stored entries of one family of quests, whose keys differ only in their first word.
struct Ledger {
  // First word of the keys, such as "daily". Changing it would leave entries stored under the old
  // word unread.
  std::string_view family;
  /// How long its claims hold.
  ClaimMarks::Period period;

  // Built from the type alone, without an ID: KILL_ENEMY in the daily ledger gives
  // "daily_quest_KILL_ENEMY".
  template <class Type>
  std::string ProgressKey(Type type) const {
    return fmt::format("{}_quest_{}", family, engine::EnumName(type));
  }
  // The ID separates quests that share a counter, so that they are claimed one by one: daily
  // KILL_ENEMY with ID 1 gives "daily_quest_Claim_KILL_ENEMY_1".
  template <class Type>
  std::string ClaimKey(Type type, int id) const {
    return fmt::format("{}_quest_Claim_{}_{}", family, engine::EnumName(type), id);
  }
  std::string PointsKey() const { return fmt::format("{}_milestone", family); }
  std::string MilestoneKey(int index) const { return fmt::format("{}_milestone_claim_{}", family, index); }

  // Turns the mark around, since the claim states are true while the reward can still be taken.
  bool IsUnclaimed(const std::string& key) const { return !ClaimMarks::IsClaimed(key, period); }
  void MarkClaimed(const std::string& key) const { ClaimMarks::Claim(key, period); }
};

constexpr Ledger kDaily{"daily", ClaimMarks::Period::kDay}, kWeekly{"weekly", ClaimMarks::Period::kWeek},
    kAchievement{"achievement", ClaimMarks::Period::kForever};

// Progress, points and the marks of what was claimed are all counts: none goes below 0.
const bool kFormsDeclared = [] {
  // Two prefixes cover all four kinds of key: claim keys also begin with the "_quest_" prefix, and
  // chest marks begin with the points key.
  for (const Ledger& ledger : {kDaily, kWeekly, kAchievement}) {
    engine::prefs::DeclarePrefix(fmt::format("{}_quest_", ledger.family), engine::prefs::Count());
    engine::prefs::DeclarePrefix(ledger.PointsKey(), engine::prefs::Count());
  }
  return true;
}();

using Milestones = std::vector<QuestManager::MilestoneGift>;

// The sum saturates, so a counter near the largest int stays there instead of overflowing.
void Add(const std::string& key, int value) { prefs::SetInt(key, engine::SaturatedSum(prefs::GetInt(key), value)); }

bool HasRewardWaiting(const BaseQuestData& quest) { return quest.IsComplete() && quest.IsClaim(); }

// Compares the points with each threshold in turn. With four chests these are 25, 50, 75 and 100,
// so 60 points leave a chest waiting if mark 1 or mark 2 is still unclaimed. An empty list gives
// false before anything is divided by the count.
bool HasChestWaiting(Ledger ledger, const Milestones& milestones) {
  const auto count = static_cast<int>(milestones.size());
  const auto points = static_cast<float>(prefs::GetInt(ledger.PointsKey()));
  for (int index = 1; index <= count; ++index)
    if (points >= QuestManager::MilestoneThreshold(index, count) && ledger.IsUnclaimed(ledger.MilestoneKey(index)))
      return true;
  return false;
}

// Quests of one type set the same counter to 0 more than once, which does no harm. Only entries of
// the quests and chests in the given lists are touched, and the quests must already be numbered,
// or the wrong claim keys are reopened.
template <class Quest>
void Reset(Ledger ledger, const std::vector<Quest>& quests, const Milestones& milestones) {
  for (const Quest& quest : quests) {
    prefs::SetInt(ledger.ProgressKey(quest.questType), 0);
    ClaimMarks::Reopen(ledger.ClaimKey(quest.questType, quest.ID));
  }
  for (int index = 1; index <= std::ssize(milestones); ++index) ClaimMarks::Reopen(ledger.MilestoneKey(index));
  prefs::SetInt(ledger.PointsKey(), 0);
}

// IDs follow the list order from 0. As they are part of stored claim keys, inserting or moving an
// authored quest can hand an existing mark to another quest of the same type.
template <class Quest>
void Number(std::vector<Quest>& quests) {
  int id = 0;
  for (Quest& quest : quests) quest.ID = id++;
}

}  // namespace

void QuestManager::Describe(engine::Fields& fields) {
  fields("dailyQuestData", dailyQuestData)("dailyMilestoneGift", dailyMilestoneGift);
  fields("weeklyQuestData", weeklyQuestData)("weeklyMilestoneGift", weeklyMilestoneGift);
  fields("achievementDataGroup", achievementDataGroup);
}

void QuestManager::OnWake() {
  Singleton::OnWake();
  Number(dailyQuestData);
  Number(weeklyQuestData);
  // IDs start again at 0 in each group. Only the type in the claim key keeps groups apart, so two
  // groups of one type would share their marks.
  for (AchievementDataGroup& group : achievementDataGroup) {
    Number(group.achievementData);
    for (AchievementData& step : group.achievementData) {
      // The group's text and type overwrite the step's own, so the steps of a group share one
      // progress key and differ in `require` and ID.
      step.description = group.description;
      step.questType = group.questType;
    }
  }
}

void QuestManager::AddDailyQuestProgress(DailyQuestType type, int value) { Add(kDaily.ProgressKey(type), value); }
void QuestManager::AddWeeklyQuestProgress(WeeklyQuestType type, int value) { Add(kWeekly.ProgressKey(type), value); }
// With 7 stored and a value of 3, adding stores 10 and replacing stores 3, so replacing can lower
// the counter.
void QuestManager::AddAchievementProgress(AchievementType type, int value, bool isAddValue) {
  const int progress = isAddValue ? engine::SaturatedSum(GetAchievementProgress(type), value) : value;
  prefs::SetInt(kAchievement.ProgressKey(type), progress);
}

int QuestManager::GetDailyQuestProgress(DailyQuestType type) { return prefs::GetInt(kDaily.ProgressKey(type)); }
int QuestManager::GetWeeklyQuestProgress(WeeklyQuestType type) { return prefs::GetInt(kWeekly.ProgressKey(type)); }
int QuestManager::GetAchievementProgress(AchievementType type) { return prefs::GetInt(kAchievement.ProgressKey(type)); }

bool QuestManager::GetDailyClaimState(DailyQuestType type, int idx) {
  return kDaily.IsUnclaimed(kDaily.ClaimKey(type, idx));
}
bool QuestManager::GetWeeklyClaimState(WeeklyQuestType type, int idx) {
  return kWeekly.IsUnclaimed(kWeekly.ClaimKey(type, idx));
}
bool QuestManager::GetAchievementClaimState(AchievementType type, int index) {
  return kAchievement.IsUnclaimed(kAchievement.ClaimKey(type, index));
}

void QuestManager::SetDailyClaimState(DailyQuestType type, int idx) { kDaily.MarkClaimed(kDaily.ClaimKey(type, idx)); }
void QuestManager::SetWeeklyClaimState(WeeklyQuestType type, int idx) {
  kWeekly.MarkClaimed(kWeekly.ClaimKey(type, idx));
}
void QuestManager::SetAchievementClaimState(AchievementType type, int index) {
  kAchievement.MarkClaimed(kAchievement.ClaimKey(type, index));
}

// `count` must not be 0. Dividing as float keeps uneven steps: the first of three lies at about
// 33.3, so 33 points miss it and 34 reach it.
float QuestManager::MilestoneThreshold(int index, int count) {
  return kPointsForLastMilestone / static_cast<float>(count) * static_cast<float>(index);
}

bool QuestManager::GetDailyMilestoneClaimState(int index) { return kDaily.IsUnclaimed(kDaily.MilestoneKey(index)); }
bool QuestManager::GetWeeklyMilestoneClaimState(int index) { return kWeekly.IsUnclaimed(kWeekly.MilestoneKey(index)); }
void QuestManager::SetDailyMilestoneClaimState(int index) { kDaily.MarkClaimed(kDaily.MilestoneKey(index)); }
void QuestManager::SetWeeklyMilestoneClaimState(int index) { kWeekly.MarkClaimed(kWeekly.MilestoneKey(index)); }

int QuestManager::dailyMilestone() { return prefs::GetInt(kDaily.PointsKey()); }
// Replaces the total; a caller that awards points must add them to dailyMilestone() itself.
void QuestManager::SetDailyMilestone(int points) { prefs::SetInt(kDaily.PointsKey(), points); }
int QuestManager::weeklyMilestone() { return prefs::GetInt(kWeekly.PointsKey()); }
void QuestManager::SetWeeklyMilestone(int points) { prefs::SetInt(kWeekly.PointsKey(), points); }

void QuestManager::ResetDailyAllQuestProgress() const { Reset(kDaily, dailyQuestData, dailyMilestoneGift); }
void QuestManager::ResetAllWeeklyQuestProgress() const { Reset(kWeekly, weeklyQuestData, weeklyMilestoneGift); }

bool QuestManager::HasDailyQuestActive() const {
  return HasChestWaiting(kDaily, dailyMilestoneGift) || std::ranges::any_of(dailyQuestData, HasRewardWaiting);
}

bool QuestManager::HasWeeklyQuestActive() const {
  return HasChestWaiting(kWeekly, weeklyMilestoneGift) || std::ranges::any_of(weeklyQuestData, HasRewardWaiting);
}

// Achievements have no chest list, so the steps of the groups are all there is to check.
bool QuestManager::HasAchievementActive() const {
  return std::ranges::any_of(achievementDataGroup, [](const AchievementDataGroup& group) {
    return std::ranges::any_of(group.achievementData, HasRewardWaiting);
  });
}

bool QuestManager::HasQuestActive() const {
  return HasDailyQuestActive() || HasWeeklyQuestActive() || HasAchievementActive();
}

}  // namespace quillmar
