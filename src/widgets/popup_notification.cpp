/*
 * Shows a title and a description with yes, no and close buttons. Every button ends in Answer,
 * which plays the click sound, runs the given callback and hides the popup; closing passes an
 * empty callback.
 */
#include "widgets/popup_notification.h"

#include "data/audio/sound_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {
const bool kRegistered = engine::Register<PopupNotification>();
}

void PopupNotification::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("closeButton", closeButton)("noButton", noButton)("yesButton", yesButton);
  fields("tileText", tileText)("descText", descText);
}

void PopupNotification::OnStart() {
  // The handlers look up the callbacks at the time of the click, so Initialized can replace them
  // without subscribing again.
  closeButton->onClick.Subscribe(this, [this] { OnClickClose(); });
  noButton->onClick.Subscribe(this, [this] { OnClickNo(); });
  yesButton->onClick.Subscribe(this, [this] { OnClickYes(); });
}

void PopupNotification::Initialized(const std::string& tile, const std::string& desc, engine::Action yes,
                                    engine::Action no) {
  sdk::UIExtensions::SetValue(tileText, tile);
  sdk::UIExtensions::SetValue(descText, desc);
  yesCb = std::move(yes);
  noCb = std::move(no);
}

void PopupNotification::Answer(const engine::Action& callback) {
  SoundManager::PlayClickButton();
  // The callback runs while the popup is still showing, since Hide comes after it.
  engine::Call(callback);
  Hide();
}

}  // namespace quillmar
