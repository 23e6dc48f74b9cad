/*
 * Draws a sprite, or a plain rectangle, as a row of equal copies centred on the object. TileBox
 * gives the box of one copy in world units and TileMatrix its place in the row; LocalBounds and
 * Draw both build on these two, so the bounds match what is drawn.
 */
#include "platform/draw/sprite_renderer.h"

#include "platform/draw/raster/sprite_data.h"

namespace engine {
namespace {

const bool kRegistered = Register<SpriteRenderer>();

constexpr Box kWholeSprite{{0, 0}, {1, 1}};

}  // namespace

Box SpriteRenderer::TileBox() const {
  if (!sprite) return Box::Around({}, size.value_or(Vec2()));
  const Box& bounds = sprite.data()->bounds;
  // Both ways scale about the pivot at zero. Bounds from -36 to 108 are 144 wide: a size of 2
  // makes them -0.5 to 1.5.
  const Vec2 scale =
      size ? Vec2{size->x / bounds.size().x, size->y / bounds.size().y} : Vec2{1, 1} / kPictureUnitsPerWorldUnit;
  return {bounds.min * scale, bounds.max * scale};
}

Affine SpriteRenderer::TileMatrix(int index, const Box& tile) const {
  // With a tile 2 wide, three copies stand at -2, 0 and 2, and two at -1 and 1.
  const float shift = (index - (repeat - 1) / 2.f) * tile.size().x;
  return Affine::From({shift, 0}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
}

Box SpriteRenderer::LocalBounds() const {
  const Box tile = TileBox();
  // The copies form one straight row, so the first and the last enclose those between.
  return (TileMatrix(0, tile) * tile).Union(TileMatrix(repeat - 1, tile) * tile);
}

void SpriteRenderer::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (!sprite && !size) return;
  painter.SetBlend(blend);
  const Box tile = TileBox();
  const Color shade = color * tint;
  // What DrawSliced does for a sprite without borders, without asking for them again for every copy.
  const bool isSliced = sprite && !(sprite.data()->borders == Box());
  for (int i = 0; i < repeat; ++i) {
    if (isSliced) {
      painter.DrawSliced(sprite, tile, 1 / kPictureUnitsPerWorldUnit, matrix * TileMatrix(i, tile), shade);
    } else {
      painter.DrawRegion(sprite, kWholeSprite, tile, matrix * TileMatrix(i, tile), shade);
    }
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("flipX", flipX)("flipY", flipY)("blend", blend)("size", size)("repeat", repeat);
}

}  // namespace engine
