#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/painter.h"
#include "platform/window/window.h"

namespace contact_sheet {

/// What the command line asks for.
struct Request {
  std::string path;
  engine::PixelSize size;
  engine::Color background;
  /// The side of a grid's cell, in pixels.
  int cell = 160;
  float seconds = 0;
  int frames = 1;
  float zoom = 1, x = 0, y = 0;
};

/// One captioned picture of a grid. `draw` gets the box to fill, in canvas units.
struct Cell {
  std::string caption;
  std::function<void(engine::Painter&, const engine::Box&)> draw;
};

/// Draws the cells row by row with the game's renderer. With 0 `columns`, it picks a number.
engine::Bitmap DrawGrid(const std::vector<Cell>& cells, const Request& request, int columns = 0);

// The modes.
engine::Bitmap DrawSprites(const Request& request);
engine::Bitmap DrawTemplate(const Request& request);
engine::Bitmap DrawKinds(const Request& request);
engine::Bitmap DrawSkins(const Request& request);
engine::Bitmap DrawClips(const Request& request);

}  // namespace contact_sheet
