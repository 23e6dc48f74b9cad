/*
 * Expands a comma-separated list of patterns into sprite paths and draws the sprites as cells of
 * one grid. SpritePaths turns a pattern into paths, CellOf wraps a loaded sprite in a label and a
 * drawing function, and DrawGrid lays the cells out. Loading happens inside a separate Guarded
 * call for each path.
 */
#include "contact-sheet/sheet.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/text/strings.h"

namespace contact_sheet {
namespace {

using namespace engine;

constexpr float kLargestZoom = 4;

/// The sprites of one symbol, file or folder; palettes after the name apply to all of them.
std::vector<std::string> SpritePaths(const std::string& pattern) {
  // Without an '@', find gives npos and the whole pattern is the name, so the suffix added below
  // is empty.
  const std::string name = pattern.substr(0, pattern.find('@'));
  if (Contains(name, "#")) return {pattern};
  std::vector<std::string> paths = Sprite::PathsIn(name);
  for (const std::string& file : ListContent(name))
    for (std::string& path : Sprite::PathsIn(file)) paths.push_back(std::move(path));
  // For "units/a@red" the name is "units/a", and "@red" is added to the paths found.
  for (std::string& path : paths) path += pattern.substr(name.size());
  return paths;
}

Cell CellOf(Sprite sprite) {
  const std::string path = sprite.path().substr(0, sprite.path().find('@'));
  return {
      path.substr(path.find_last_of("/#") + 1), [sprite](Painter& painter, const Box& box) {
        // The longer side is fitted to the box's width, up to the zoom limit. At a pixel scale of
        // 1, a 50 by 200 sprite in a box 100 wide gets min(4, 100 / 200) = 0.5.
        const float scale =
            std::min(kLargestZoom / painter.pixelScale(), box.size().x / std::max(sprite.size().x, sprite.size().y));
        painter.Draw(sprite, Affine::From(box.centre() - sprite.bounds().centre() * scale, 0, {scale, scale}), kWhite);
      }};
}

}  // namespace

Bitmap DrawSprites(const Request& request) {
  std::vector<Cell> cells;
  for (const std::string& pattern : Split(request.path, ","))
    for (const std::string& path : SpritePaths(pattern))
      Guarded(path, [&] { cells.push_back(CellOf(Sprite::Load(path))); });
  return DrawGrid(cells, request);
}

}  // namespace contact_sheet
