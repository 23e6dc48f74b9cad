#pragma once

#include "platform/scene/component.h"
#include "platform/ui/signal.h"

namespace engine {

/// A touch as the UI sees it, in canvas units from the bottom left.
struct Pointer {
  int id = 0;
  Vec2 position, delta, start;
};

/// A component that also derives from this makes its object's rectangle touchable. A press, a drag and the wheel each
/// go to the nearest object, from the one hit up, that takes them, and there to every component that does.
class PointerHandler {
 public:
  virtual bool TakesPress() const { return true; }
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual bool TakesWheel() const { return false; }

  virtual void OnPointerDown(const Pointer&) {}
  /// Follows every down: on release, or when another object takes the touch as a drag.
  virtual void OnPointerUp(const Pointer&) {}
  /// After the up of a touch that was no drag.
  virtual void OnPointerClick(const Pointer&) {}
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  virtual void OnWheel(Vec2 /*notches*/) {}

 protected:
  ~PointerHandler() = default;
};

/// Offers an object's pointer events to content and to subscribers. It takes only the kinds that are listened to.
class PointerEvents : public Component, public PointerHandler {
 public:
  Signal<const Pointer&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;
  Signal<Vec2> onWheel;

  bool TakesPress() const override { return onDown.IsHeard() || onUp.IsHeard() || onClick.IsHeard(); }
  bool TakesDrag(Vec2) const override { return onBeginDrag.IsHeard() || onDrag.IsHeard() || onEndDrag.IsHeard(); }
  bool TakesWheel() const override { return onWheel.IsHeard(); }
  void OnPointerDown(const Pointer& pointer) override { onDown.Fire(object(), pointer); }
  void OnPointerUp(const Pointer& pointer) override { onUp.Fire(object(), pointer); }
  void OnPointerClick(const Pointer& pointer) override { onClick.Fire(object(), pointer); }
  void OnBeginDrag(const Pointer& pointer) override { onBeginDrag.Fire(object(), pointer); }
  void OnDrag(const Pointer& pointer) override { onDrag.Fire(object(), pointer); }
  void OnEndDrag(const Pointer& pointer) override { onEndDrag.Fire(object(), pointer); }
  void OnWheel(Vec2 notches) override { onWheel.Fire(object(), notches); }

  void Describe(Fields& fields) override;
};

namespace ui {

/// A touch that has strayed this far from its start is a drag, and no tap.
inline constexpr float kDragThreshold = 14;

/// The front-most element at a point of the screen: a blocking image or a pointer handler. During a hold only the
/// front-most canvas that has any counts.
Object* HitTest(Vec2 point);
/// The object whose handlers a press at that point would reach.
Object* PressTarget(Vec2 point);
/// The element on which a touch began, until the frame after its end; none when it began on the bare world.
Object* TouchTarget(int touchId);
/// The object that a press at the mouse would reach.
Object* Hovered();

}  // namespace ui
}  // namespace engine
