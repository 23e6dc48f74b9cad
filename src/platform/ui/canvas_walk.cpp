#include "platform/ui/canvas_walk.h"

#include "platform/draw/camera.h"

namespace engine::ui {
namespace {

void ApplyEffects(const Object& object, CanvasState& state) {
  for (const auto& component : object.components()) {
    if (const auto* effect = CachedCast<const CanvasEffect>(component.get())) effect->Apply(state);
  }
}

void Visit(Object& object, CanvasState state, const CanvasVisitor& visit) {
  ApplyEffects(object, state);
  if (state.tint.a <= 0) return;
  visit(object, state);
  for (Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    CanvasState inner = state;
    if (const Canvas* nested = Canvas::On(*child)) {
      if (!nested->enabled() || nested->onScreen) continue;
      inner.tint = inner.tint * nested->color;
    }
    inner.matrix = state.matrix * child->LocalMatrix();
    Visit(*child, inner, visit);
  }
}

}  // namespace

void Walk(const Canvas& canvas, const CanvasState& state, const CanvasVisitor& visit) {
  CanvasState own = state;
  own.tint = own.tint * canvas.color;
  Visit(canvas.object(), own, visit);
}

void Walk(const Canvas& canvas, const CanvasVisitor& visit) {
  CanvasState state = InheritedState(canvas.object());
  state.clip = {{}, ScreenSize()};  // lifted out of its place, it also leaves the masks behind
  Walk(canvas, state, visit);
}

CanvasState InheritedState(const Object& object) {
  CanvasState state{.clip = {{}, ScreenSize()}};
  if (const Object* parent = object.parent()) {
    state = InheritedState(*parent);
    ApplyEffects(*parent, state);
  }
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
