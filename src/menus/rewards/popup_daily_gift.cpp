/*
 * Runs the login gift calendar from its cells to the claim. setDataBtn binds each cell to its day,
 * and Refresh works out every cell's look from the login day and claim flag in DataManager. A
 * click goes through ClaimGift, which checks both again before ShowReward hands the gift over.
 */
#include "menus/rewards/popup_daily_gift.h"

#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "menus/rewards/btn_claim_gift.h"
#include "menus/rewards/rewarding.h"
#include "platform/ui/button.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupDailyGift>();

// Only today's state comes from the stored flag. With today at 3, days 1 and 2 are passed as
// claimed, day 3 follows the flag, and day 4 is neither claimed nor today.
void ShowState(GiftDayButton& button, int day) {
  const int today = DataManager::totalDayLogin();
  button.setStateBtn(day == today ? DataManager::isDailyGiftClaim() : day < today, day == today);
}

}  // namespace

void PopupDailyGift::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnClose", btnClose)("arrClaimButton", arrClaimButton)("arrGiftData", arrGiftData);
  fields("btnDay7", btnDay7)("arrGiftDay7", arrGiftDay7);
  fields("spBtnReadyClaim", spBtnReadyClaim)("spBtnClaim", spBtnClaim);
  // setDataBtn and ShowReward use one index for both lists, so their lengths must match.
  if (arrGiftData.size() != arrClaimButton.size()) fields.Fail("every day needs one gift");
}

void PopupDailyGift::OnStart() {
  btnClose->onClick.Subscribe(this, [this] { OnCloseClick(); });
  setDataBtn();
}

void PopupDailyGift::setDataBtn() {
  // Days count from 1 and the lists from 0. Each callback captures its own copy of the day.
  for (int day = 1; day <= std::ssize(arrClaimButton); ++day)
    arrClaimButton[day - 1]->setData(day, arrGiftData[day - 1], [this, day] { ClaimGift(day); });
  btnDay7->setDataDay7(kLastDay, arrGiftDay7, [this] { ClaimGift(kLastDay); });
}

void PopupDailyGift::Refresh() {
  for (int day = 1; day <= std::ssize(arrClaimButton); ++day) ShowState(*arrClaimButton[day - 1], day);
  ShowState(*btnDay7, kLastDay);
}

void PopupDailyGift::ClaimGift(int day) {
  SoundManager::PlayClickButton();
  if (day == DataManager::totalDayLogin() && !DataManager::isDailyGiftClaim()) ShowReward();
  RefreshHomeBadges();
}

void PopupDailyGift::ShowReward() {
  const int today = DataManager::totalDayLogin();
  const auto onRewardGone = engine::Owned(this, [this] {
    Refresh();
    Hide();
  });
  // The last day gives its whole list, any other day one gift: day 3 takes entry 2. ClaimGift has
  // already matched the day to the one clicked.
  DataManager::ReceiveGiftWithPopup(true, "dailygift", onRewardGone, false,
                                    today == kLastDay ? arrGiftDay7 : std::vector{arrGiftData.at(today - 1)});
  // Set at the hand-over, not when the reward popup closes, so another click in between fails
  // ClaimGift's check.
  DataManager::SetDailyGiftClaim(true);
}

}  // namespace quillmar
