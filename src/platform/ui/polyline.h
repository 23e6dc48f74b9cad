#pragma once

#include <vector>

#include "platform/draw/graphic.h"

namespace engine {

/// A line through points of its object's space, whole or dashed.
class Polyline : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 6;
  /// The length of a dash and of the gap after it; 0 draws a whole line.
  float dash = 0;

  Box LocalBounds() const override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
