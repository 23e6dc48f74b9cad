#pragma once

#include <span>
#include <vector>

#include "foundation/popups/base_popup.h"
#include "menus/mail/mail.h"

namespace engine {
class Button;
}

namespace quillmar {

class DetailMail;
class ScrollviewMail;

/// The mailbox: a list of authored letters beside the one that is open.
class PopupMail : public GamePlugins::BasePopup {
 public:
  engine::Ref<DetailMail> detailMail;

  /// Shows another list, until the popup is next enabled.
  void updateListMail(std::span<const Mail> mails);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override { updateListMail(listMail); }
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<ScrollviewMail> scrollviewMail;
  std::vector<Mail> listMail;
};

}  // namespace quillmar
