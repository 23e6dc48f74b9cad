/*
 * Keeps a number within a range and draws it through the anchors of a fill and a handle. Drags,
 * range changes and code all pass through `SetValueWithoutNotify`, which rounds, clamps and
 * redraws; `SetValue` adds the event if the stored value differs afterwards.
 */
#include "platform/ui/slider.h"

namespace engine {
namespace {
const bool kRegistered = Register<Slider>();
}

void Slider::SetValue(float value) {
  const float before = current;
  SetValueWithoutNotify(value);
  if (current != before) onChanged.Fire(object(), current);
}

void Slider::SetValueWithoutNotify(float value) {
  if (whole) value = std::nearbyint(value);
  // Rounding comes before this clamp, so a fractional limit can still be the result. If `high`
  // lies below `low`, the value is `low`.
  current = value > low ? std::min(value, std::max(low, high)) : low;  // a fraction of 0 / 0 reads as empty
  Show();
}

void Slider::SetRange(float min, float max) {
  low = min;
  high = max;
  // Narrowing the range to 0 to 50 turns 80 into 50 and raises the event; widening it again does
  // not bring 80 back.
  SetValue(current);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!AcceptsInput() || !handle) return;
  const Object& track = *handle->parent();
  const Box box = track.LocalBox();
  // May fall outside 0 to 1 when the pointer leaves the track; `SetValue` clamps the result.
  const float fraction = ((track.WorldMatrix().Inverse() * pointer.position).x - box.min.x) / box.size().x;
  SetValue(Lerp(low, high, reverse ? 1 - fraction : fraction));
}

void Slider::Show() {
  const float fraction = Fraction();
  if (fill && fill->rect()) {
    Rect rect = *fill->rect();
    rect.anchorMin.x = reverse ? 1 - fraction : 0;
    rect.anchorMax.x = reverse ? 1 : fraction;
    // The margins shrink with the fill. On a track of 200 with margins of 10, half full is 100 -
    // 10 = 90, half of the full 180.
    rect.sizeDelta.x = -(leftMargin + rightMargin) * fraction;
    rect.offset.x = (reverse ? -rightMargin - rect.sizeDelta.x : leftMargin) + rect.sizeDelta.x * rect.pivot.x;
    fill->SetRect(rect);
  }
  if (handle && handle->rect()) {
    Rect rect = *handle->rect();
    rect.anchorMin.x = rect.anchorMax.x = reverse ? 1 - fraction : fraction;
    handle->SetRect(rect);
  }
}

void Slider::Describe(Fields& fields) {
  sinks = false;
  Control::Describe(fields);
  fields("value", current)("min", low)("max", high)("whole", whole)("reverse", reverse)("onChanged", onChanged);
  fields("fill", fill).Optional("handle", handle);
}

// The margins must be read before the first `Show`, which overwrites the authored rectangle. An
// offset of 0, a size delta of -20 and a pivot of 0.5 give 10 on both sides.
void Slider::OnCreate() {
  if (fill && !fill->rect()) fill->SetRect(Rect::Fill());
  if (fill && fill->rect()->anchorMax.x > fill->rect()->anchorMin.x) {
    const Rect& rect = *fill->rect();
    leftMargin = rect.offset.x - rect.sizeDelta.x * rect.pivot.x;
    rightMargin = -rect.sizeDelta.x - leftMargin;
  }
  SetValueWithoutNotify(current);
}

}  // namespace engine
