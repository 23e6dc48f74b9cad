#pragma once

#include <functional>
#include <type_traits>

#include "platform/ui/canvas.h"

// The one walk that drawing, hit testing and inspection share, so that they always agree.
namespace engine::ui {

using CanvasVisitor = std::function<void(Object&, const CanvasState&)>;

/// Visits a canvas's own object and the visible ones below it, back to front, but not the canvases that are sorted by
/// themselves. `state.matrix` is that of the canvas's object. A visitor that takes a third argument is also given the
/// canvas on the object visited, if there is one, which the walk has looked up already.
template <class Visitor>
void Walk(const Canvas& canvas, const CanvasState& state, Visitor&& visit);
/// For a screen canvas: with the state that its ancestors give it.
template <class Visitor>
void Walk(const Canvas& canvas, Visitor&& visit);
/// What an object on a screen canvas inherits, with its own matrix but before its own effects.
CanvasState InheritedState(const Object& object);
/// Whether no group on the object or above it has switched interaction off.
bool IsInteractable(const Object& object);

namespace detail {

void ApplyEffects(const Object& object, CanvasState& state);
/// The state in which a screen canvas's walk starts.
CanvasState ScreenState(const Canvas& canvas);

/// A template, so that the visitor is called directly for each of the many objects of a frame's walks.
template <class Visitor>
void Visit(Object& object, CanvasState state, const Canvas* own, Visitor& visit) {
  ApplyEffects(object, state);
  if (state.tint.a <= 0) return;
  if constexpr (std::is_invocable_v<Visitor&, Object&, const CanvasState&, const Canvas*>) {
    visit(object, state, own);
  } else {
    visit(object, state);
  }
  for (Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    CanvasState inner = state;
    const Canvas* nested = Canvas::On(*child);
    if (nested) {
      if (!nested->enabled() || nested->onScreen) continue;
      inner.tint = inner.tint * nested->color;
    }
    inner.matrix = state.matrix * child->LocalMatrix();
    Visit(*child, inner, nested, visit);
  }
}

}  // namespace detail

template <class Visitor>
void Walk(const Canvas& canvas, const CanvasState& state, Visitor&& visit) {
  CanvasState own = state;
  own.tint = own.tint * canvas.color;
  detail::Visit(canvas.object(), own, Canvas::On(canvas.object()), visit);
}

template <class Visitor>
void Walk(const Canvas& canvas, Visitor&& visit) {
  Walk(canvas, detail::ScreenState(canvas), visit);
}

}  // namespace engine::ui
