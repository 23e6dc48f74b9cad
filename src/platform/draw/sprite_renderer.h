#pragma once

#include <optional>

#include "platform/draw/graphic.h"
#include "platform/draw/painter.h"

namespace engine {

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Graphic {
 public:
  Sprite sprite;
  bool flipX = false, flipY = false;
  Blend blend = Blend::kNormal;
  /// In world units: stretches the sprite about its pivot, keeping its nine-slice borders. With a size and no sprite,
  /// it is a plain rectangle.
  std::optional<Vec2> size;
  /// How many copies stand side by side, centred on the object.
  int repeat = 1;

  Box LocalBounds() const override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;

 private:
  Box TileBox() const;
  /// Where copy `index` of `tile`, the TileBox, stands.
  Affine TileMatrix(int index, const Box& tile) const;
};

}  // namespace engine
