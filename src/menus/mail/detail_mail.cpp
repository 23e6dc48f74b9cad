/*
 * Shows the text of one mail and, when it has any, its rewards beneath. Enabling the pane empties
 * the text and brings back the hint; resetDetailMail then replaces both with a mail. The reward
 * area and the text viewport share the height, so showing or hiding the one resizes the other.
 */
#include "menus/mail/detail_mail.h"

#include "data/audio/sound_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<DetailMail>();

constexpr float kGapAboveRewards = 30;

}  // namespace

void DetailMail::Describe(engine::Fields& fields) {
  fields("viewportMail", viewportMail)("txtMail", txtMail)("hint", hint);
  fields("layoutRewardGift", layoutRewardGift)("btnReward", btnReward)("layoutGift", layoutGift);
  fields("spGold", spGold)("spGem", spGem);
}

void DetailMail::OnWake() { txtMail->fit = engine::Fit::kHeight; }

void DetailMail::OnEnable() {
  txtMail->SetText({});
  hint->SetActive(true);
}

void DetailMail::OnStart() {
  btnReward->onClick.Subscribe(this, [this] { evtBtnReward(); });
}

void DetailMail::resetDetailMail(const Mail& mail) {
  hint->SetActive(false);
  // The content is tried as a language key first; with no match it is shown as written.
  sdk::UIExtensions::SetValue(txtMail, sdk::MutilLanguage::Instance().Find(mail.content).value_or(mail.content));
  viewportMail->SetVerticalPosition(1);
  // This is a copy, so the icons filled in below do not alter the mail.
  listResInfo = mail.listGift;
  if (listResInfo.empty()) return clearContent();
  layoutRewardGift->SetActive(true);
  SetViewportBottom(layoutRewardGift->size().y + kGapAboveRewards);
  for (ResInfo& reward : listResInfo) {
    if (reward.typeGift == sdk::RES_type::GOLD) reward.iconGift = spGold;
    if (reward.typeGift == sdk::RES_type::GEM) reward.iconGift = spGem;
  }
  layoutGift->UpdateListRes(listResInfo);
}

void DetailMail::clearContent() {
  SetViewportBottom(0);
  layoutRewardGift->SetActive(false);
}

void DetailMail::evtBtnReward() const {
  if (!listResInfo.empty()) SoundManager::PlayClickButton();
}

// Shrinks the viewport from below: an offset of 130 takes 130 off the height and moves the centre
// up 65, so the top edge stays put.
void DetailMail::SetViewportBottom(float offset) {
  engine::Rect rect = engine::Rect::Fill();
  rect.sizeDelta.y = -offset;
  rect.offset.y = offset / 2;
  viewportMail->object().SetRect(rect);
}

}  // namespace quillmar
