#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
struct Touch;
}  // namespace engine

namespace quillmar {

class Unit;

/// One set of on-screen controls, a joystick and two buttons, which together with the keys give the controlled unit its
/// orders. The lower left of the screen moves the knob, so the buttons belong in the right half.
class Controls : public engine::Component {
 public:
  /// Runs the unit the way that W, A, S and D say.
  static void RunByKeys(Unit& unit);

  /// True once for a quarter circle of the joystick, from below to level, with the primary button held.
  bool IsFireBall();
  /// Notes the direction of the knob's offset, for `IsFireBall`.
  void DetectJoystickPositions(engine::Vec2 offset);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  /// The knob: a child of the joystick's base.
  engine::Ref<engine::Object> joystick;
  /// Either may be absent.
  engine::Ref<engine::Button> attackButton, blockButton;
  /// Where the knob rests.
  engine::Vec3 joystickOrigin;

 private:
  void FitButtonsTo(const Unit& unit);
  void ReadButtons(const Unit& unit);
  void RunByJoystick(Unit& unit) const;
  void ShowCooldowns(Unit& unit) const;
  void ActOnButtons(Unit& unit);
  void MoveKnob(const engine::Touch& touch);

  /// Filled images for the zadazodo's blast and summons.
  engine::Ref<engine::Image> primaryCooldown, secondaryCooldown;
  engine::Ref<const Unit> fittedTo;
  bool primaryButtonIsDown = false, secondaryButtonIsDown = false;
  float lastJoystickDownRightTime = 0, lastJoystickRightTime = 0;
  float lastJoystickDownLeftTime = 0, lastJoystickLeftTime = 0;
  bool isTouchingJoystick = false;
};

}  // namespace quillmar
