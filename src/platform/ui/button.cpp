/*
 * Turns a tap into a click where the control accepts input, or into a refusal where only being
 * unusable stands in the way.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_walk.h"

namespace engine {
namespace {
const bool kRegistered = Register<Button>();
}

void Button::Click() {
  if (AcceptsInput()) {
    onClick.Fire(object());
  } else if (!usable() && isLive() && ui::IsInteractable(object())) {
    onRefused.Fire(object());
  }
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onClick", onClick);
}

}  // namespace engine
