#pragma once

#include <optional>

#include "platform/draw/graphic.h"
#include "platform/draw/sprite.h"

namespace engine {

/// A sprite over its object's rectangle, nine-sliced if it has borders. Without a sprite, a plain colour.
class Image : public Graphic {
 public:
  /// The way in which the picture grows with `fillAmount`. The round ones start at the top.
  enum class Fill { kRight, kLeft, kUp, kDown, kClockwise, kAnticlockwise };

  Sprite sprite;
  /// Shown in place of `sprite` while it is set; controls use it for their states.
  Sprite overrideSprite;
  Fill fill = Fill::kRight;
  float fillAmount = 1;
  float borderScale = 1;
  /// Keeps the sprite's shape, inside the rectangle or (`cover`) cut to it.
  bool keepAspect = false, cover = false;
  bool additive = false;
  /// Whether touches stop at it. Unless it is set, panels (nine-sliced or plain) do so and pictures do not.
  std::optional<bool> blocksInput;

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();
  bool Blocks() const;

  /// Without a rectangle, the sprite at its own size.
  Box LocalBounds() const override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;

 private:
  Sprite Shown() const { return overrideSprite ? overrideSprite : sprite; }
};

}  // namespace engine
