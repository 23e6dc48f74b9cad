// Turns the frame's touches into presses, drags and clicks.
#include "platform/ui/pointer.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/hit_test.h"

namespace engine {
namespace ui {
namespace {

using Handlers = std::vector<Ref<PointerHandler>>;

template <class... Arguments>
void Tell(const Handlers& handlers, void (PointerHandler::*event)(Arguments...), const auto& argument) {
  // Each reference is checked just before its call, because an earlier handler may have destroyed
  // a later one.
  for (const Ref<PointerHandler>& handler : handlers)
    if (handler) Guarded("pointer event", [&] { (handler.get()->*event)(argument); });
}

/// One touch, from its beginning until the frame after its end.
class Gesture {
 public:
  // The hit is tested once, here. Press and drag are both looked up from this element later,
  // wherever the finger has gone since.
  explicit Gesture(const Touch& touch)
      : pointer{touch.id, touch.position, {}, touch.position}, hit(HitTest(touch.position)), held(Time::IsHeld()) {}

  int id() const { return pointer.id; }
  bool isOver() const { return over; }
  Object* target() const { return hit; }

  void Begin() {
    pressed = Bubble(hit, TakesPress);
    if (pressed) pressHandlers = HandlersOn(*pressed, TakesPress);
    Tell(pressHandlers, &PointerHandler::OnPointerDown, pointer);
  }

  /// `touch` is none when the input has dropped it.
  void Follow(const Touch* touch) {
    // A touch from before a hold is cut off when the hold begins, while one that began during it
    // carries on. Ending untapped still sends the up and the end of a drag, so handlers are not
    // left pressed, but no click.
    if (!touch || touch->phase == TouchPhase::kCanceled || (Time::IsHeld() && !held)) return End(false);
    pointer.delta = touch->position - pointer.position;
    pointer.position = touch->position;
    // Comes before the check for the end, so that a last jump in the closing frame still turns the
    // tap into a drag.
    if (pointer.delta != Vec2{}) Move();
    if (touch->IsEnding()) End(!strayed);
  }

 private:
  void Move() {
    // Stays set: a finger that goes 20 away and comes back to its start no longer clicks.
    strayed = strayed || Distance(pointer.position, pointer.start) > kDragThreshold;
    // While no object has taken the drag, each further move asks again with the new direction from
    // the start.
    if (strayed && dragHandlers.empty()) BeginDrag();
    Tell(dragHandlers, &PointerHandler::OnDrag, pointer);
  }

  void BeginDrag() {
    const Vec2 way = pointer.position - pointer.start;
    // Asking with the direction lets a sideways swipe pass an object that only takes upright drags
    // and reach one further up that takes it.
    const Object* dragged = Bubble(hit, [way](const PointerHandler& each) { return each.TakesDrag(way); });
    if (!dragged) return;
    dragHandlers = HandlersOn(*dragged, [](const PointerHandler& each) {
      return each.TakesDrag({1, 0}) || each.TakesDrag({0, 1});
    });
    // The press list is emptied as it is told, so End sends no second up. When the same object
    // takes both press and drag, it keeps its press and gets the up at the end.
    if (dragged != pressed) Tell(std::exchange(pressHandlers, {}), &PointerHandler::OnPointerUp, pointer);
    Tell(dragHandlers, &PointerHandler::OnBeginDrag, pointer);
  }

  void End(bool tapped) {
    // The gesture stays listed until the next routing, so TouchTarget still answers for the rest
    // of this frame.
    over = true;
    Tell(pressHandlers, &PointerHandler::OnPointerUp, pointer);
    // Looked at only after the ups, as one of them may have switched the object off or destroyed
    // it.
    if (tapped && pressed && pressed->activeInScene()) Tell(pressHandlers, &PointerHandler::OnPointerClick, pointer);
    Tell(dragHandlers, &PointerHandler::OnEndDrag, pointer);
  }

  Pointer pointer;
  Ref<Object> hit, pressed;
  Handlers pressHandlers, dragHandlers;
  bool held, strayed = false, over = false;
};

struct Routing {
  std::vector<Gesture> gestures;
  Ref<Object> hovered;
};

Routing& TheRouting() {
  static auto& routing = *new Routing;
  return routing;
}

const Touch* FindTouch(int id) {
  for (const Touch& touch : Input::UiTouches())
    if (touch.id == id) return &touch;
  return nullptr;
}

void RouteTouches() {
  auto& gestures = TheRouting().gestures;
  std::erase_if(gestures, [](const Gesture& gesture) { return gesture.isOver(); });
  // Known touches come before new ones, so a gesture is first followed in the frame after its
  // down.
  for (Gesture& gesture : gestures) gesture.Follow(FindTouch(gesture.id()));
  for (const Touch& touch : Input::UiTouches()) {
    const auto same = [&](const Gesture& gesture) { return gesture.id() == touch.id; };
    if (touch.phase == TouchPhase::kBegan && std::none_of(gestures.begin(), gestures.end(), same))
      gestures.emplace_back(touch).Begin();
  }
}

void RouteMouse() {
  const std::optional<Vec2> mouse = Input::Hover();
  Object* hit = mouse ? HitTest(*mouse) : nullptr;
  // Set before the return below, so hovering is kept up to date in frames without any wheel
  // movement, and cleared when there is no mouse.
  TheRouting().hovered = Bubble(hit, TakesPress);
  if (Input::Wheel() == Vec2{}) return;
  const auto takesWheel = [](const PointerHandler& each) { return each.TakesWheel(); };
  if (const Object* target = Bubble(hit, takesWheel))
    Tell(HandlersOn(*target, takesWheel), &PointerHandler::OnWheel, Input::Wheel());
}

// The mouse is hooked only if hooking the touches returned true.
const bool kHooked = Scene::AtStage(Stage::kUiEvents, RouteTouches) && Scene::AtStage(Stage::kUiEvents, RouteMouse);
const bool kRegistered = Register<PointerEvents>();

}  // namespace

Object* TouchTarget(int touchId) {
  for (const Gesture& gesture : TheRouting().gestures)
    if (gesture.id() == touchId) return gesture.target();
  return nullptr;
}

Object* Hovered() { return TheRouting().hovered; }

}  // namespace ui

void PointerEvents::Describe(Fields& fields) {
  fields("onDown", onDown)("onUp", onUp)("onClick", onClick)("onWheel", onWheel);
  fields("onBeginDrag", onBeginDrag)("onDrag", onDrag)("onEndDrag", onEndDrag);
}

}  // namespace engine
