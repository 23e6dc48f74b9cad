#pragma once

#include <string>

#include "platform/draw/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace engine {

/// One font file. Measures are in ems, y up from the baseline, and unhinted, so that they hold at every size.
class Typeface {
 public:
  struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  /// Throws std::runtime_error when the file cannot be opened.
  explicit Typeface(const std::string& file);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool Has(char32_t letter) const;
  float Advance(char32_t letter) const;
  float Kerning(char32_t first, char32_t second) const;
  /// The box around the letter's ink.
  Box InkOf(char32_t letter) const;
  /// A white picture of what lies in `box`, with the letter fattened by `outline` on every side.
  Bitmap Rasterize(char32_t letter, float outline, Box box, int width, int height);

 private:
  int WidthOf(std::u32string_view letters) const;

  _TTF_Font* measuring = nullptr;
  _TTF_Font* drawing = nullptr;
};

}  // namespace engine
