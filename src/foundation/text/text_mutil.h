#pragma once

#include "foundation/text/mutil_language.h"
#include "platform/scene/component.h"

namespace vormeg::sdk {

/// Only the first kind is filled.
enum class TypeText { Text_UI, Text_Mesh_pro_ui, Text_Mesh_pro, Text_UI_Label };

/// Fills its object's Text from a key, with a letter case and a format argument, and swaps the font for the languages
/// that need it. A label that only shows a key needs none: Text has a "key" of its own.
class TextMutil : public engine::Component {
 public:
  /// False without a key, and when the text cannot be made. An unknown key shows the empty text.
  bool setText();
  bool setText(std::string newKey);
  void changeFont();
  /// Sets the font size to the authored one times `rate`, and keeps it through a font swap.
  void Resize(float rate);
  void Initialized(bool isSetStart, bool isSetAwake);
  bool isView() const { return isLive(); }

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  std::string key;
  TypeText typeText = TypeText::Text_UI;
  StateCapText stateCap = StateCapText::None;
  FormatText stateFormat = FormatText::None;
  std::string objectFormat;
  /// A further factor on the size of the replacement font.
  float sizeRate = 1;

 private:
  /// The authored size, recorded the first time it is asked for.
  float GetFontSize();

  bool setOnStart = true, setOnAwake = false, fixedSize = false;
  float fontSize = 0;
};

}  // namespace vormeg::sdk
