/*
 * Shows a panel and ties each of its two buttons to a callback for the current question.
 */
#include "widgets/are_you_sure.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {
const bool kRegistered = engine::Register<AreYouSure>();
}

void AreYouSure::Describe(engine::Fields& fields) {
  fields("yesButton", yesButton)("noButton", noButton).Optional("Question", question);
}

void AreYouSure::Show(engine::Action yesCb, engine::Action noCb) {
  object().SetActive(true);
  Bind(*yesButton, std::move(yesCb));
  Bind(*noButton, std::move(noCb));
}

void AreYouSure::Ask(std::string_view key, const engine::FormatArg& value, engine::Action yesCb, engine::Action noCb) {
  if (question) SetTextWith(question.get(), key, value);
  Show(std::move(yesCb), std::move(noCb));
}

void AreYouSure::Bind(engine::Button& button, engine::Action answer) {
  // Without this, handlers from an earlier Show would stay subscribed and one click would answer
  // old questions too.
  button.onClick.Clear();
  button.onClick.Subscribe(this, [this, answer = std::move(answer)] {
    // Hiding after the callback instead would also close a panel that the callback had just
    // reopened.
    object().SetActive(false);
    engine::Call(answer);
  });
}

}  // namespace quillmar
