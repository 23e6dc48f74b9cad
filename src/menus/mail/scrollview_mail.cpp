/*
 * Fills the mail list, and handles selecting a row and marking it read. A tap goes from the row's
 * button to evtClickBtn, which stores the read flag, and on to openDetailMail, which fills the
 * detail pane and moves the highlight. Rows are pooled: updateListMail adds the missing ones and
 * hides the surplus. Each row needs its parent set before it can be tapped.
 */
#include "menus/mail/scrollview_mail.h"

#include "data/audio/sound_manager.h"
#include "foundation/prefs/player_prefs_util.h"
#include "foundation/text/ui_extensions.h"
#include "foundation/util/log_helper.h"
#include "menus/mail/detail_mail.h"
#include "menus/mail/popup_mail.h"
#include "platform/scene/prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ButonSelectMail, ScrollviewMail>();

constexpr float kReadAlpha = 0.5f;

}  // namespace

void ButonSelectMail::Describe(engine::Fields& fields) {
  fields("iconNoti", iconNoti)("iconMail", iconMail)("txtTitleMail", txtTitleMail);
}

void ButonSelectMail::OnCreate() {
  button = &object().Require<engine::Button>();
  bgButton = &object().Require<engine::Image>();
}

void ButonSelectMail::OnStart() {
  // `currentMail` is read at the time of the tap, so a reused row opens the mail it shows now.
  button->onClick.Subscribe(this, [this] { evtClickBtn(currentMail); });
}

void ButonSelectMail::updateBtn(const Mail& mail) {
  currentMail = mail;
  sdk::UIExtensions::SetValue(txtTitleMail, sdk::MutilLanguage::Instance().Find(mail.title).value_or(mail.title));
  // The saved flag decides the look, so a mail read in an earlier visit starts dimmed.
  ShowRead(sdk::PlayerPrefsUtil::CheckMailReaded(mail.id));
}

void ButonSelectMail::ShowRead(bool isRead) {
  iconMail->color.a = txtTitleMail->color.a = isRead ? kReadAlpha : 1;
  iconNoti->SetActive(!isRead);
}

void ButonSelectMail::evtClickBtn(const Mail& mail) {
  SoundManager::PlayClickButton();
  // Only the unread mark goes at once; the row keeps full brightness while it is the open one.
  iconNoti->SetActive(false);
  sdk::PlayerPrefsUtil::SetMailReaded(mail.id);
  scrollviewParent->openDetailMail(mail, *this);
}

void ButonSelectMail::ChangeBgBtn(engine::Sprite sprite) { bgButton->sprite = sprite; }

void ButonSelectMail::setParent(ScrollviewMail* parent) { scrollviewParent = parent; }

void ScrollviewMail::Describe(engine::Fields& fields) {
  fields("prefabBtnMail", prefabBtnMail)("layoutBtnMail", layoutBtnMail)("scrollview", scrollview);
  fields("spBtnSelect", spBtnSelect)("spBtnUnSelect", spBtnUnSelect);
}

void ScrollviewMail::OnWake() { scrollview->onChanged.Subscribe(this, onScrollMailChanged); }

void ScrollviewMail::SetParent(PopupMail* parent) { popupParent = parent; }

void ScrollviewMail::onScrollMailChanged(engine::Vec2 position) {
  sdk::LogHelper::Log(engine::Format("({0}, {1})", position.x, position.y), "mail list");
}

void ScrollviewMail::updateListMail(std::span<const Mail> listMail) {
  // Rows are about to be given other mails, so the old selection no longer applies.
  currBtnSelect = nullptr;
  // The pool grows and never shrinks: after five mails, a list of three keeps five rows and hides
  // the last two.
  while (listButonSlMail.size() < listMail.size()) {
    ButonSelectMail& row = engine::Clone(*prefabBtnMail, layoutBtnMail);
    row.object().SetName("Mail" + std::to_string(listButonSlMail.size()));
    row.setParent(this);
    listButonSlMail.emplace_back(&row);
  }
  for (std::size_t i = 0; i < listButonSlMail.size(); ++i) {
    ButonSelectMail& row = *listButonSlMail[i];
    row.object().SetActive(i < listMail.size());
    if (i >= listMail.size()) continue;
    row.updateBtn(listMail[i]);
    row.ChangeBgBtn(spBtnUnSelect);
  }
}

void ScrollviewMail::openDetailMail(const Mail& mail, ButonSelectMail& btn) {
  popupParent->detailMail->resetDetailMail(mail);
  // The old row is released before the new one is highlighted, so tapping the same row twice still
  // leaves it highlighted.
  if (currBtnSelect) {
    currBtnSelect->ChangeBgBtn(spBtnUnSelect);
    currBtnSelect->SetMailReaded();
  }
  currBtnSelect = &btn;
  btn.ChangeBgBtn(spBtnSelect);
}

}  // namespace quillmar
