/*
 * Shows words, given directly or looked up by key, and lays them out lazily. Changed words drop
 * the record of what the layout was made for, and `Layout` works again if that record or the style
 * differs. Measuring, fitting and drawing go through it, so fields such as `fontSize` can be set
 * freely without a notification.
 */
#include "platform/ui/text.h"

#include <fmt/core.h>

#include "platform/draw/font.h"
#include "platform/draw/painter.h"
#include "platform/text/strings.h"

namespace engine {
namespace {

const bool kRegistered = Register<Text>();

constexpr float kOutlinePerSize = 0.125f;
/// How far an italic letter leans: across per unit of height, about 12 degrees.
constexpr float kItalicSlant = 0.21f;

/// Shears the space about the line at height `baseline`, so that letters standing on it lean forward.
Affine Slanted(const Affine& matrix, float baseline) {
  // Shifts a point by the slant times its height above the baseline: 10 units up moves 2.1 across,
  // and the baseline itself stays put.
  return matrix * Affine{{1, 0}, {kItalicSlant, 1}, {-kItalicSlant * baseline, 0}};
}

Text::Localizer& TheLocalizer() {
  // Allocated once and not destroyed, so it remains usable while other statics are torn down at
  // exit.
  static auto& localizer = *new Text::Localizer;
  return localizer;
}

/// Counts the changes of language; a text that has seen fewer looks its key up again.
int currentLanguage = 1;

// Weighs the channels by how bright they look: pure green, at 0.59, is light, while pure red, at
// 0.3, is dark.
bool IsLight(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b >= 0.5f; }

}  // namespace

void Text::SetLocalizer(Localizer localizer) {
  TheLocalizer() = std::move(localizer);
  Relocalize();
}

void Text::Relocalize() { ++currentLanguage; }

const std::string& Text::text() const {
  // The exchange marks the language as seen even when the lookup fails, so an unknown key shows
  // itself and is not looked up again until the next change.
  if (!textKey.empty() && std::exchange(language, currentLanguage) != currentLanguage) {
    words = TheLocalizer() ? TheLocalizer()(textKey).value_or(textKey) : textKey;
    laidOutFor.reset();
  }
  return words;
}

void Text::SetText(std::string value) {
  textKey.clear();
  if (words == value) return;
  words = std::move(value);
  laidOutFor.reset();
  FitRectangle();
}

void Text::SetKey(std::string value) {
  textKey = std::move(value);
  words.clear();
  laidOutFor.reset();
  // The count of languages starts at 1 and rises, so 0 forces a lookup.
  language = 0;
  FitRectangle();
}

TextStyle Text::Style() const {
  const Font& face = font ? *font : bold ? Font::Bold() : Font::Regular();
  // A fitted axis passes 0 instead of its present size; otherwise resizing the rectangle would
  // itself call for a new layout.
  const Vec2 room{FitsWidth(fit) ? 0 : object().size().x, FitsHeight(fit) ? 0 : object().size().y};
  return {&face, fontSize, fontSize * shrink, lineSpacing, room, wrap, tags};
}

const TextLayout& Text::Layout() const {
  // Must come before the comparison, because a lookup here may reset `laidOutFor`.
  const std::string& shown = text();
  const TextStyle style = Style();
  if (laidOutFor != style || laidOutUpper != upperCase) {
    LayOutText(upperCase ? ToUpper(shown) : shown, style, layout);
    laidOutFor = style;
    laidOutUpper = upperCase;
  }
  return layout;
}

void Text::FitRectangle() {
  if (fit == Fit::kNone) return;
  const Vec2 needed = Layout().extent;
  const Vec2 size = object().size();
  const Vec2 fitted{FitsWidth(fit) ? needed.x : size.x, FitsHeight(fit) ? needed.y : size.y};
  if (fitted != size) object().SetSize(fitted);
}

Box Text::LocalBounds() const {
  const Box box = object().LocalBox();
  const Vec2 extent = Layout().extent;
  // At a fraction of 0.5, letters 60 wide in a box of 100 start 20 in; letters 140 wide start 20
  // before it and stick out equally on both sides.
  const Vec2 min = box.min + (box.size() - extent) * AlignFraction(align);
  return {min, min + extent};
}

void Text::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (color.a * tint.a <= 0 || text().empty()) return;
  const Box block = LocalBounds();
  if (!(matrix * block).Overlaps(painter.visibleBox())) return;
  // `layout` can be read directly because `LocalBounds` has just brought it up to date. Light
  // letters of size 24 get an outline of 3.
  const float width = outline.value_or(lightByDesign ? layout.size * kOutlinePerSize : 0);
  // The whole outline goes down before any letter, so that no letter's edge covers its neighbour.
  if (width > 0) DrawRuns(painter, matrix, tint, block, width);
  DrawRuns(painter, matrix, tint, block, 0);
}

void Text::DrawRuns(Painter& painter, const Affine& matrix, Color tint, const Box& block, float fatten) const {
  const float alpha = color.a * tint.a;
  // The outline fades faster than the letters, or it would show through them.
  const Color edge = outlineColor.WithAlpha(outlineColor.a * alpha * alpha);
  // Centres the capitals in the line: with a line height of 30 and capitals of 20, the baseline
  // lies 25 below the top, leaving 5 above and below. `laidOutFor` must be set by now.
  float baseline = block.max.y - (layout.lineHeight + laidOutFor->font->CapHeight(layout.size)) / 2;
  for (const TextLayout::Line& line : layout.lines) {
    const float left = block.min.x + (layout.extent.x - line.width) * AlignFraction(align).x;
    const Affine lineMatrix = italic ? Slanted(matrix, baseline) : matrix;
    for (const TextLayout::Run& run : line.runs) {
      // A run's own colour replaces the text's, but still fades with the text's alpha.
      const Color face = run.color ? run.color->WithAlpha(run.color->a * color.a) : color;
      run.font->Draw(painter, lineMatrix, run.text, {left + run.x, baseline}, layout.size,
                     fatten > 0 ? edge : face * tint, fatten);
    }
    baseline -= layout.lineHeight;
  }
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", words)("key", textKey)("size", fontSize)("shrink", shrink)("lineSpacing", lineSpacing)("bold", bold);
  fields("italic", italic)("align", align)("fit", fit)("wrap", wrap)("upperCase", upperCase)("tags", tags);
  fields("outline", outline)("outlineColor", outlineColor);
  // Judged from the described colour, so recolouring the text later does not make its outline come
  // or go.
  lightByDesign = IsLight(color);
  if (!textKey.empty() && TheLocalizer() && !TheLocalizer()(textKey))
    fields.Fail(fmt::format("no text has the key \"{}\"", textKey));
}

void Text::OnEnable() {
  Graphic::OnEnable();
  FitRectangle();
}

}  // namespace engine
