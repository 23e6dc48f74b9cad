#pragma once

#include <string>

#include "platform/ui/control.h"

namespace engine {

class Text;

/// One line that the player types. A tap gives it the keyboard; Return, Escape or a touch elsewhere ends the edit.
class TextField : public Control {
 public:
  Signal<const std::string&> onChanged, onEndEdit;
  /// After `onEndEdit`, when the edit ended with Return.
  Signal<const std::string&> onSubmit;
  /// In characters.
  int maxLength = 64;
  bool digitsOnly = false;

  const std::string& text() const { return entered; }
  /// Drops what the player could not have typed, and raises `onChanged` if the text changes.
  void SetText(std::string_view value);
  bool IsEditing() const { return editing; }
  void BeginEdit();
  void EndEdit();

  void OnPointerClick(const Pointer&) override { BeginEdit(); }
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool Accepts(char32_t letter) const;
  void ReadKeyboard();
  void Store(const std::u32string& letters);
  void Show();

  std::string entered;
  Ref<Text> label;
  Ref<Object> placeholder, caret;
  bool editing = false;
  /// How many characters lie before the caret.
  std::size_t cursor = 0;
  float blinkStart = 0;
};

}  // namespace engine
