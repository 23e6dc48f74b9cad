/*
 * Maps a world point to a canvas position through the camera's view box.
 */
#include "data/canvas_extensions.h"

#include "platform/draw/camera.h"

namespace quillmar {

engine::Vec2 CanvasExtensions::WorldToCanvas(const engine::Object& canvas, engine::Vec3 worldPosition,
                                             const engine::Camera* camera) {
  const engine::Box view = (camera ? *camera : engine::Camera::Main()).View();
  const engine::Vec2 fromCorner = worldPosition.xy() - view.min;
  // A point three quarters across the view gives 0.25, so 250 on a canvas 1000 wide.
  const engine::Vec2 fromCentre{fromCorner.x / view.size().x - 0.5f, fromCorner.y / view.size().y - 0.5f};
  return fromCentre * canvas.size();
}

}  // namespace quillmar
