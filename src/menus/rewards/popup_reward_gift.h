#pragma once

#include <string>

#include "menus/rewards/reward_list_popup.h"

namespace quillmar {

/// Announces gifts, chests and purchases. Only gold, gems and spin tickets are granted; other rewards are just shown.
/// What it will grant is stored as owed from the frame it is set up in, which is the frame of the claim.
class PopupRewardGift : public RewardListPopup {
 public:
  /// `reason` is what analytics is told about the grant.
  void SetupPopup(std::string reason, bool isShowBonus, std::vector<ResInfo> giftData);

 private:
  void Grant() override;
  void GrantBonus() override;

  std::string where;
  int owedId = 0;
};

}  // namespace quillmar
