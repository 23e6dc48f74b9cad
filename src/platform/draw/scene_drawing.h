#pragma once

#include "platform/draw/draw_list.h"

namespace engine {

/// Replaces the list by the scene as the main camera sees it, with the screen's canvases over it. `pixelScale` is the
/// number of screen pixels to a canvas unit.
void DrawScene(DrawList& list, float pixelScale = 1);

}  // namespace engine
