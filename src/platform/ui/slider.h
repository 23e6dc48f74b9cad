#pragma once

#include "platform/ui/control.h"

namespace engine {

/// A value in a range, shown by the width of its "fill". With a "handle" the player can drag it; without, it is a bar.
class Slider : public Control {
 public:
  Signal<float> onChanged;

  float value() const { return current; }
  float minValue() const { return low; }
  float maxValue() const { return high; }
  /// The value's place in the range, from 0 to 1.
  float Fraction() const { return high > low ? (current - low) / (high - low) : 0; }
  /// Clamps to the range.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetRange(float min, float max);
  void SetMaxValue(float max) { SetRange(low, max); }

  bool TakesPress() const override { return handle != nullptr; }
  bool TakesDrag(Vec2) const override { return TakesPress(); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void Show();

  float current = 0, low = 0, high = 1;
  bool whole = false, reverse = false;
  Ref<Object> fill, handle;
  /// The fill's margins when the slider is full.
  float leftMargin = 0, rightMargin = 0;
};

}  // namespace engine
