/*
 * Shows a tab's quests as rows and lets the player claim their rewards. LayoutQuest makes rows as
 * they are needed, keeps them for later updates and passes each one its quest; a row keeps a
 * pointer to that quest and reads it again on a tap. A claim goes from the row to DataManager and
 * the quest itself, then to PopupQuestAchievement, which has the list redrawn. The shown order is
 * remembered, so that a redraw can leave each quest in its row.
 */
#include "menus/quests/layout_quest.h"

#include <algorithm>

#include "data/audio/play_sound.h"
#include "data/data_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/quests/layout_milestone_quest.h"
#include "menus/quests/popup_quest_achievement.h"
#include "menus/rewards/rewarding.h"
#include "platform/scene/prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/game_res_animation.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ItemGiftQuest, LayoutQuest>();

using sdk::UIExtensions::SetText;
using sdk::UIExtensions::SetValue;

constexpr float kWaitingLabelAlpha = 0.5f;

}  // namespace

void ItemGiftQuest::Describe(engine::Fields& fields) {
  fields("bgItem", bgItem)("iconPoint", iconPoint)("txtPoint", txtPoint)("txtDesc", txtDesc);
  fields("progressBar", progressBar)("txtValProgress", txtValProgress)("layoutGift", layoutGift);
  fields("btnClaim", btnClaim)("txtBtnClaim", txtBtnClaim)("iconClaimed", iconClaimed)("notiObj", notiObj);
  fields("spBgNormal", spBgNormal)("spBgReadyClaim", spBgReadyClaim)("spBgClaimed", spBgClaimed);
}

void ItemGiftQuest::OnStart() {
  // A claim moves the next quest into this row, where a double tap would claim it too.
  btnClaim->onClick.Subscribe(this, [this] {
    if (!IsRepeatedTap(*this)) ClickClaim();
  });
}

void ItemGiftQuest::InitItemQuest(const BaseQuestData& data, GameResAnimation& animation) {
  SetText(txtDesc.get(), data.description, sdk::StateCapText::None, sdk::FormatText::F_Int, data.require);
  SetValue(txtPoint.get(), data.milestonePoint);
  ShowProgress(data, animation);
}

void ItemGiftQuest::InitItemAchievement(const QuestManager::AchievementData& data, GameResAnimation& animation) {
  SetValue(txtDesc.get(), data.description);
  iconPoint->sprite = data.iconAchivement;
  // InitItemQuest does not bring this text back, so a row that has shown an achievement should
  // stay with achievements.
  txtPoint->object().SetActive(false);
  ShowProgress(data, animation);
}

void ItemGiftQuest::ShowProgress(const BaseQuestData& data, GameResAnimation& animation) {
  gameResAnimation = &animation;
  // The row keeps the address, so the quest must outlive its time on screen.
  dataInItem = &data;
  if (data.IsComplete()) {
    progressBar->fillAmount = 1;
    SetText(txtValProgress.get(), "quest_complete");
  } else {
    // At 3 of 5 the bar is at 0.6 and the text reads 3/5. A negative progress counts as 0, and the
    // max with 1 keeps a requirement of 0 from dividing by zero.
    const int progress = std::max(data.Progress(), 0);
    progressBar->fillAmount = static_cast<float>(progress) / static_cast<float>(std::max(data.require, 1));
    SetValue(txtValProgress.get(), engine::Format("{0}/{1}", progress, data.require));
  }
  layoutGift->UpdateListRes(data.arrGift);
  // IsClaim is true while the reward has not been claimed yet, hence the negation.
  changeState(data.IsComplete(), !data.IsClaim());
}

void ItemGiftQuest::changeState(bool isReadyClaim, bool isClaimed) {
  // A claimed quest is complete as well, so isClaimed is tested first.
  bgItem->sprite = isClaimed ? spBgClaimed : isReadyClaim ? spBgReadyClaim : spBgNormal;
  btnClaim->object().SetActive(!isClaimed);
  btnClaim->SetUsable(isReadyClaim);
  txtBtnClaim->color.a = isReadyClaim ? 1 : kWaitingLabelAlpha;
  notiObj->SetActive(isReadyClaim && !isClaimed);
  iconClaimed->SetActive(isClaimed);
}

void ItemGiftQuest::ClickClaim() {
  if (!dataInItem || !dataInItem->IsComplete() || !dataInItem->IsClaim()) return;
  PlayPlainSound("ClaimQuest", object().position());
  DataManager::ReceiveGift("daily_quest", true, dataInItem->arrGift);
  // Claim has to come before ShowClaim, whose redraw reads the quest again to show it as claimed.
  dataInItem->Claim();

  std::vector<sdk::RES_type> kinds;
  for (const ResInfo& gift : dataInItem->arrGift) kinds.push_back(gift.typeGift);
  gameResAnimation->PlayAnimation(gameResAnimation->object(), kinds);
  PopupQuestAchievement::Instance()->ShowClaim();
  RefreshHomeBadges();
}

void LayoutQuest::Describe(engine::Fields& fields) {
  fields("gameResAnimation", gameResAnimation)("prefabItem", prefabItem)("parentItem", parentItem);
  fields.Optional("milestoneUI", milestoneUI);
}

void LayoutQuest::updateLayout(const QuestList& arrQuest, bool isFillBar) {
  ShowRows(arrQuest, false);
  updateMilestone(isFillBar);
}

void LayoutQuest::updateLayoutAchievement(const QuestList& arrQuest) { ShowRows(arrQuest, true); }

void LayoutQuest::RedrawInPlace(bool isFillBar) {
  const QuestList quests = shown;
  ShowRows(quests, showsAchievements);
  if (!showsAchievements) updateMilestone(isFillBar);
}

void LayoutQuest::ShowRows(const QuestList& quests, bool areAchievements) {
  shown = quests;
  showsAchievements = areAchievements;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    if (areAchievements) {
      // The cast throws std::bad_cast if an entry is not an achievement.
      Row(i).InitItemAchievement(dynamic_cast<const QuestManager::AchievementData&>(*quests[i]), *gameResAnimation);
    } else {
      Row(i).InitItemQuest(*quests[i], *gameResAnimation);
    }
  }
}

void LayoutQuest::updateMilestone(bool isFillBar) {
  // Whatever is not the daily tab is drawn as weekly, even a list on which Init has not been
  // called yet.
  if (milestoneUI) milestoneUI->updateLayout(currType == TYPE_QUEST::TYPE_QUEST_DAILY, isFillBar);
}

ItemGiftQuest& LayoutQuest::Row(std::size_t index) {
  // Only the next missing row is made, so rows must be asked for in order from 0. Index 0 becomes
  // Quest1.
  if (index == listItems.size()) {
    listItems.emplace_back(&engine::Clone(*prefabItem, parentItem.get()));
    listItems.back()->object().SetName(engine::Format("Quest{0}", index + 1));
  }
  return *listItems[index];
}

}  // namespace quillmar
