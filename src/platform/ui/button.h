#pragma once

#include "platform/ui/control.h"

namespace engine {

/// `button->onClick.Subscribe(this, [this] { Close(); });`
class Button : public Control {
 public:
  Signal<> onClick;
  /// A tap while it is shown but unusable, in place of `onClick`: where a refusal can say why.
  Signal<> onRefused;

  /// As if it were tapped: nothing happens unless it accepts input, or it refuses.
  void Click();

  void OnPointerClick(const Pointer&) override { Click(); }
  void Describe(Fields& fields) override;
};

}  // namespace engine
