#pragma once

#include "platform/ui/control.h"

namespace engine {

class Toggle;

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
 public:
  /// Whether a tap may switch the one that is on off.
  bool allowNone = false;

  std::vector<Toggle*> Toggles() const;
  /// None when all are off.
  Toggle* Chosen() const;

  void Describe(Fields& fields) override;
};

/// A control that a tap switches on or off. It belongs to the nearest ToggleGroup above it, if any.
class Toggle : public Control {
 public:
  Signal<bool> onChanged;

  bool isOn() const { return on; }
  /// Switching on first switches the rest of its group off. Each toggle that changes raises `onChanged`.
  void SetOn(bool value) { Set(value, true); }
  void SetOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* Group() const { return object().GetInParents<ToggleGroup>(); }

  void OnPointerClick(const Pointer& pointer) override;
  void Describe(Fields& fields) override;
  void OnCreate() override { ShowState(); }

 private:
  Sprite StateSprite() const override { return on && onSprite ? onSprite : Control::StateSprite(); }
  void Set(bool value, bool notify);
  void ShowState();

  bool on = false;
  Sprite onSprite;
  Ref<Object> whenOn, whenOff;
};

}  // namespace engine
