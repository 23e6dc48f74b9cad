/*
 * Edits one line of text with the keyboard, which one field owns at a time. While it is being
 * edited, `OnFrame` checks for reasons to stop, blinks the caret and applies the typed keys. Typed
 * and assigned text both go through `Store`, which saves it, redraws and then raises the change
 * event. The caret position counts characters, not bytes, so text is decoded before it is edited.
 */
#include "platform/ui/text_field.h"

#include "platform/draw/font.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7f;

Ref<TextField> keyboardOwner;
bool keyboardTaken = false;

/// Only when the frame ends, so that the Escape which ends an edit does not also close the popup.
void ReleaseKeyboard() {
  // An owner set later in the same frame keeps text entry on, so moving between fields does not
  // switch it off and on.
  if (!keyboardOwner && std::exchange(keyboardTaken, false)) Input::SetTextEntry(false);
}

const bool kHooked = Scene::AtStage(Stage::kFrameEnd, ReleaseKeyboard);
const bool kRegistered = Register<TextField>();

bool TouchBeganOutside(const Object& object) {
  for (const Touch& touch : Input::UiTouches()) {
    const Object* target = ui::TouchTarget(touch.id);
    // A touch that lands on no target counts as outside too.
    if (touch.phase == TouchPhase::kBegan && !(target && target->IsWithin(object))) return true;
  }
  return false;
}

}  // namespace

void TextField::SetText(std::string_view value) {
  std::u32string letters;
  for (const char32_t letter : DecodeUtf8(value))
    if (Accepts(letter) && std::ssize(letters) < maxLength) letters += letter;
  // Set before `Store`, whose redraw places the caret by it.
  cursor = letters.size();
  Store(letters);
}

void TextField::BeginEdit() {
  if (editing || !AcceptsInput()) return;
  // The former owner must finish first: its `EndEdit` clears `keyboardOwner`, which would
  // otherwise wipe out this field's claim.
  if (keyboardOwner) keyboardOwner->EndEdit();
  keyboardOwner = this;
  editing = keyboardTaken = true;
  Input::SetTextEntry(true);
  cursor = DecodeUtf8(entered).size();
  Show();
}

void TextField::EndEdit() {
  // The flag falls before the event is raised, so a handler that calls `EndEdit` again does
  // nothing.
  if (!std::exchange(editing, false)) return;
  keyboardOwner = nullptr;
  Show();
  // Passes a copy, so that a handler may change the text without altering its own argument.
  onEndEdit.Fire(object(), std::string(entered));
}

bool TextField::Accepts(char32_t letter) const {
  return digitsOnly ? letter >= '0' && letter <= '9' : letter >= ' ' && letter != kDelete;
}

void TextField::ReadKeyboard() {
  const auto keys = Input::TypedKeys();
  // Leaving here matters for the blink, which `Store` restarts.
  if (keys.empty() && Input::TypedText().empty()) return;
  std::u32string letters = DecodeUtf8(entered);
  for (const Key key : keys) {
    if (key == Key::kBackspace && cursor > 0) letters.erase(--cursor, 1);
    // At the end of the text this erases nothing, which the string allows.
    if (key == Key::kDelete) letters.erase(cursor, 1);
    if (key == Key::kLeft && cursor > 0) --cursor;
    if (key == Key::kRight && cursor < letters.size()) ++cursor;
    if (key == Key::kHome) cursor = 0;
    if (key == Key::kEnd) cursor = letters.size();
  }
  for (const char32_t letter : DecodeUtf8(Input::TypedText()))
    if (Accepts(letter) && std::ssize(letters) < maxLength) letters.insert(cursor++, 1, letter);
  // Needed even if just the caret moved, since this redraws it; the change event depends on the
  // text alone.
  Store(letters);

  const auto typed = [&](Key key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  if (typed(Key::kReturn) || typed(Key::kEscape)) EndEdit();
  // Checked after `EndEdit`, whose handlers may have disabled the field.
  if (typed(Key::kReturn) && isLive()) onSubmit.Fire(object(), std::string(entered));
}

void TextField::Store(const std::u32string& letters) {
  const std::string value = EncodeUtf8(letters);
  const bool changed = std::exchange(entered, value) != value;
  Show();
  if (changed) onChanged.Fire(object(), value);
}

void TextField::Show() {
  if (placeholder) placeholder->SetActive(entered.empty() && !editing);
  if (!label) return;
  label->SetText(entered);
  blinkStart = Time::RealNow();
  caret->SetActive(editing);
  if (!editing) return;
  const TextLayout& layout = label->Layout();
  const std::string before = EncodeUtf8(DecodeUtf8(entered).substr(0, cursor));
  // One font can measure the whole stretch because the label neither wraps nor reads tags. With
  // nothing before the caret, the lines are not touched, as there may be none.
  const float x = before.empty() ? 0 : layout.lines.front().runs.front().font->Width(before, layout.size);
  const Box letters = label->LocalBounds();
  caret->SetSize({kCaretWidth, layout.size});
  caret->SetLocalPosition(Vec2{letters.min.x + x + kCaretWidth / 2, letters.centre().y});
}

void TextField::Describe(Fields& fields) {
  sinks = false;
  Control::Describe(fields);
  fields("text", entered)("maxLength", maxLength)("digitsOnly", digitsOnly);
  fields("onChanged", onChanged)("onEndEdit", onEndEdit)("onSubmit", onSubmit);
  fields("label", label).Optional("placeholder", placeholder);
}

void TextField::OnCreate() {
  if (!label) return;
  label->wrap = label->tags = false;
  // A child of the label, so that the label's letter box gives the caret's position directly.
  caret = &Object::Create("Caret", &label->object());
  caret->Add<Image>().color = label->color;
  Show();
}

void TextField::OnFrame() {
  if (!editing) return;
  if (!AcceptsInput() || TouchBeganOutside(object())) return EndEdit();
  // Shown for the first half of each second since the last redraw, so it stays visible while the
  // player types.
  if (caret) caret->SetActive(std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
  ReadKeyboard();
}

void TextField::OnDisable() {
  Control::OnDisable();
  // Ends the edit without `onEndEdit`. A field that was not editing returns here and leaves
  // another's ownership alone; the keyboard itself is released when the frame ends.
  if (!std::exchange(editing, false)) return;
  keyboardOwner = nullptr;
  if (caret) caret->SetActive(false);
}

}  // namespace engine
