#pragma once

#include <vector>

#include "platform/draw/graphic.h"

namespace engine {

/// The graphics that are enabled and active, in the order in which they became so. That order settles ties in drawing.
class LiveGraphics {
 public:
  static LiveGraphics& Get();

  void Add(Graphic& graphic);
  void Remove(Graphic& graphic);

  const std::vector<Graphic*>& All();
  /// Those of them that are groups.
  const std::vector<GraphicGroup*>& groups() const { return liveGroups; }

 private:
  void CloseGaps();

  std::vector<Graphic*> graphics;
  std::vector<GraphicGroup*> liveGroups;
  std::size_t gaps = 0;
};

}  // namespace engine
