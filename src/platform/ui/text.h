#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/draw/graphic.h"
#include "platform/ui/align.h"
#include "platform/ui/text_layout.h"

namespace engine {

/// Words in their object's rectangle, or about its position when it has none; on a canvas or in the world. They wrap,
/// then shrink until they fit. By default bold and cream, with an ink outline.
class Text : public Graphic {
 public:
  /// The text of a key in the current language; none for an unknown key.
  using Localizer = std::function<std::optional<std::string>(const std::string& key)>;
  static void SetLocalizer(Localizer localizer);
  /// Has every text that shows a key look it up again, after a change of language.
  static void Relocalize();

  Text() { color = kCream; }

  /// In the object's own units, so about 0.4 in the world.
  float fontSize = 24;
  /// The fraction of `fontSize` down to which it may shrink.
  float shrink = 0.6f;
  float lineSpacing = 1;
  bool bold = true;
  /// Leans the letters forward, sheared about each line's baseline.
  bool italic = false;
  /// Replaces the bold or regular face when set.
  const Font* font = nullptr;
  Align align = Align::kCentre;
  Fit fit = Fit::kNone;
  bool wrap = true, upperCase = false, tags = true;
  /// Unless it is set, light text has an outline in proportion to its size and dark text has none.
  std::optional<float> outline;
  Color outlineColor = kInk;

  const std::string& text() const;
  /// Replaces a key too.
  void SetText(std::string value);
  /// Shows the localized text of a key, and follows the language.
  void SetKey(std::string value);
  const std::string& key() const { return textKey; }

  const TextLayout& Layout() const;
  /// It does not fit even at its smallest size.
  bool Overflows() const { return Layout().overflows; }

  /// The letters' own box, which may be smaller or larger than the rectangle.
  Box LocalBounds() const override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnLateFrame() override { FitRectangle(); }

 private:
  TextStyle Style() const;
  void FitRectangle();
  /// `block`: the letters' box, as `LocalBounds` gives it.
  void DrawRuns(Painter& painter, const Affine& matrix, Color tint, const Box& block, float fatten) const;

  std::string textKey;
  bool lightByDesign = true;
  mutable std::string words;
  mutable int language = 0;
  mutable TextLayout layout;
  /// What `layout` was made for; none after the words have changed.
  mutable std::optional<TextStyle> laidOutFor;
  mutable bool laidOutUpper = false;
};

}  // namespace engine
