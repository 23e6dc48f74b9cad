#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
}

namespace quillmar {

/// A yes-or-no panel that lies, inactive, inside another screen.
class AreYouSure : public engine::Component {
 public:
  /// Either answer closes the panel first. Only the callbacks of the latest call are ever run; they may be empty.
  void Show(engine::Action yesCb, engine::Action noCb);

  void Describe(engine::Fields& fields) override;

 private:
  void Bind(engine::Button& button, engine::Action answer);

  engine::Ref<engine::Button> yesButton, noButton;
};

}  // namespace quillmar
