/*
 * Connects the authored quest records to the progress and claims that QuestManager stores.
 * Progress is looked up by quest type alone, whereas a claim is looked up by type and ID, so two
 * quests of one type advance together but are claimed separately. Claiming a daily or weekly quest
 * also feeds its milestone total.
 */
#include "data/quests/quest_data.h"

#include "data/quests/quest_manager.h"

namespace quillmar {

void BaseQuestData::Describe(engine::Fields& fields) {
  fields("require", require)("description", description)("milestonePoint", milestonePoint)("arrGift", arrGift);
}

int QuestManager::DailyQuestData::Progress() const { return GetDailyQuestProgress(questType); }
bool QuestManager::DailyQuestData::IsClaim() const { return GetDailyClaimState(questType, ID); }

// Does not look at IsClaim, so a second call would add the points again: from 40 with 10 points,
// 50 and then 60.
void QuestManager::DailyQuestData::Claim() const {
  SetDailyClaimState(questType, ID);
  SetDailyMilestone(dailyMilestone() + milestonePoint);
}

void QuestManager::DailyQuestData::Describe(engine::Fields& fields) {
  BaseQuestData::Describe(fields("questType", questType));
}

int QuestManager::WeeklyQuestData::Progress() const { return GetWeeklyQuestProgress(questType); }
bool QuestManager::WeeklyQuestData::IsClaim() const { return GetWeeklyClaimState(questType, ID); }

void QuestManager::WeeklyQuestData::Claim() const {
  SetWeeklyClaimState(questType, ID);
  SetWeeklyMilestone(weeklyMilestone() + milestonePoint);
}

void QuestManager::WeeklyQuestData::Describe(engine::Fields& fields) {
  BaseQuestData::Describe(fields("questType", questType));
}

int QuestManager::AchievementData::Progress() const { return GetAchievementProgress(questType); }
bool QuestManager::AchievementData::IsClaim() const { return GetAchievementClaimState(questType, ID); }
// Marks the claim and nothing more; milestonePoint is not added to a total as it is for daily and
// weekly quests.
void QuestManager::AchievementData::Claim() const { SetAchievementClaimState(questType, ID); }

// questType is not among these fields; the enclosing group lists it once for its achievements.
void QuestManager::AchievementData::Describe(engine::Fields& fields) {
  BaseQuestData::Describe(fields("iconAchivement", iconAchivement));
}

void QuestManager::AchievementDataGroup::Describe(engine::Fields& fields) {
  fields("description", description)("questType", questType)("achievementData", achievementData);
}

void QuestManager::MilestoneGift::Describe(engine::Fields& fields) { fields("rewards", rewards); }

}  // namespace quillmar
