#pragma once

#include "platform/ui/pointer.h"

namespace engine {
class Button;
}

namespace quillmar {

/// Reports, once per press, that the button on its object is being held down.
class ButtonLongPress : public engine::Component, public engine::PointerHandler {
 public:
  engine::Signal<> onLongPress;

  void OnPointerDown(const engine::Pointer& pointer) override;
  void OnPointerUp(const engine::Pointer& pointer) override;
  void Describe(engine::Fields& fields) override;
  void OnWake() override;

 private:
  engine::Routine Hold();

  float holdDuration = 0.5f;
  /// Hidden on release.
  engine::Ref<engine::Object> describeBox;
  engine::Ref<engine::Button> button;
  engine::RoutineHandle hold;
  bool isPointerDown = false, isLongPressed = false;
  /// On the real clock.
  double pressTime = 0;
};

}  // namespace quillmar
