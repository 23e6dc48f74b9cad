/*
 * Keeps the canvas size and the main camera, and maps between world and canvas units. Both point
 * conversions rest on ViewMatrix, one of them on its inverse.
 */
#include "platform/draw/camera.h"

namespace engine {
namespace {

Vec2 screenSize{1280, kCanvasHeight};
Ref<Camera> mainCamera;

const bool kRegistered = Register<Camera>();

}  // namespace

Vec2 ScreenSize() { return screenSize; }

Event<>& ScreenResized() {
  static Event<> resized;
  return resized;
}

void SetScreenSize(Vec2 size) {
  if (std::exchange(screenSize, size) != size) ScreenResized().Raise();
}

// A destroyed camera's Ref reads as none, so the next call makes a new one.
Camera& Camera::Main() { return mainCamera ? *mainCamera : Object::Create("Main Camera").Add<Camera>(); }

Box Camera::View() const { return Box::Around(object().position().xy(), Vec2{aspect(), 1} * (2 * halfHeight)); }

Affine Camera::ViewMatrix() const {
  // With a halfHeight of 5 and a screen 720 high, one world unit is 72 canvas units.
  const float scale = screenSize.y / (2 * halfHeight);
  return Affine::From(screenSize / 2 - object().position().xy() * scale, 0, {scale, scale});
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return ViewMatrix() * world; }
Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewMatrix().Inverse() * screen; }

void Camera::Describe(Fields& fields) { fields("halfHeight", halfHeight)("background", background); }
void Camera::OnWake() { mainCamera = this; }

}  // namespace engine
