#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
class LineRenderer;
struct Touch;
}  // namespace engine

namespace quillmar {

class Archer;
class Unit;

/// Turns a drag on the right half of the screen into drawing, aiming and loosing the controlled archer's bow, and keeps
/// its last arrow for the camera to follow. Space draws for as long as it is held, and shoots level.
class ArcherControls : public engine::Component {
 public:
  /// Hands over a projectile that `shooter` has launched; it is kept when the player controls that unit.
  static void OfferToFollow(const Unit& shooter, engine::Object& projectile);

  /// The arrow-cam button going down and up. The component watches the button itself.
  void OnPointerDown() { arrowMouseDown = true; }
  void OnPointerUp() { arrowMouseDown = false; }
  /// The last arrow, while the arrow-cam button is held.
  engine::Object* ArrowToFollow() const { return arrowMouseDown ? arrow.get() : nullptr; }
  /// Shows the line between two points of the screen.
  void UpdatePullBack(engine::Vec2 startPosition, engine::Vec2 position);

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  engine::Ref<engine::Object> arrow;

 private:
  static constexpr int kNoTouch = -1, kTouchEnded = -2;

  void UpdateArrowCam();
  /// Each returns whether the bow stays drawn.
  bool DrawByTouches(Archer& archer);
  bool DrawByKey(Archer& archer);
  bool Steer(Archer& archer, const engine::Touch& touch);
  void ShowLine(bool visible);

  engine::Ref<engine::LineRenderer> pullBackLine;
  engine::Ref<engine::Button> arrowCam;
  engine::Vec2 startDrawPosition;
  bool arrowMouseDown = false;
  bool isABowDraw = false;
  int idTouchAim = kNoTouch;
};

}  // namespace quillmar
