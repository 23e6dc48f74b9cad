#pragma once

#include "platform/core/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace quillmar {

/// Places interface elements over things on the field.
class CanvasExtensions {
 public:
  /// Where a world point appears on the canvas, measured from its centre. Without a camera, the main one.
  static engine::Vec2 WorldToCanvas(const engine::Object& canvas, engine::Vec3 worldPosition,
                                    const engine::Camera* camera = nullptr);
};

}  // namespace quillmar
