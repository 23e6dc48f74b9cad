/*
 * Swaps sprites from listSprite on a world renderer or a UI image, for one object or for its
 * direct children too. Blinking is a pair of methods that schedule each other, and it can also be
 * started and stopped by the messages "Fade" and "StopFade".
 */
#include "widgets/image_change.h"

#include "platform/draw/sprite_renderer.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ImageChange>();

constexpr float kBlinkSeconds = 0.3f;
constexpr std::string_view kBlinkCall = "Blink";

}  // namespace

void ImageChange::Describe(engine::Fields& fields) {
  fields("listSprite", listSprite).Optional("mSpriteRenderer", mSpriteRenderer).Optional("tmp", tmp);
}

void ImageChange::Listen(engine::Messages& messages) {
  messages("Fade", [this] { Fade(); })("StopFade", [this] { StopFade(); });
}

void ImageChange::OnWake() {
  // Authored references win over components found on the object. Either may remain null, and the
  // methods that need it then change nothing.
  if (!tmp) tmp = object().Get<engine::Image>();
  if (!mSpriteRenderer) mSpriteRenderer = object().Get<engine::SpriteRenderer>();
}

void ImageChange::ChangeImage(int index) {
  if (!mSpriteRenderer) return;
  // The index is checked by at(), which throws when it is outside the list.
  mSpriteRenderer->sprite = listSprite.at(index);
  engine::Call(changeCallBack, index);
}

void ImageChange::ChangeImageUI(int ind, bool navetiveSize) {
  if (!tmp) return;
  const engine::Sprite sprite = listSprite.at(ind);
  // An empty entry disables the image and returns before the callback, leaving the old sprite
  // assigned. A later filled entry enables it again.
  tmp->SetEnabled(static_cast<bool>(sprite));
  if (!sprite) return;
  tmp->sprite = sprite;
  engine::Call(changeCallBack, ind);
  if (navetiveSize) tmp->SetNativeSize();
}

void ImageChange::Change(int index, bool UI) { UI ? ChangeImageUI(index, false) : ChangeImage(index); }

void ImageChange::ChangeAll(int index, bool UI) {
  Change(index, UI);
  // Each child picks from its own listSprite, so the index must be valid in every list whose
  // target is present.
  for (const engine::Object* child : object().children())
    if (auto* other = child->Get<ImageChange>()) other->Change(index, UI);
}

void ImageChange::SetColorAll(engine::Color color) {
  if (mSpriteRenderer) mSpriteRenderer->color = color;
  for (const engine::Object* child : object().children())
    if (auto* renderer = child->Get<engine::SpriteRenderer>()) renderer->color = color;
}

void ImageChange::FadeIn() {
  ChangeImage(1);
  // FadeIn and FadeOut schedule under the same name, so StopFade can cancel whichever is pending.
  // The sprite shown at that moment stays.
  CallLater(kBlinkCall, kBlinkSeconds, [this] { FadeOut(); });
}

void ImageChange::FadeOut() {
  ChangeImage(0);
  CallLater(kBlinkCall, kBlinkSeconds, [this] { FadeIn(); });
}

void ImageChange::StopFade() { CancelCall(kBlinkCall); }

}  // namespace quillmar
