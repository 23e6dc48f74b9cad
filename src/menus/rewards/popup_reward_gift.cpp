/*
 * Pays out a list of rewards when its popup closes, and keeps a stored debt for them from set-up
 * until then. Requests arrive through the RewardGiftRequest::showPopup hook. The base class
 * decides when Grant and GrantBonus run.
 */
#include "menus/rewards/popup_reward_gift.h"

#include <utility>

#include "data/data_manager.h"
#include "data/economy/owed_rewards.h"
#include "data/menu_seam.h"
#include "foundation/popups/popup_manager.h"

namespace quillmar {
namespace {

void ShowRequested(RewardGiftRequest request) {
  const auto popup =
      GamePlugins::PopupManager::ShowPopup<PopupRewardGift>({}, std::move(request.hidePopupCb), request.overlay);
  if (popup) popup->SetupPopup(std::move(request.where), request.isShowBonus, std::move(request.giftData));
}

const bool kRegistered = engine::Register<PopupRewardGift>();
// The assignment runs during static initialisation; the comparison merely gives the constant a
// value.
const bool kSupplied = (RewardGiftRequest::showPopup = ShowRequested) != nullptr;

}  // namespace

void PopupRewardGift::SetupPopup(std::string reason, bool isShowBonus, std::vector<ResInfo> giftData) {
  // An earlier list must be paid while its reason and debt id are still in place.
  Settle();
  where = std::move(reason);
  List(isShowBonus, std::move(giftData));
  // Must follow List, which fills arrGiftData.
  owedId = OwedRewards::Owe(where, arrGiftData);
}

// Paid and forgotten in one frame, so that the save holds either the debt or the payment.
void PopupRewardGift::Grant() {
  DataManager::ReceiveGift(where, true, arrGiftData);
  OwedRewards::Forget(std::exchange(owedId, 0));
}

// Pays the single amount now, and Grant pays it again on closing: 50 gold becomes 50 and 50.
void PopupRewardGift::GrantBonus() { DataManager::ReceiveGift("bonus_x2_gift", true, arrGiftData); }

}  // namespace quillmar
