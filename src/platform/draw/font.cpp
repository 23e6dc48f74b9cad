/*
 * Measures and draws single lines of UTF-8 text. Font's methods scale figures per em, which its
 * Data finds on first use and keeps: in flat tables for common letters, in maps for the rest.
 * Width and Draw walk the text with TakeLetter and pass on the letter before, which kerning needs.
 * A letter's sprite holds a picture that asks the typeface for pixels only when it is rasterised.
 */
#include "platform/draw/font.h"

#include <utf8proc.h>

#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/painter.h"
#include "platform/draw/raster/sprite_data.h"
#include "platform/draw/raster/typeface.h"

namespace engine {
namespace {

constexpr const char* kBoldFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
constexpr const char* kRegularFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Medium.otf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

constexpr char32_t kReplacement = 0xfffd;
constexpr float kLineSpacing = 1.15f;
/// A letter's picture is this many units to the em, and has this much of an em clear around it.
constexpr float kEm = 32;
constexpr float kClearance = 0.08f;
/// Outlines are rounded to these parts of an em, so that texts of similar sizes share their pictures.
constexpr float kOutlineSteps = 64;

Typeface& Fallback() {
  static Typeface face(kFallbackFile);
  return face;
}

class LetterPicture : public Picture {
 public:
  LetterPicture(Typeface& face, char32_t letter, float outline, Typeface::Box box)
      : Picture((box.right - box.left) * kEm, (box.top - box.bottom) * kEm),
        face(face),
        letter(letter),
        outline(outline),
        box(box) {}

  Bitmap Rasterize(int pixelWidth, int pixelHeight) const override {
    return face.Rasterize(letter, outline, box, pixelWidth, pixelHeight);
  }

 private:
  Typeface& face;
  char32_t letter;
  float outline;
  Typeface::Box box;
};

// The letter fills the upper 32 bits and the other value the lower, so no two pairs share a key.
std::uint64_t PairKey(char32_t letter, std::uint32_t other) { return std::uint64_t{letter} << 32 | other; }

}  // namespace

struct Font::Data {
  explicit Data(const char* file)
      : face(file),
        capHeight(face.InkOf('H').top),
        quickAdvances(kQuickLetters * kQuickLetters, kUnknown),
        quickSprites(kQuickLetters * kQuickOutlines, nullptr) {}

  // A letter that neither face has stays with the font's own face.
  Typeface& FaceOf(char32_t letter) { return face.Has(letter) || !Fallback().Has(letter) ? face : Fallback(); }

  float Advance(char32_t letter, char32_t previous) {
    if (letter >= kQuickLetters || previous >= kQuickLetters) return LookUpAdvance(letter, previous);
    // One row for each letter, indexed by the letter before: 'B' after 'A' is at 66 * 128 + 65 =
    // 8513.
    float& quick = quickAdvances[letter * kQuickLetters + previous];
    // NaN marks an advance not looked up yet, since 0 is a valid one. It equals nothing, itself
    // included, hence isnan.
    if (std::isnan(quick)) quick = LookUpAdvance(letter, previous);
    return quick;
  }

  /// Empty for a letter without ink.
  Sprite SpriteOf(char32_t letter, int outlineSteps) {
    // Outlines of 16 steps, a quarter of an em, or more go to the map.
    if (letter >= kQuickLetters || outlineSteps < 0 || outlineSteps >= kQuickOutlines)
      return Shown(LookUpSprite(letter, outlineSteps));
    SpriteData*& quick = quickSprites[letter * kQuickOutlines + outlineSteps];
    if (!quick) quick = &LookUpSprite(letter, outlineSteps);
    return Shown(*quick);
  }

  // Stands before capHeight, which is measured from it, and before the sprites, whose pictures
  // refer to it and so must be destroyed first.
  Typeface face;
  float capHeight;

 private:
  /// Most letters drawn are plain ASCII, and most outlines thin: theirs are found in a table, the rest in the maps.
  static constexpr char32_t kQuickLetters = 128;
  static constexpr int kQuickOutlines = 16;
  static constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();

  static Sprite Shown(SpriteData& sprite) { return sprite.picture ? Sprite(&sprite) : Sprite(); }

  float LookUpAdvance(char32_t letter, char32_t previous) {
    const auto [entry, fresh] = advances.try_emplace(PairKey(letter, previous));
    // Control characters keep the 0 of a fresh entry and so take no room.
    if (fresh && letter >= ' ') {
      entry->second = FaceOf(letter).Advance(letter);
      // Kerning comes from one face's own figures, so a pair with a letter from the fallback gets
      // none.
      if (previous >= ' ' && face.Has(previous) && face.Has(letter)) entry->second += face.Kerning(previous, letter);
    }
    return entry->second;
  }

  SpriteData& LookUpSprite(char32_t letter, int outlineSteps) {
    const auto [entry, fresh] = sprites.try_emplace(PairKey(letter, outlineSteps));
    SpriteData& sprite = entry->second;
    if (fresh && letter > ' ') {
      const Typeface::Box ink = FaceOf(letter).InkOf(letter);
      // Four steps are 4 / 64 = 0.0625 em, so with the clearance the box grows by 0.1425 em on
      // every side.
      const float outline = outlineSteps / kOutlineSteps, margin = outline + kClearance;
      const Typeface::Box box{ink.left - margin, ink.bottom - margin, ink.right + margin, ink.top + margin};
      sprite.bounds = {Vec2{box.left, box.bottom} * kEm, Vec2{box.right, box.top} * kEm};
      // Without ink there is no picture, and Shown then returns an empty sprite. The entry stays,
      // so the letter is not measured again.
      if (ink.top > ink.bottom) sprite.picture = std::make_unique<LetterPicture>(FaceOf(letter), letter, outline, box);
    }
    return sprite;
  }

  std::unordered_map<std::uint64_t, float> advances;
  /// By letter and outline; a node keeps its place when the map grows, so the table can point into it.
  std::unordered_map<std::uint64_t, SpriteData> sprites;
  std::vector<float> quickAdvances;
  std::vector<SpriteData*> quickSprites;
};

const Font& Font::Bold() {
  static Data data(kBoldFile);
  static const Font font(data);
  return font;
}

const Font& Font::Regular() {
  static Data data(kRegularFile);
  static const Font font(data);
  return font;
}

float Font::Advance(char32_t letter, char32_t previous, float size) const {
  return data.Advance(letter, previous) * size;
}

float Font::Width(std::string_view text, float size) const {
  float width = 0;
  for (char32_t previous = 0; !text.empty();) {
    const char32_t letter = TakeLetter(text);
    width += data.Advance(letter, std::exchange(previous, letter));
  }
  return width * size;
}

float Font::CapHeight(float size) const { return data.capHeight * size; }
float Font::LineHeight(float size) const { return kLineSpacing * size; }

void Font::Draw(Painter& painter, const Affine& transform, std::string_view text, Vec2 pen, float size, Color color,
                float outline) const {
  // Also keeps the division by size below from dividing by zero.
  if (size <= 0) return;
  // An outline of 2 at size 32 gives 2 / 32 * 64 = 4 steps.
  const int outlineSteps = RoundToInt(std::max(outline, 0.f) / size * kOutlineSteps);
  for (char32_t previous = 0; !text.empty();) {
    const char32_t letter = TakeLetter(text);
    pen.x += Advance(letter, std::exchange(previous, letter), size);
    // The pen has already passed the letter, kerning included; stepping back by the advance
    // without kerning leaves the kerning as a shift of the letter itself. From 100, with an
    // advance of 20 and a kerning of -2, the pen goes to 118 and the letter starts at 98.
    const Vec2 origin{pen.x - Advance(letter, 0, size), pen.y};
    painter.Draw(data.SpriteOf(letter, outlineSteps), transform * Affine::From(origin, 0, Vec2{size, size} / kEm),
                 color);
  }
}

char32_t TakeLetter(std::string_view& text) {
  if (const auto first = static_cast<unsigned char>(text.front()); first < 0x80) {
    text.remove_prefix(1);
    return first;
  }
  utf8proc_int32_t letter = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &letter);
  // utf8proc returns a negative length for malformed text. One byte is dropped even then, so that
  // loops over the text come to an end.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? static_cast<char32_t>(letter) : kReplacement;
}

}  // namespace engine
