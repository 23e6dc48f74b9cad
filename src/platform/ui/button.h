#pragma once

#include "platform/ui/control.h"

namespace engine {

/// `button->onClick.Subscribe(this, [this] { Close(); });`
class Button : public Control {
 public:
  Signal<> onClick;

  /// As if it were tapped: nothing happens unless it accepts input.
  void Click();

  void OnPointerClick(const Pointer&) override { Click(); }
  void Describe(Fields& fields) override;
};

}  // namespace engine
