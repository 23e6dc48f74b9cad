/*
 * Finds what a pointer touches. Building a HitMap walks the screen canvases from back to front and
 * lists the touchable objects, each with its clip and the matrix back to its own space; At
 * searches that list from the end, so the frontmost wins. Bubble then climbs from the object hit
 * to the nearest one with a handler that passes the test.
 */
#include "platform/ui/hit_test.h"

#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"

namespace engine::ui {
namespace {

bool IsTouchable(const Object& object) {
  for (const auto& component : object.components()) {
    if (!component->isLive()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (image->Blocks()) return true;
    } else if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get())) {
      if (handler->TakesPress() || handler->TakesDrag({1, 0}) || handler->TakesDrag({0, 1})) return true;
    }
  }
  return false;
}

}  // namespace

HitMap::HitMap() {
  for (const Canvas* canvas : Canvas::OnScreen()) {
    const std::size_t behind = areas.size();
    Walk(*canvas, [this](Object& object, const CanvasState& state) {
      const Vec2 size = (state.matrix * object.LocalBox()).size();
      if (state.takesInput && size.x > 0 && size.y > 0 && IsTouchable(object))
        areas.push_back({&object, state.matrix.Inverse(), state.clip});
    });
    // While time is held, a canvas with something touchable drops the areas of those behind it, so
    // only the frontmost such canvas can be hit.
    if (Time::IsHeld() && areas.size() > behind)
      areas.erase(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(behind));
  }
}

Object* HitMap::At(Vec2 point) const {
  for (auto area = areas.rbegin(); area != areas.rend(); ++area)
    if (area->clip.Contains(point) && area->object->LocalBox().Contains(area->toLocal * point)) return area->object;
  return nullptr;
}

std::vector<Object*> HitMap::Elements() const {
  std::vector<Object*> elements;
  for (const Area& area : areas) elements.push_back(area.object);
  return elements;
}

std::vector<Ref<PointerHandler>> HandlersOn(const Object& object, const HandlerTest& test) {
  std::vector<Ref<PointerHandler>> handlers;
  for (const auto& component : object.components()) {
    auto* handler = component->isLive() ? dynamic_cast<PointerHandler*>(component.get()) : nullptr;
    if (handler && test(*handler)) handlers.emplace_back(handler, *component);
  }
  return handlers;
}

Object* Bubble(Object* hit, const HandlerTest& test) {
  for (Object* each = hit; each; each = each->parent()) {
    // The first object with a matching handler ends the climb even when a group locks it, so a
    // locked button does not hand its press to a parent.
    if (!HandlersOn(*each, test).empty()) return IsInteractable(*each) ? each : nullptr;
    const Canvas* canvas = Canvas::On(*each);
    if (canvas && canvas->onScreen) break;
  }
  return nullptr;
}

Object* HitTest(Vec2 point) { return HitMap().At(point); }
Object* PressTarget(Vec2 point) { return Bubble(HitTest(point), TakesPress); }

}  // namespace engine::ui
