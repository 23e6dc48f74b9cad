#pragma once

#include <functional>
#include <vector>

#include "platform/ui/pointer.h"

namespace engine::ui {

/// The touchable rectangles of the screen as they are now, for any number of questions.
class HitMap {
 public:
  HitMap();

  /// The front-most element at a point.
  Object* At(Vec2 point) const;
  /// Back to front.
  std::vector<Object*> Elements() const;

 private:
  struct Area {
    Object* object;
    Affine toLocal;
    Box clip;
  };
  std::vector<Area> areas;
};

using HandlerTest = std::function<bool(const PointerHandler&)>;

inline bool TakesPress(const PointerHandler& handler) { return handler.TakesPress(); }

/// The object's enabled handlers that pass the test.
std::vector<Ref<PointerHandler>> HandlersOn(const Object& object, const HandlerTest& test);
/// The nearest object, from `hit` up, that has such a handler; none when a group locks it.
Object* Bubble(Object* hit, const HandlerTest& test);

}  // namespace engine::ui
