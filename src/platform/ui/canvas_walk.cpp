/*
 * Works out what an object on a canvas inherits, by recursion from the outermost object down, so
 * that the effects of each level apply to a state already changed by the levels above.
 */
#include "platform/ui/canvas_walk.h"

#include "platform/draw/camera.h"

namespace engine::ui {
namespace detail {

void ApplyEffects(const Object& object, CanvasState& state) {
  for (const auto& component : object.components()) {
    if (const auto* effect = CachedCast<const CanvasEffect>(component.get())) effect->Apply(state);
  }
}

CanvasState ScreenState(const Canvas& canvas) {
  CanvasState state = InheritedState(canvas.object());
  state.clip = {{}, ScreenSize()};  // lifted out of its place, it also leaves the masks behind
  return state;
}

}  // namespace detail

CanvasState InheritedState(const Object& object) {
  CanvasState state{.clip = {{}, ScreenSize()}};
  if (const Object* parent = object.parent()) {
    state = InheritedState(*parent);
    detail::ApplyEffects(*parent, state);
  }
  // The object's own matrix comes after the parent's effects, so an effect that shifts or scales
  // the parent carries the child along.
  state.matrix = state.matrix * object.LocalMatrix();
  return state;
}

bool IsInteractable(const Object& object) {
  for (const Object* each = &object; each; each = each->parent()) {
    const auto* group = each->Get<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine::ui
