/*
 * Draws the milestone bar of the daily or weekly quests and hands out the gifts of its chests.
 * updateLayout picks which of the two is shown, and from then on Points, IsReady and Rewards
 * follow isDailyQuest. Each chest reports taps and presses back with its index, which counts from
 * 1, while the vectors behind it count from 0. A chest's state is not stored here but worked out
 * from QuestManager when the buttons are drawn or touched.
 */
#include "menus/quests/layout_milestone_quest.h"

#include <algorithm>

#include "data/audio/play_sound.h"
#include "data/data_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/quests/popup_quest_achievement.h"
#include "menus/rewards/rewarding.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ButtonMilestone, LayoutMilestoneQuest>();

constexpr float kFullPoints = 100;
constexpr float kFillSeconds = 0.25f;

}  // namespace

void ButtonMilestone::Describe(engine::Fields& fields) {
  fields("sprite", sprite)("defaultBG", defaultBG)("readyBG", readyBG)("pointTx", pointTx);
  fields("btnReward", btnReward)("triggerBtn", triggerBtn)("effReadyClaim", effReadyClaim);
  fields("iconGiftClose", iconGiftClose)("iconReadyClaim", iconReadyClaim)("iconClaimed", iconClaimed);
}

void ButtonMilestone::addEventBtn(engine::Action evtClaim, engine::Action evtShowGift, engine::Action evtHideGift) {
  btnReward->onClick.Subscribe(this, std::move(evtClaim));
  triggerBtn->onDown.Subscribe(this, [show = std::move(evtShowGift)](const engine::Pointer&) { show(); });
  triggerBtn->onUp.Subscribe(this, [hide = std::move(evtHideGift)](const engine::Pointer&) { hide(); });
}

void ButtonMilestone::SetScoreUnlock(int scoreUnlock) { sdk::UIExtensions::SetValue(pointTx.get(), scoreUnlock); }

void ButtonMilestone::Show(Look look) {
  // A claimed chest keeps the ready background; the icons tell the two apart, and only a ready
  // chest can be tapped.
  sprite->sprite = look == Look::kNormal ? defaultBG : readyBG;
  btnReward->SetUsable(look == Look::kReady);
  effReadyClaim->SetActive(look == Look::kReady);
  iconGiftClose->SetActive(look == Look::kNormal);
  iconReadyClaim->SetActive(look == Look::kReady);
  iconClaimed->SetActive(look == Look::kClaimed);
}

void LayoutMilestoneQuest::Describe(engine::Fields& fields) {
  fields("progressBar", progressBar)("arrBtnClaim", arrBtnClaim)("layoutGiftReward", layoutGiftReward);
  fields("txtPoints", txtPoints);
}

void LayoutMilestoneQuest::OnStart() {
  for (int index = 1; index <= ChestCount(); ++index) {
    ButtonMilestone& chest = *arrBtnClaim[index - 1];
    // Rounding up keeps the label true for whole points: a threshold of 33.3 is shown as 34, and
    // 33 points do not reach it.
    chest.SetScoreUnlock(static_cast<int>(std::ceil(QuestManager::MilestoneThreshold(index, ChestCount()))));
    chest.addEventBtn([this, index] { ClickClaim(index); }, [this, index] { VisibleReward(index, true); },
                      [this, index] { VisibleReward(index, false); });
  }
}

void LayoutMilestoneQuest::updateLayout(bool dailyQuest, bool isFillBar) {
  // This comes first, since the bar and the buttons below read it.
  isDailyQuest = dailyQuest;
  layoutGiftReward->object().SetActive(false);
  UpdateFillBar(isFillBar);
  SetButtonState();
}

void LayoutMilestoneQuest::UpdateFillBar(bool isFillBar) {
  sdk::UIExtensions::SetValue(txtPoints.get(), Points());
  // 40 points fill 0.4 of the bar, and anything over 100 leaves it full.
  const float fill = std::clamp(static_cast<float>(Points()) / kFullPoints, 0.f, 1.f);
  const auto setFill = [this](float value) { progressBar->fillAmount = value; };
  // A fill still running would go on writing fillAmount over the new value.
  filling.Kill();
  if (!isFillBar) return setFill(fill);
  filling = engine::tween::Value(*this, progressBar->fillAmount, fill, kFillSeconds, setFill);
}

void LayoutMilestoneQuest::SetButtonState() {
  for (int index = 1; index <= ChestCount(); ++index) {
    ButtonMilestone& chest = *arrBtnClaim[index - 1];
    // The order matters: a ready chest is reached too, so testing IsReached first would draw it as
    // claimed.
    if (IsReady(index)) {
      chest.setBtnReadyClaim();
    } else if (IsReached(index)) {
      chest.setBtnClaimed();
    } else {
      chest.setBtnNormal();
    }
  }
}

void LayoutMilestoneQuest::ClickClaim(int index) {
  if (IsReady(index)) {
    // The claim must be recorded before the redraw below, which asks QuestManager for it again.
    isDailyQuest ? QuestManager::SetDailyMilestoneClaimState(index) : QuestManager::SetWeeklyMilestoneClaimState(index);
    const char* reason = isDailyQuest ? "daily_milestone" : "weekly_milestone";
    DataManager::ReceiveGiftWithPopup(false, reason, {}, true, Rewards(index));
  }
  RefreshHomeBadges();
  PopupQuestAchievement::Instance()->RefreshNotification();
  SetButtonState();
  PlayPlainSound("ClaimQuest", object().position());
}

void LayoutMilestoneQuest::VisibleReward(int index, bool isVisible) {
  if (IsReady(index)) return;
  engine::Object& preview = layoutGiftReward->object();
  layoutGiftReward->UpdateListRes(Rewards(index));
  preview.SetActive(isVisible);
  // One preview serves all the chests, so it moves to the x of the pressed one.
  preview.SetAnchoredPosition({arrBtnClaim[index - 1]->object().anchoredPosition().x, 0});
}

int LayoutMilestoneQuest::Points() const {
  return isDailyQuest ? QuestManager::dailyMilestone() : QuestManager::weeklyMilestone();
}

bool LayoutMilestoneQuest::IsReached(int index) const {
  return QuestManager::MilestoneThreshold(index, ChestCount()) <= static_cast<float>(Points());
}

// A claim state of true means that the gift is still waiting, so a reached chest with false counts
// as claimed.
bool LayoutMilestoneQuest::IsReady(int index) const {
  return IsReached(index) && (isDailyQuest ? QuestManager::GetDailyMilestoneClaimState(index)
                                           : QuestManager::GetWeeklyMilestoneClaimState(index));
}

const std::vector<ResInfo>& LayoutMilestoneQuest::Rewards(int index) const {
  const auto quests = QuestManager::Instance();
  // An index past the end of the table makes at() throw, so there must be at least as many gifts
  // as chests.
  return (isDailyQuest ? quests->dailyMilestoneGift : quests->weeklyMilestoneGift).at(index - 1).rewards;
}

}  // namespace quillmar
