#pragma once

#include <vector>

#include "platform/draw/graphic.h"
#include "platform/draw/painter.h"

namespace engine {

/// Whose coordinates something is given in: its object's, or the world's (under a canvas, the canvas's).
enum class Space { kLocal, kWorld };

/// The matrix from `space` to the screen, given the one that a graphic of `object` is drawn with.
Affine SpaceMatrix(Space space, const Object& object, const Affine& objectMatrix);

/// A line with round ends through a list of points.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  Space space = Space::kWorld;
  Blend blend = Blend::kNormal;
  /// See Painter::DrawLine; without one the line is solid.
  Sprite nib;

  /// Grows the list as needed.
  void SetPoint(int index, Vec2 point);

  Box LocalBounds() const override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
