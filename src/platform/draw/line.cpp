/*
 * Draws a line through points held in the object's space or, by way of SpaceMatrix, in the space
 * outside it.
 */
#include "platform/draw/line.h"

namespace engine {
namespace {

const bool kRegistered = Register<LineRenderer>();

}  // namespace

Affine SpaceMatrix(Space space, const Object& object, const Affine& objectMatrix) {
  // If objectMatrix is a view times the object's DrawMatrix, the inverse cancels the latter and
  // leaves the view.
  return space == Space::kLocal ? objectMatrix : objectMatrix * object.DrawMatrix().Inverse();
}

void LineRenderer::SetPoint(int index, Vec2 point) {
  // Skipped places take the same point: setting index 3 in a list of one fills 1, 2 and 3.
  if (index >= std::ssize(points)) points.resize(index + 1, point);
  points.at(index) = point;
}

Box LineRenderer::LocalBounds() const {
  if (points.empty()) return {};
  Box bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = bounds.Union(Box::Around(point, {width, width}));
  return SpaceMatrix(space, object(), {}) * bounds;
}

void LineRenderer::Draw(Painter& painter, const Affine& matrix, Color tint) {
  painter.SetBlend(blend);
  painter.DrawLine(points, width, SpaceMatrix(space, object(), matrix), color * tint, nib);
}

void LineRenderer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("points", points)("width", width)("space", space)("blend", blend)("nib", nib);
}

}  // namespace engine
