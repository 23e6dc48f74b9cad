#pragma once

#include <vector>

#include "data/economy/res_info.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {
class Button;
class Image;
class PointerEvents;
class Text;
}  // namespace engine

namespace quillmar {

class LayoutListRes;

/// One chest on the milestone bar.
class ButtonMilestone : public engine::Component {
 public:
  /// For a tap, and for the start and the end of a press.
  void addEventBtn(engine::Action evtClaim, engine::Action evtShowGift, engine::Action evtHideGift);
  void setBtnNormal() { Show(Look::kNormal); }
  void setBtnReadyClaim() { Show(Look::kReady); }
  void setBtnClaimed() { Show(Look::kClaimed); }
  void SetScoreUnlock(int scoreUnlock);

  void Describe(engine::Fields& fields) override;

 private:
  enum class Look { kNormal, kReady, kClaimed };

  void Show(Look look);

  engine::Ref<engine::Image> sprite;
  engine::Sprite defaultBG, readyBG;
  engine::Ref<engine::Text> pointTx;
  engine::Ref<engine::Button> btnReward;
  engine::Ref<engine::PointerEvents> triggerBtn;
  engine::Ref<engine::Object> effReadyClaim, iconGiftClose, iconReadyClaim, iconClaimed;
};

/// The bar that claimed quests fill with points, with chests at even steps up to 100. Chests count from 1.
class LayoutMilestoneQuest : public engine::Component {
 public:
  void updateLayout(bool dailyQuest, bool isFillBar);
  void UpdateFillBar(bool isFillBar);
  void SetButtonState();
  void ClickClaim(int index);
  /// Previews what is in a chest, unless it is ready to be opened.
  void VisibleReward(int index, bool isVisible);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  int Points() const;
  int ChestCount() const { return static_cast<int>(arrBtnClaim.size()); }
  bool IsReached(int index) const;
  bool IsReady(int index) const;
  const std::vector<ResInfo>& Rewards(int index) const;

  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Text> txtPoints;
  std::vector<engine::Ref<ButtonMilestone>> arrBtnClaim;
  engine::Ref<LayoutListRes> layoutGiftReward;
  engine::Tween filling;
  bool isDailyQuest = true;
};

}  // namespace quillmar
