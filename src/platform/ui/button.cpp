#include "platform/ui/button.h"

namespace engine {
namespace {
const bool kRegistered = Register<Button>();
}

void Button::Click() {
  if (AcceptsInput()) onClick.Fire(object());
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onClick", onClick);
}

}  // namespace engine
