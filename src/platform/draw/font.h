#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace engine {

class Painter;

/// One of the game's typefaces. Letters it lacks come from a fallback face. Measures are in the units of `size` (the
/// em), scale exactly with it, and do not depend on the window.
class Font {
 public:
  static const Font& Bold();
  static const Font& Regular();

  /// How far the pen moves for a letter, with the kerning against the letter before it (0 for none).
  float Advance(char32_t letter, char32_t previous, float size) const;
  /// The width of one line of UTF-8 text.
  float Width(std::string_view text, float size) const;
  /// The height of a capital above the baseline: centre this, and a line looks centred.
  float CapHeight(float size) const;
  /// The distance between two baselines.
  float LineHeight(float size) const;

  /// Draws one line of UTF-8 text with its baseline starting at `pen`, in the space (y up) that `transform` maps to
  /// the painter's. With an `outline`, the letters are drawn that much fatter on every side: draw all of a text's runs
  /// so in the outline's colour first, then again without.
  void Draw(Painter& painter, const Affine& transform, std::string_view text, Vec2 pen, float size, Color color,
            float outline = 0) const;

  struct Data;

 private:
  explicit Font(Data& data) : data(data) {}

  Data& data;
};

/// Takes the first letter off UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);

}  // namespace engine
