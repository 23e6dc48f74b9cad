/*
 * Starts a polling routine on each press, which fires onLongPress when the hold reaches
 * holdDuration. Release clears the flags that the routine tests.
 */
#include "widgets/button_long_press.h"

#include "platform/ui/button.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ButtonLongPress>();

constexpr float kCheckSeconds = 0.1f;

double Now() { return engine::Time::Exact(engine::Clock::kReal); }

}  // namespace

void ButtonLongPress::Describe(engine::Fields& fields) {
  fields("holdDuration", holdDuration)("onLongPress", onLongPress).Optional("describeBox", describeBox);
}

void ButtonLongPress::OnWake() { button = &object().Require<engine::Button>(); }

void ButtonLongPress::OnPointerDown(const engine::Pointer&) {
  isPointerDown = true;
  pressTime = Now();
  // After a quick release the old routine may still be asleep. It would wake to find isPointerDown
  // true again and run beside the new one.
  hold.Stop();
  hold = StartRoutine(Hold());
}

void ButtonLongPress::OnPointerUp(const engine::Pointer&) {
  isPointerDown = isLongPressed = false;
  if (describeBox) describeBox->SetActive(false);
}

engine::Routine ButtonLongPress::Hold() {
  while (isPointerDown && !isLongPressed) {
    if (Now() - pressTime >= holdDuration) {
      // Set even when the button isn't usable, so a button enabled later in the same press stays
      // quiet.
      isLongPressed = true;
      if (button->usable()) onLongPress.Fire(object());
    }
    co_await engine::RealSeconds(kCheckSeconds);
  }
}

}  // namespace quillmar
