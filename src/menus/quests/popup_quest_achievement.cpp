/*
 * Runs the quest popup with its daily, weekly and achievement tabs. Select stores the tab in
 * selectState, and updatePopup then shows its list, sorts the quests and refreshes the marks on
 * the tabs. After a claim the row calls ShowClaim, which redraws the list in its present order and
 * sorts it only after a delay, so that rows do not move under a second tap. The lists hold
 * pointers into QuestManager's tables, not copies.
 */
#include "menus/quests/popup_quest_achievement.h"

#include <algorithm>

#include "data/audio/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupQuestAchievement>();

using enum TYPE_QUEST;

constexpr std::string_view kSortCall = "SortRows";
/// Long enough for a second tap, short enough that the order is back before the player looks for the next quest.
constexpr float kSecondsInPlace = 1.5f;

QuestList Sorted(QuestList quests) {
  // The two passes give three groups: ready to claim, in progress, claimed. With A claimed, B in
  // progress and C ready, the first pass gives B, C, A and the second C, B, A. Both are stable, so
  // quests within a group keep their table order.
  std::ranges::stable_partition(quests, &BaseQuestData::IsClaim);
  std::ranges::stable_partition(quests, [](const auto* quest) { return quest->IsClaim() && quest->IsComplete(); });
  return quests;
}

QuestList ListOf(const auto& table) {
  QuestList quests;
  // The loop variable is a reference, so that the pointers lead into the table and not to a
  // passing copy.
  for (const BaseQuestData& quest : table) quests.push_back(&quest);
  return quests;
}

}  // namespace

void PopupQuestAchievement::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnBack", btnBack)("spBtnSelect", spBtnSelect)("spBtnUnSelect", spBtnUnSelect);
  fields("btnOpenDailyQuest", btnOpenDailyQuest)("btnOpenWeeklyQuest", btnOpenWeeklyQuest);
  fields("btnOpenAchievement", btnOpenAchievement)("layoutAchievement", layoutAchievement);
  fields("layoutDailyQuest", layoutDailyQuest)("layoutWeeklyQuest", layoutWeeklyQuest);
  fields("dailyNotification", dailyNotification)("weeklyNotification", weeklyNotification);
  fields.Optional("achievementNotification", achievementNotification);
}

void PopupQuestAchievement::OnEnable() {
  // Until OnStart has set up the lists there is nothing to redraw; it does the first drawing
  // itself.
  if (isInit) updatePopup(false);
}

void PopupQuestAchievement::OnStart() {
  btnBack->onClick.Subscribe(this, [this] { OnCloseClick(); });
  btnOpenDailyQuest->onClick.Subscribe(this, [this] { OnClickDailyGift(); });
  btnOpenWeeklyQuest->onClick.Subscribe(this, [this] { OnClickWeeklyGift(); });
  // The lists need their types before the first tab is drawn, since the milestone bar is chosen by
  // them.
  layoutDailyQuest->Init(TYPE_QUEST_DAILY);
  layoutWeeklyQuest->Init(TYPE_QUEST_WEEKLY);
  layoutAchievement->Init(TYPE_QUEST_ACHIEVEMENT);
  OnClickDailyGift();
  isInit = true;
}

void PopupQuestAchievement::OnClickDailyGift() { Select(TYPE_QUEST_DAILY); }

void PopupQuestAchievement::OnClickWeeklyGift() { Select(TYPE_QUEST_WEEKLY); }

void PopupQuestAchievement::OnClickAchievement() { Select(TYPE_QUEST_ACHIEVEMENT); }

void PopupQuestAchievement::Select(TYPE_QUEST tab) {
  if (selectState == tab) return;
  if (tab != TYPE_QUEST_ACHIEVEMENT) SoundManager::PlayClickButton();
  selectState = tab;
  updatePopup(false);
}

void PopupQuestAchievement::updatePopup(bool isFillBar) {
  // A sort still pending from a claim is dropped, as the list is sorted right here.
  CancelCall(kSortCall);
  ShowTabs();
  SortRows(isFillBar);
  RefreshNotification();
}

void PopupQuestAchievement::ShowClaim() {
  SelectedList().RedrawInPlace(true);
  RefreshNotification();
  // The list and its data are looked up when the call runs, not now, so both belong to the tab
  // open then.
  CallLater(
      kSortCall, kSecondsInPlace, [this] { SelectedList().Reorder(SortedData()); }, engine::Clock::kReal);
}

void PopupQuestAchievement::ShowTabs() {
  const auto show = [this](TYPE_QUEST tab, engine::Button& button, LayoutQuest& list) {
    list.object().SetActive(tab == selectState);
    button.object().Require<engine::Image>().sprite = tab == selectState ? spBtnUnSelect : spBtnSelect;
  };
  show(TYPE_QUEST_DAILY, *btnOpenDailyQuest, *layoutDailyQuest);
  show(TYPE_QUEST_WEEKLY, *btnOpenWeeklyQuest, *layoutWeeklyQuest);
  show(TYPE_QUEST_ACHIEVEMENT, *btnOpenAchievement, *layoutAchievement);
}

void PopupQuestAchievement::SortRows(bool isFillBar) {
  if (selectState == TYPE_QUEST_ACHIEVEMENT) return layoutAchievement->updateLayoutAchievement(SortedData());
  SelectedList().updateLayout(SortedData(), isFillBar);
}

QuestList PopupQuestAchievement::SortedData() const {
  if (selectState == TYPE_QUEST_WEEKLY) return GetWeeklySortData();
  if (selectState == TYPE_QUEST_ACHIEVEMENT) return GetAchievementSortData();
  return GetDailySortData();
}

LayoutQuest& PopupQuestAchievement::SelectedList() const {
  if (selectState == TYPE_QUEST_WEEKLY) return *layoutWeeklyQuest;
  if (selectState == TYPE_QUEST_ACHIEVEMENT) return *layoutAchievement;
  return *layoutDailyQuest;
}

void PopupQuestAchievement::RefreshNotification() {
  dailyNotification->SetActive(QuestManager::Instance()->HasDailyQuestActive());
  weeklyNotification->SetActive(QuestManager::Instance()->HasWeeklyQuestActive());
}

QuestList PopupQuestAchievement::GetDailySortData() { return Sorted(ListOf(QuestManager::Instance()->dailyQuestData)); }

QuestList PopupQuestAchievement::GetWeeklySortData() {
  return Sorted(ListOf(QuestManager::Instance()->weeklyQuestData));
}

QuestList PopupQuestAchievement::GetAchievementSortData() {
  QuestList steps;
  for (QuestManager::AchievementDataGroup& group : QuestManager::Instance()->achievementDataGroup) {
    int index = 0;
    for (QuestManager::AchievementData& step : group.achievementData) {
      step.ID = index++;
      steps.push_back(&step);
      // A group shows its claimed steps and the first one that is not claimed. Once step 0 is
      // claimed the loop goes on to step 1, if there is one, so the next sort can bring one row
      // more than before.
      if (!step.IsComplete() || step.IsClaim()) break;
    }
  }
  return Sorted(std::move(steps));
}

}  // namespace quillmar
