#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace engine {

class Font;

/// Everything but the words that decides where a text's letters go.
struct TextStyle {
  const Font* font = nullptr;
  float size = 0, minSize = 0, lineSpacing = 1;
  /// An axis that is 0 has no limit.
  Vec2 room;
  bool wrap = true, tags = true;

  bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines, at the largest size that fits.
struct TextLayout {
  /// Letters of one line that share a look.
  struct Run {
    std::string text;
    const Font* font = nullptr;
    std::optional<Color> color;
    float x = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };

  std::vector<Line> lines;
  float size = 0, lineHeight = 0;
  /// The widest line, and the height of all the lines.
  Vec2 extent;
  bool overflows = false;
};

/// Understands <color=gold>...</color> and <b>...</b>; anything else is shown as it stands.
TextLayout LayOutText(std::string_view text, const TextStyle& style);
/// The same into `layout`, reusing its memory, so that numbers which change all the time allocate nothing.
void LayOutText(std::string_view text, const TextStyle& style, TextLayout& layout);

}  // namespace engine
