/*
 * Carries the shared course of the reward popups: List shows the rewards and marks them as owed,
 * and Settle grants them once, on closing or on disabling. The ad button leads to Double, which
 * calls GrantBonus and shows twice the amounts. A subclass must call Settle before it lists anew,
 * or the earlier rewards are lost.
 */
#include "menus/rewards/reward_list_popup.h"

#include "ads/rewarded_ad.h"
#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/prize_wheel.h"
#include "widgets/layout_list_res.h"

namespace quillmar {

ResInfo PrizeOf(const engine::WheelPiece& piece) {
  // The piece's reward type must be the name of a RES_type value, as the parsed result is taken
  // without a fallback.
  return {piece.Icon, engine::ParseEnum<sdk::RES_type>(piece.rewardType).value(), piece.Amount};
}

void RewardListPopup::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnReward", btnReward)("btnRewardBonus", btnRewardBonus)("layoutGiftUI", layoutGiftUI);
}

void RewardListPopup::OnStart() {
  btnReward->onClick.Subscribe(this, [this] { OnCloseClick(); });
  btnRewardBonus->onClick.Subscribe(this, [this] { OnClickBtnBonus(); });
}

void RewardListPopup::List(bool isShowBonus, std::vector<ResInfo> giftData) {
  arrGiftData = std::move(giftData);
  isOwed = true;
  layoutGiftUI->UpdateListRes(arrGiftData);
  btnRewardBonus->object().SetActive(isShowBonus);
}

void RewardListPopup::Settle() {
  // Cleared before granting, so the OnDisable that follows a close finds nothing left to pay.
  if (std::exchange(isOwed, false)) Grant();
}

void RewardListPopup::OnCloseClick() {
  SoundManager::PlayClickButton();
  // Asked before Settle clears the flag.
  if (isOwed) PlayPlainSound("BuyItem", object().position());
  Settle();
  JustHide();
}

void RewardListPopup::OnClickBtnBonus() {
  SoundManager::PlayClickButton();
  WatchAdFor(*this, "gift_popup", [this] { Double(); });
}

void RewardListPopup::Double() {
  // The hidden button marks the offer as used, so a second ad callback doubles nothing.
  if (!btnRewardBonus->object().activeSelf()) return;
  btnRewardBonus->object().SetActive(false);
  GrantBonus();
  std::vector<ResInfo> doubled = arrGiftData;
  for (ResInfo& reward : doubled) reward.value *= 2;
  layoutGiftUI->UpdateListRes(doubled);
}

void RewardListPopup::OnSpinEnd(const engine::WheelPiece& wheelPiece) {
  DataManager::ReceiveGift("spin", true, std::array{PrizeOf(wheelPiece)});
}

}  // namespace quillmar
