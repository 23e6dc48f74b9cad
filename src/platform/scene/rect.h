#pragma once

#include "platform/core/math.h"

namespace engine {

class Json;
class Source;

/// Where a UI object lies in its parent's rectangle. y is up; anchors and the pivot are fractions from the bottom left.
struct Rect {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  /// The point of its own rectangle that is the object's position, and that it turns and scales about.
  Vec2 pivot{0.5f, 0.5f};
  /// From the anchors to the pivot.
  Vec2 offset;
  /// Added to the distance between the anchors: the whole size when they meet.
  Vec2 sizeDelta{100, 100};

  /// Covers the parent.
  static constexpr Rect Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }

  /// See "Rectangles" in docs/content.md.
  void Read(const Json& json, Source& source);
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
