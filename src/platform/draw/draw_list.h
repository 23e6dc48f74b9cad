#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/draw/bitmap.h"

namespace engine {

class Picture;

/// Builds an element from its members' values where it is to stay, so that a quad grown in place is written once.
template <class T>
struct InPlaceAllocator : std::allocator<T> {
  InPlaceAllocator() = default;
  template <class U>
  explicit InPlaceAllocator(const InPlaceAllocator<U>&) {}
  template <class U, class... Members>
  void construct(U* place, Members&&... members) {
    ::new (static_cast<void*>(place)) U{std::forward<Members>(members)...};
  }
};

/// One frame as plain data, back to front. Building it touches no device and rasterises nothing, and once its vectors
/// have grown it allocates nothing.
struct DrawList {
  struct Corner {
    Vec2 position;  ///< In canvas units.
    Vec2 uv;        ///< A fraction of the picture, from its bottom left.
    Pixel color;
  };
  /// Corners go round; a triangle repeats its last one.
  struct Quad {
    Corner corners[4];
  };
  /// Consecutive quads that show one picture in one way.
  struct Run {
    const Picture* picture;
    float squaredScale;  ///< Of canvas units to a unit of the picture.
    int quads;
    int clip;
    bool additive;
  };
  struct Clip {
    Box box;
    int outer;
  };

  std::vector<Quad, InPlaceAllocator<Quad>> quads;
  std::vector<Run> runs;
  /// The first is the whole screen.
  std::vector<Clip> clips;
  float pixelScale = 1;
  Color background = kBlack;
};

}  // namespace engine
