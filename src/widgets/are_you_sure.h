#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/text/format.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

/// A yes-or-no panel that lies, inactive, inside another screen.
class AreYouSure : public engine::Component {
 public:
  /// Either answer closes the panel first. Only the callbacks of the latest call are ever run; they may be empty.
  void Show(engine::Action yesCb, engine::Action noCb);
  /// The same, in place of the authored question: the text of `key`, with `value` for its "{0}".
  void Ask(std::string_view key, const engine::FormatArg& value, engine::Action yesCb, engine::Action noCb);

  void Describe(engine::Fields& fields) override;

 private:
  void Bind(engine::Button& button, engine::Action answer);

  engine::Ref<engine::Button> yesButton, noButton;
  engine::Ref<engine::Text> question;
};

}  // namespace quillmar
