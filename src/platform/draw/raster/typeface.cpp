/*
 * Measures letters and draws them as white bitmaps through SDL_ttf. Measures are in ems, taken
 * from a font handle that stays at one large size. Rasterize resizes a second handle to the same
 * file for each letter, so drawing never disturbs measuring.
 */
#include "platform/draw/raster/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/draw/raster/surface.h"

namespace engine {
namespace {

// The library reports whole pixels, so at this size a measure is exact to a thousandth of an em:
// an advance of 556 becomes 0.556.
constexpr float kMeasuringEm = 1000;
/// Letters are drawn this much larger and then reduced, which hides that the library works in whole pixels.
constexpr int kOversampling = 3;
constexpr float kLargestOversampledEm = 96;
constexpr SDL_Color kGlyphColor{255, 255, 255, 255};

TTF_Font* Open(const std::string& file) {
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* font = TTF_OpenFont(file.c_str(), static_cast<int>(kMeasuringEm));
  if (!font) throw std::runtime_error(fmt::format("{}: cannot open the font", file));
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

/// Draws the letter into `target` so that its ink is centred on (x, y).
void Stamp(TTF_Font* font, char32_t letter, Bitmap& target, float x, float y) {
  const Surface surface(TTF_RenderGlyph32_Blended(font, letter, kGlyphColor));
  if (!surface) return;
  const Bitmap glyph = ToBitmap(*surface);
  // Starts inside out, so the first inked pixel sets all four sides. A letter without ink leaves
  // it that way, and the copying loops below then do not run.
  int left = glyph.width, top = glyph.height, right = 0, bottom = 0;
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      if (glyph.At(column, row).a == 0) continue;
      left = std::min(left, column);
      top = std::min(top, row);
      right = std::max(right, column + 1);
      bottom = std::max(bottom, row + 1);
    }
  }
  const int shiftX = static_cast<int>(std::lround(x - (left + right) / 2.f));
  const int shiftY = static_cast<int>(std::lround(y - (top + bottom) / 2.f));
  // The bounds clip the ink to the target, whichever side it would overhang.
  for (int row = std::max(top, -shiftY); row < std::min(bottom, target.height - shiftY); ++row) {
    for (int column = std::max(left, -shiftX); column < std::min(right, target.width - shiftX); ++column) {
      std::uint8_t& alpha = target.At(column + shiftX, row + shiftY).a;
      // Adds up and stops at 255, so a second stamp strengthens the first instead of replacing it.
      alpha = static_cast<std::uint8_t>(std::min(255, alpha + glyph.At(column, row).a));
    }
  }
}

}  // namespace

Typeface::Typeface(const std::string& file) : measuring(Open(file)), drawing(Open(file)) {}

Typeface::~Typeface() {
  TTF_CloseFont(measuring);
  TTF_CloseFont(drawing);
}

bool Typeface::Has(char32_t letter) const { return TTF_GlyphIsProvided32(measuring, letter) != 0; }

float Typeface::Advance(char32_t letter) const {
  int advance = 0;
  TTF_GlyphMetrics32(measuring, letter, nullptr, nullptr, nullptr, nullptr, &advance);
  return advance / kMeasuringEm;
}

// The library applies OpenType kerning only when it shapes a text, so the pair is measured between neutral letters.
float Typeface::Kerning(char32_t first, char32_t second) const {
  // The letters and their pairings with H occur on both sides and cancel out, leaving the pair's
  // own kerning. If HAVH is 2700, HH 1440, and HAH and HVH 2110 each, the result is (4140 - 4220)
  // / 1000 = -0.08.
  const int together = WidthOf(std::u32string{'H', first, second, 'H'}) + WidthOf(U"HH");
  const int apart = WidthOf(std::u32string{'H', first, 'H'}) + WidthOf(std::u32string{'H', second, 'H'});
  return (together - apart) / kMeasuringEm;
}

int Typeface::WidthOf(std::u32string_view letters) const {
  std::string text;
  for (const char32_t letter : letters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes));
  }
  int width = 0;
  TTF_SizeUTF8(measuring, text.c_str(), &width, nullptr);
  return width;
}

Typeface::Box Typeface::InkOf(char32_t letter) const {
  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(measuring, letter, &left, &right, &bottom, &top, nullptr);
  return {left / kMeasuringEm, bottom / kMeasuringEm, right / kMeasuringEm, top / kMeasuringEm};
}

Bitmap Typeface::Rasterize(char32_t letter, float outline, Box box, int width, int height) {
  // The em size at which the box is as high as the bitmap. A box 1.25 ems high in 50 pixels wants
  // 40, is drawn at 120 on 150 rows and then reduced to 50.
  const float wantedEm = height / (box.top - box.bottom);
  const int em = std::max(1, static_cast<int>(wantedEm * (wantedEm > kLargestOversampledEm ? 1 : kOversampling)));
  const auto pixels = [em](float ems) { return std::max(1, static_cast<int>(std::lround(ems * em))); };
  Bitmap large(pixels(box.right - box.left), pixels(box.top - box.bottom), {255, 255, 255, 0});

  const Box ink = InkOf(letter);
  const float x = ((ink.left + ink.right) / 2 - box.left) * em;
  // Ems count upwards from the baseline but rows count down from the box's top, hence the reversed
  // difference.
  const float y = (box.top - (ink.top + ink.bottom) / 2) * em;
  TTF_SetFontSize(drawing, em);
  Stamp(drawing, letter, large, x, y);
  if (outline > 0) {
    TTF_SetFontOutline(drawing, pixels(outline));
    // An outline widens the surface, but Stamp centres by ink, so an evenly grown letter lands
    // right over the plain one.
    Stamp(drawing, letter, large, x, y);
    // The handle is kept for later letters, which would otherwise be drawn with this outline.
    TTF_SetFontOutline(drawing, 0);
  }
  return Resized(large, width, height);
}

}  // namespace engine
