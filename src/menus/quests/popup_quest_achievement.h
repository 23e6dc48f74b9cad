#pragma once

#include <vector>

#include "foundation/popups/popup_manager.h"
#include "menus/quests/layout_quest.h"

namespace quillmar {

/// The daily and weekly quests, each with its bar of chests. The list of achievements has no tab to open it.
class PopupQuestAchievement : public GamePlugins::SingletonPopup<PopupQuestAchievement> {
 public:
  /// Redraws the selected tab. With `isFillBar` the milestone bar grows to its length instead of jumping.
  void updatePopup(bool isFillBar);
  /// After a claim: the rows keep their places for a moment, so that a quick second tap finds the row it aimed at
  /// and not the quest that sorting would move there; then the list is sorted again.
  void ShowClaim();
  void RefreshNotification();

  void OnClickDailyGift();
  void OnClickWeeklyGift();
  void OnClickAchievement();

  // Ready quests first, then unfinished ones, then claimed ones.
  static QuestList GetDailySortData();
  static QuestList GetWeeklySortData();
  /// Of each chain, the claimed steps and the one now in play.
  static QuestList GetAchievementSortData();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void Select(TYPE_QUEST tab);
  void ShowTabs();
  void SortRows(bool isFillBar);
  LayoutQuest& SelectedList() const;
  QuestList SortedData() const;

  engine::Ref<engine::Button> btnBack, btnOpenDailyQuest, btnOpenWeeklyQuest, btnOpenAchievement;
  /// Named after what a tap would do: the open tab shows `spBtnUnSelect`.
  engine::Sprite spBtnSelect, spBtnUnSelect;
  engine::Ref<LayoutQuest> layoutDailyQuest, layoutWeeklyQuest, layoutAchievement;
  engine::Ref<engine::Object> dailyNotification, weeklyNotification, achievementNotification;
  std::optional<TYPE_QUEST> selectState;
  bool isInit = false;
};

}  // namespace quillmar
