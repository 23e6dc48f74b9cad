/*
 * Answers what the screen canvases show and what a tap would reach, by walking the canvases afresh
 * for each list or box. The walk hands over each object with its matrix and clip, and OnScreen
 * turns these into the visible part of a box, or nothing. Questions about taps go through the hit
 * test and Bubble, as real touches do.
 */
#include "platform/ui/inspect.h"

#include "platform/ui/canvas_walk.h"
#include "platform/ui/control.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace engine::ui {
namespace {

std::optional<Box> OnScreen(const Box& local, const CanvasState& state) {
  const Box box = state.matrix * local;
  return box.Overlaps(state.clip) ? std::optional(box.Intersection(state.clip)) : std::nullopt;
}

void WalkScreen(const CanvasVisitor& visit) {
  for (const Canvas* canvas : Canvas::OnScreen()) Walk(*canvas, visit);
}

}  // namespace

std::vector<ControlInfo> ReachableControls() {
  const HitMap map;
  std::vector<ControlInfo> controls;
  WalkScreen([&](Object& object, const CanvasState& state) {
    if (HandlersOn(object, TakesPress).empty() || object.Get<ScrollView>()) return;
    const std::optional<Box> box = OnScreen(object.LocalBox(), state);
    // The centre is that of the visible part: a button with its right half masked is tried in the
    // middle of its left half. If something else in front takes the press there, the button is
    // left out.
    if (!box || Bubble(map.At(box->centre()), TakesPress) != &object) return;
    const auto* control = object.Get<Control>();
    controls.push_back({&object, *box, !control || control->AcceptsInput()});
  });
  return controls;
}

std::vector<TextInfo> VisibleTexts() {
  std::vector<TextInfo> texts;
  WalkScreen([&](Object& object, const CanvasState& state) {
    auto* text = object.Get<Text>();
    if (!text || !text->isLive() || text->color.a <= 0 || text->text().empty()) return;
    // Letters laid out at 20 under a matrix that scales by 1.5 count as 30.
    const float size = text->Layout().size * state.matrix.yAxis.Length();
    if (const auto box = OnScreen(text->LocalBounds(), state)) texts.push_back({text, *box, text->Overflows(), size});
  });
  return texts;
}

std::vector<Object*> VisibleObjects() {
  std::vector<Object*> objects;
  WalkScreen([&](Object& object, const CanvasState& state) {
    if (OnScreen(object.LocalBox(), state)) objects.push_back(&object);
  });
  return objects;
}

std::optional<Box> VisibleBox(const Object& object) {
  std::optional<Box> box;
  WalkScreen([&](Object& each, const CanvasState& state) {
    if (&each == &object) box = OnScreen(object.LocalBox(), state);
  });
  return box;
}

bool Reaches(Vec2 point, const Object& object) {
  Object* hit = HitTest(point);
  if (!hit) return false;
  if (hit->IsWithin(object)) return IsInteractable(*hit);
  // The hit lies outside the object, which may still be part of what was hit: a label within a
  // button is reached when the button takes the press.
  const Object* pressed = Bubble(hit, TakesPress);
  return pressed && object.IsWithin(*pressed);
}

}  // namespace engine::ui
