/*
 * Draws the cells of the login gift calendar. The calendar popup fills each cell through setData
 * or setDataDay7, which also bind its click, and then passes the claim state to setStateBtn
 * whenever it refreshes. The cells keep no claim state of their own, and a click only runs the
 * callback they were given.
 */
#include "menus/rewards/btn_claim_gift.h"

#include "foundation/text/ui_extensions.h"
#include "menus/rewards/popup_daily_gift.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<BtnClaimGift, BtnClaimFinalGift>();

// Both limits are inclusive: 4000 gold is drawn at 1.1 and 3999 at 0.9, 100 gems at 1.5 and 99 at
// 1.2.
constexpr int kMuchGold = 4000;
constexpr int kManyGems = 100;

/// A larger gift gets a larger icon.
float IconScale(const ResInfo& reward) {
  if (reward.typeGift == sdk::RES_type::GOLD) return reward.value >= kMuchGold ? 1.1f : 0.9f;
  if (reward.typeGift == sdk::RES_type::GEM) return reward.value >= kManyGems ? 1.5f : 1.2f;
  return 1;
}

}  // namespace

void GiftDayButton::Describe(engine::Fields& fields) {
  fields("bgReceived", bgReceived)("iconReceived", iconReceived)("notificationObj", notificationObj);
  fields("txtDay", txtDay)("btnClaim", btnClaim)("bgBtnClaim", bgBtnClaim);
}

void GiftDayButton::SetDay(int day, engine::Action onClick) {
  // Dropping the earlier handler first keeps a cell that is filled again from running two
  // callbacks on one click.
  btnClaim->onClick.Unsubscribe(this);
  btnClaim->onClick.Subscribe(this, std::move(onClick));
  sdk::UIExtensions::SetText(txtDay.get(), "day_n", sdk::StateCapText::AllCap, sdk::FormatText::F_Int, day);
}

void GiftDayButton::setStateBtn(bool isClaimed, bool isToday) {
  const bool isReady = isToday && !isClaimed;
  // The cell must sit below a PopupDailyGift, which holds the two button sprites; the pointer is
  // used without a check.
  const auto* calendar = object().GetInParents<PopupDailyGift>();
  btnClaim->SetUsable(isReady);
  bgBtnClaim->sprite = isReady ? calendar->spBtnReadyClaim : calendar->spBtnClaim;
  notificationObj->SetActive(isReady);
  bgReceived->SetActive(isClaimed);
  iconReceived->SetActive(isClaimed);
}

void BtnClaimGift::Describe(engine::Fields& fields) {
  GiftDayButton::Describe(fields);
  fields("txtValGift", txtValGift)("iconGift", iconGift);
}

void BtnClaimGift::setData(int day, const ResInfo& reward, engine::Action onClick) {
  SetDay(day, std::move(onClick));
  iconGift->sprite = reward.iconGift;
  iconGift->object().SetLocalScale(IconScale(reward));
  sdk::UIExtensions::SetValue(txtValGift.get(), reward.value);
}

void BtnClaimFinalGift::Describe(engine::Fields& fields) {
  GiftDayButton::Describe(fields);
  fields("iconGift", iconGift)("iconGiftReadyClaim", iconGiftReadyClaim)("iconGiftClaimed", iconGiftClaimed);
  fields("layoutListGift2", layoutListGift2);
}

void BtnClaimFinalGift::setDataDay7(int day, std::span<const ResInfo> rewards, engine::Action onClick) {
  SetDay(day, std::move(onClick));
  layoutListGift2->UpdateListRes(rewards);
}

void BtnClaimFinalGift::setStateBtn(bool isClaimed, bool isToday) {
  GiftDayButton::setStateBtn(isClaimed, isToday);
  // Just one of the three chests is active in each state: claimed wins over today, and a day that
  // is neither shows the plain one.
  iconGift->SetActive(!isClaimed && !isToday);
  iconGiftReadyClaim->SetActive(!isClaimed && isToday);
  iconGiftClaimed->SetActive(isClaimed);
}

}  // namespace quillmar
