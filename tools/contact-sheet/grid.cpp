/*
 * Lays captioned cells out in a grid and renders them to a bitmap. DrawGrid sizes a headless
 * window to fit, hands the cells to a temporary Grid object and captures the window, which is when
 * the cells' own `draw` functions run. Measures are kept in pixels and turned into canvas units
 * while painting.
 */
#include "contact-sheet/sheet.h"
#include "platform/draw/camera.h"
#include "platform/draw/font.h"
#include "platform/draw/graphic.h"

namespace contact_sheet {
namespace {

using namespace engine;

// In pixels.
constexpr int kUsualWidth = 1600;
constexpr int kCaptionHeight = 22;
constexpr float kCaptionSize = 15, kPadding = 6;

/// Draws the grid straight onto the screen, wherever the camera is.
class Grid : public Graphic {
 public:
  // Only a view of the caller's vector, which must outlive the grid.
  std::span<const Cell> cells;
  int columns = 1;
  float side = 0;

  void Draw(Painter& painter, const Affine&, Color) override {
    const float pixel = 1 / painter.pixelScale();
    const Vec2 pitch = Vec2{side, side + kCaptionHeight} * pixel;
    for (int i = 0; i < std::ssize(cells); ++i) {
      const int row = i / columns;
      // The canvas's y grows upwards, so row 0 hangs from the top edge and `corner` is the cell's
      // lower left.
      const Vec2 corner{pitch.x * (i % columns), kCanvasHeight - pitch.y * (row + 1)};
      painter.SetBlend(Blend::kNormal);
      // One pixel short both ways, which leaves a thin line of background between cells.
      painter.DrawRegion({}, {}, {corner, corner + pitch - Vec2{pixel, pixel}}, {}, kBlack.WithAlpha(0.12f));
      DrawCaption(painter, cells[i].caption, Affine::From(corner, 0, {pixel, pixel}));
      const Vec2 inner = Vec2{side - 2 * kPadding, side - 2 * kPadding} * pixel;
      cells[i].draw(painter, Box::Around(corner + Vec2{side / 2, kCaptionHeight + side / 2} * pixel, inner));
    }
  }

 private:
  void DrawCaption(Painter& painter, std::string_view caption, const Affine& cell) const {
    const Font& font = Font::Bold();
    // The width at size 1 tells which size just fits: in a cell of 160, a caption 14 wide gets 154
    // / 14 = 11 instead of 15.
    const float size = std::min(kCaptionSize, (side - kPadding) / font.Width(caption, 1));
    const Vec2 pen{(side - font.Width(caption, size)) / 2, kPadding};
    font.Draw(painter, cell, caption, pen, size, kInk, size / 8);
    font.Draw(painter, cell, caption, pen, size, kCream);
  }
};

}  // namespace

Bitmap DrawGrid(const std::vector<Cell>& cells, const Request& request, int columns) {
  const int count = static_cast<int>(cells.size());
  if (count == 0) throw ContentError(request.path + ": nothing to draw");
  // Cells of 160 give 1600 / 160 = 10 columns, or as many as there are cells if fewer. A cell
  // wider than 1600 still gets one column.
  if (columns == 0) columns = std::clamp(kUsualWidth / request.cell, 1, count);
  // Rounds up: 23 cells in 10 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  Window window({.size = {columns * request.cell, rows * (request.cell + kCaptionHeight)}, .headless = true});

  Camera::Main().background = request.background;
  Grid& grid = Object::Create("Grid").Add<Grid>();
  grid.cells = cells;
  grid.columns = columns;
  grid.side = static_cast<float>(request.cell);
  Bitmap picture = window.Capture();
  grid.object().Destroy();
  return picture;
}

}  // namespace contact_sheet
