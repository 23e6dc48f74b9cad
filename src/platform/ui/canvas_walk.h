#pragma once

#include <functional>

#include "platform/ui/canvas.h"

// The one walk that drawing, hit testing and inspection share, so that they always agree.
namespace engine::ui {

using CanvasVisitor = std::function<void(Object&, const CanvasState&)>;

/// Visits a canvas's own object and the visible ones below it, back to front, but not the canvases that are sorted by
/// themselves. `state.matrix` is that of the canvas's object.
void Walk(const Canvas& canvas, const CanvasState& state, const CanvasVisitor& visit);
/// For a screen canvas: with the state that its ancestors give it.
void Walk(const Canvas& canvas, const CanvasVisitor& visit);
/// What an object on a screen canvas inherits, with its own matrix but before its own effects.
CanvasState InheritedState(const Object& object);
/// Whether no group on the object or above it has switched interaction off.
bool IsInteractable(const Object& object);

}  // namespace engine::ui
