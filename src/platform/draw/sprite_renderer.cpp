#include "platform/draw/sprite_renderer.h"

namespace engine {
namespace {

const bool kRegistered = Register<SpriteRenderer>();

}  // namespace

Box SpriteRenderer::TileBox() const {
  if (!sprite) return Box::Around({}, size.value_or(Vec2()));
  const Box bounds = sprite.bounds();
  const Vec2 scale =
      size ? Vec2{size->x / bounds.size().x, size->y / bounds.size().y} : Vec2{1, 1} / kPictureUnitsPerWorldUnit;
  return {bounds.min * scale, bounds.max * scale};
}

Affine SpriteRenderer::TileMatrix(int index) const {
  const float shift = (index - (repeat - 1) / 2.f) * TileBox().size().x;
  return Affine::From({shift, 0}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
}

Box SpriteRenderer::LocalBounds() const {
  return (TileMatrix(0) * TileBox()).Union(TileMatrix(repeat - 1) * TileBox());
}

void SpriteRenderer::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (!sprite && !size) return;
  painter.SetBlend(blend);
  for (int i = 0; i < repeat; ++i)
    painter.DrawSliced(sprite, TileBox(), 1 / kPictureUnitsPerWorldUnit, matrix * TileMatrix(i), color * tint);
}

void SpriteRenderer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("flipX", flipX)("flipY", flipY)("blend", blend)("size", size)("repeat", repeat);
}

}  // namespace engine
