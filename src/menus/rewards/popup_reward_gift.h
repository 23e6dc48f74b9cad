#pragma once

#include <string>

#include "menus/rewards/reward_list_popup.h"

namespace quillmar {

/// Announces gifts, chests and purchases. Only gold, gems and spin tickets are granted; other rewards are just shown.
class PopupRewardGift : public RewardListPopup {
 public:
  /// `reason` is what analytics is told about the grant.
  void SetupPopup(std::string reason, bool isShowBonus, std::vector<ResInfo> giftData);

 private:
  void Grant() override;
  void GrantBonus() override;

  std::string where;
};

}  // namespace quillmar
