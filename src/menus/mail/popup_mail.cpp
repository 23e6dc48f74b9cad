/*
 * Joins the mail list to the detail pane, and fills the list with the authored letters whenever
 * the popup is enabled.
 */
#include "menus/mail/popup_mail.h"

#include "menus/mail/detail_mail.h"
#include "menus/mail/scrollview_mail.h"
#include "platform/ui/button.h"

namespace quillmar {
namespace {
const bool kRegistered = engine::Register<PopupMail>();
}

void PopupMail::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnClose", btnClose)("detailMail", detailMail)("scrollviewMail", scrollviewMail)("listMail", listMail);
}

// The list reaches `detailMail` through this link, so it must be set before a row can be tapped.
void PopupMail::OnWake() { scrollviewMail->SetParent(this); }

void PopupMail::OnStart() {
  btnClose->onClick.Subscribe(this, [this] { OnCloseClick(); });
}

void PopupMail::updateListMail(std::span<const Mail> mails) { scrollviewMail->updateListMail(mails); }

}  // namespace quillmar
