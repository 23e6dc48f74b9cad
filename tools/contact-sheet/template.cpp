/*
 * Runs a prefab in a headless window and tiles captures of it, row by row, into one bitmap. The
 * window comes first, then the camera and the prefab, and the scene runs for a slice of time
 * before each capture.
 */
#include "contact-sheet/sheet.h"
#include "platform/draw/camera.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace contact_sheet {
namespace {

using namespace engine;

/// A piece of UI is put on a canvas.
void Show(Prefab prefab) {
  // It stays inactive until it has its parent, so it is first activated under the canvas.
  Object& object = prefab.InstantiateInactive();
  if (object.rect() && !object.Get<Canvas>()) object.SetParent(&Object::Create("Canvas").Add<Canvas>().object(), false);
  object.SetActive(true);
}

void Paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
  for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.At(0, y), picture.width, &sheet.At(left, top + y));
}

}  // namespace

Bitmap DrawTemplate(const Request& request) {
  Window window({.size = request.size, .headless = true});
  Camera& camera = Camera::Main();
  camera.background = request.background;
  camera.halfHeight /= request.zoom;
  camera.object().SetPosition(Vec2{request.x, request.y});
  Show(Prefab::Load(request.path));

  // The grid is nearly square: 5 frames give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(request.frames)));
  const int rows = (request.frames + columns - 1) / columns;
  Bitmap sheet(columns * request.size.width, rows * request.size.height);
  for (int i = 0; i < request.frames; ++i) {
    // A slice is never shorter than kFrameSeconds, so many frames over a short time run longer
    // than the request's seconds.
    Scene::RunFor(std::max(request.seconds / request.frames, kFrameSeconds));
    Paste(window.Capture(), sheet, i % columns * request.size.width, i / columns * request.size.height);
  }
  return sheet;
}

}  // namespace contact_sheet
