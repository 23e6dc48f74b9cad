#pragma once

#include <vector>

#include "data/economy/res_info.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
}

namespace quillmar {

class BtnClaimFinalGift;
class BtnClaimGift;

/// The calendar of the first seven login days, each with a gift that can be claimed on that day.
class PopupDailyGift : public GamePlugins::BasePopup {
 public:
  static constexpr int kLastDay = 7;

  /// The background of the day that can be claimed, and of the others.
  engine::Sprite spBtnReadyClaim, spBtnClaim;

  void setDataBtn();
  void Refresh();
  void ClaimGift(int day);
  /// Hands today's gift to the reward popup, and marks it claimed.
  void ShowReward();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override { Refresh(); }
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<BtnClaimGift>> arrClaimButton;
  std::vector<ResInfo> arrGiftData, arrGiftDay7;
  engine::Ref<BtnClaimFinalGift> btnDay7;
};

}  // namespace quillmar
