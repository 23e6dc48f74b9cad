/*
 * Draws a line through its points in one call, or dash by dash with the pattern carried on from
 * segment to segment.
 */
#include "platform/ui/polyline.h"

#include "platform/draw/painter.h"

namespace engine {
namespace {
const bool kRegistered = Register<Polyline>();
}

Box Polyline::LocalBounds() const {
  if (points.empty()) return {};
  Box box{points.front(), points.front()};
  // A square of the line's width around each point leaves room for half the width on either side,
  // even for a level line.
  for (const Vec2 point : points) box = box.Union(Box::Around(point, {width, width}));
  return box;
}

void Polyline::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (points.size() < 2) return;
  if (dash <= 0) return painter.DrawLine(points, width, matrix, color * tint);
  float start = 0;  // of the next dash, along the present segment
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 way = (points[i] - from).Normalized();
    const float length = Distance(from, points[i]);
    // A repeated point gives a length of 0 and draws nothing, since `start` is never below 0.
    for (; start < length; start += 2 * dash) {
      const std::array ends{from + way * start, from + way * std::min(start + dash, length)};
      painter.DrawLine(ends, width, matrix, color * tint);
    }
    // Carries the pattern over the corner: with dashes of 10 on a segment of 25, dashes start at 0
    // and 20, `start` ends at 40, and the next segment's first dash begins at 15.
    start -= length;
  }
}

void Polyline::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("points", points)("width", width)("dash", dash);
}

}  // namespace engine
