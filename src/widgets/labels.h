#pragma once

#include "foundation/text/ui_extensions.h"

namespace quillmar {

/// Shows the text of a key, with `value` in the place of its "{0}".
inline void SetTextWith(engine::Text* text, std::string_view key, const engine::FormatArg& value) {
  sdk::UIExtensions::SetText(text, key, sdk::StateCapText::None, sdk::FormatText::F_String, value);
}

}  // namespace quillmar
