#pragma once

#include <vector>

#include "data/economy/res_info.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
struct WheelPiece;
}  // namespace engine

namespace quillmar {

class LayoutListRes;

/// The reward on a piece of a prize wheel.
ResInfo PrizeOf(const engine::WheelPiece& piece);

/// A popup that lists rewards and offers to double them for an ad. It grants them once per set-up: when it is closed,
/// or at the latest when it goes.
class RewardListPopup : public GamePlugins::BasePopup {
 public:
  /// The claim.
  void OnCloseClick() override;
  void OnClickBtnBonus();
  /// Grants the piece at once, whatever the popup lists.
  void OnSpinEnd(const engine::WheelPiece& wheelPiece);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnDisable() override { Settle(); }

 protected:
  /// Grants what is still owed of the last set-up.
  void Settle();
  void List(bool isShowBonus, std::vector<ResInfo> giftData);
  virtual void Grant() = 0;
  /// The ad has paid: between them, this and Grant must give twice `arrGiftData`.
  virtual void GrantBonus() = 0;

  /// The amounts before any doubling.
  std::vector<ResInfo> arrGiftData;

 private:
  void Double();

  engine::Ref<engine::Button> btnReward, btnRewardBonus;
  engine::Ref<LayoutListRes> layoutGiftUI;
  bool isOwed = false;
};

}  // namespace quillmar
