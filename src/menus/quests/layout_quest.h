#pragma once

#include <optional>
#include <vector>

#include "data/quests/quest_manager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

class GameResAnimation;
class LayoutListRes;
class LayoutMilestoneQuest;

enum class TYPE_QUEST { TYPE_QUEST_DAILY, TYPE_QUEST_WEEKLY, TYPE_QUEST_ACHIEVEMENT };

/// Points into QuestManager's tables.
using QuestList = std::vector<const BaseQuestData*>;

/// The row of one quest: its goal, its progress, its rewards and the button that claims them.
class ItemGiftQuest : public engine::Component {
 public:
  void InitItemQuest(const BaseQuestData& data, GameResAnimation& animation);
  void InitItemAchievement(const QuestManager::AchievementData& data, GameResAnimation& animation);
  void changeState(bool isReadyClaim, bool isClaimed);
  void ClickClaim();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  void ShowProgress(const BaseQuestData& data, GameResAnimation& animation);

  engine::Ref<GameResAnimation> gameResAnimation;
  engine::Ref<engine::Image> bgItem, iconPoint, progressBar;
  engine::Ref<engine::Text> txtPoint, txtDesc, txtValProgress, txtBtnClaim;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<LayoutListRes> layoutGift;
  engine::Ref<engine::Object> iconClaimed, notiObj;
  engine::Sprite spBgNormal, spBgReadyClaim, spBgClaimed;
  const BaseQuestData* dataInItem = nullptr;
};

/// One tab's list of quest rows, which are reused from one update to the next.
class LayoutQuest : public engine::Component {
 public:
  void Init(TYPE_QUEST type) { currType = type; }
  void updateLayout(const QuestList& arrQuest, bool isFillBar);
  /// Every entry must be an achievement.
  void updateLayoutAchievement(const QuestList& arrQuest);
  void updateMilestone(bool isFillBar = false);
  /// Draws the rows again in the order that they have on screen, each quest in the row where it was.
  void RedrawInPlace(bool isFillBar);
  /// The same quests in another order, and the milestone bar left as it is.
  void Reorder(const QuestList& quests) { ShowRows(quests, showsAchievements); }

  void Describe(engine::Fields& fields) override;

 private:
  void ShowRows(const QuestList& quests, bool areAchievements);
  ItemGiftQuest& Row(std::size_t index);

  engine::Ref<GameResAnimation> gameResAnimation;
  engine::Ref<LayoutMilestoneQuest> milestoneUI;
  engine::Ref<ItemGiftQuest> prefabItem;
  engine::Ref<engine::Object> parentItem;
  std::vector<engine::Ref<ItemGiftQuest>> listItems;
  std::optional<TYPE_QUEST> currType;
  QuestList shown;
  bool showsAchievements = false;
};

}  // namespace quillmar
