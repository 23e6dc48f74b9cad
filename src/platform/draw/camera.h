#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace engine {

inline constexpr float kCanvasHeight = 720;

/// The window in canvas units: 720 high, as wide as its shape asks. 1280 wide until a window says otherwise.
Vec2 ScreenSize();
/// Raised after the window's shape has changed.
Event<>& ScreenResized();
/// For the window to call.
void SetScreenSize(Vec2 size);

/// Looks at the world from its object's position.
class Camera : public Component {
 public:
  /// The scene's camera; one is made when there is none.
  static Camera& Main();

  /// Half the height of the view, in world units.
  float halfHeight = 5;
  Color background = kInk;

  float aspect() const { return ScreenSize().x / ScreenSize().y; }
  /// The part of the world in view.
  Box View() const;
  /// From the world to canvas units.
  Affine ViewMatrix() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  void Describe(Fields& fields) override;
  void OnWake() override;
};

}  // namespace engine
