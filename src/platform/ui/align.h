#pragma once

#include "platform/core/math.h"

namespace engine {

enum class Align { kTopLeft, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight };

/// The point of a rectangle that an alignment names, in fractions from the bottom left.
constexpr Vec2 AlignFraction(Align align) {
  const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// The axes along which an object takes the size of its content.
enum class Fit { kNone, kWidth, kHeight, kBoth };

constexpr bool FitsWidth(Fit fit) { return fit == Fit::kWidth || fit == Fit::kBoth; }
constexpr bool FitsHeight(Fit fit) { return fit == Fit::kHeight || fit == Fit::kBoth; }

}  // namespace engine
