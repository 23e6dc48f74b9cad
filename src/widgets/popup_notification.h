#pragma once

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

/// A question in a popup of its own, which may also be closed unanswered.
class PopupNotification : public GamePlugins::BasePopup {
 public:
  /// The texts are shown as they are; the callbacks may be empty.
  void Initialized(const std::string& tile, const std::string& desc, engine::Action yes, engine::Action no);
  void OnClickYes() { Answer(yesCb); }
  void OnClickNo() { Answer(noCb); }
  void OnClickClose() { Answer({}); }

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  void Answer(const engine::Action& callback);

  engine::Ref<engine::Button> closeButton, noButton, yesButton;
  engine::Ref<engine::Text> tileText, descText;
  engine::Action yesCb, noCb;
};

}  // namespace quillmar
