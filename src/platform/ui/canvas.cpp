#include "platform/ui/canvas.h"

#include <unordered_map>

#include "platform/draw/camera.h"
#include "platform/draw/live_graphics.h"
#include "platform/draw/painter.h"
#include "platform/ui/canvas_walk.h"

namespace engine {
namespace {

const bool kRegistered = Register<Canvas, CanvasGroup, Mask>();

std::unordered_map<const Object*, Canvas*>& CanvasByObject() {
  static auto& canvases = *new std::unordered_map<const Object*, Canvas*>;
  return canvases;
}

/// Draws the objects of a walk, and changes the painter's clip only where a mask begins or ends.
class CanvasPainter {
 public:
  CanvasPainter(Painter& painter, const Box& unmasked) : painter(painter), unmasked(unmasked), clip(unmasked) {}
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;
  ~CanvasPainter() { SetClip(unmasked); }

  void Paint(const Object& object, const CanvasState& state) {
    const Canvas* canvas = Canvas::On(object);
    for (const auto& component : object.components()) {
      auto* graphic = component->isLive() ? CachedCast<Graphic>(component.get()) : nullptr;
      if (!graphic || graphic == canvas) continue;
      SetClip(state.clip);
      painter.SetBlend(Blend::kNormal);
      graphic->Draw(painter, state.matrix, state.tint);
    }
  }

 private:
  void SetClip(const Box& box) {
    if (box == clip) return;
    if (clip != unmasked) painter.PopClip();
    if (box != unmasked) painter.PushClip(box);
    clip = box;
  }

  Painter& painter;
  Box unmasked, clip;
};

}  // namespace

Canvas* Canvas::On(const Object& object) {
  const auto entry = CanvasByObject().find(&object);
  return entry != CanvasByObject().end() ? entry->second : nullptr;
}

Canvas* Canvas::Of(const Object& object) {
  for (const Object* each = &object; each; each = each->parent())
    if (Canvas* canvas = On(*each)) return canvas;
  return nullptr;
}

std::vector<Canvas*> Canvas::OnScreen() {
  std::vector<Canvas*> canvases;
  for (GraphicGroup* group : LiveGraphics::Get().groups())
    if (auto* canvas = group->onScreen && group->isLive() ? dynamic_cast<Canvas*>(group) : nullptr)
      canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

Canvas::~Canvas() { CanvasByObject().erase(listedUnder); }

void Canvas::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (!isLive()) return;
  const Box screen{{}, ScreenSize()};
  CanvasPainter canvasPainter(painter, screen);
  const auto paint = [&](Object& each, const CanvasState& state) { canvasPainter.Paint(each, state); };
  if (onScreen) {
    ui::Walk(*this, paint);
  } else {
    ui::Walk(*this, {matrix, tint, screen}, paint);
  }
}

void Canvas::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("world", world);
  overrideSorting = fields.Has("order");
}

void Canvas::OnCreate() {
  listedUnder = &object();
  CanvasByObject()[listedUnder] = this;
  FollowParent();
}

void Canvas::OnWake() {
  OnCreate();  // one that code has added was never created from a template
  if (!world) ScreenResized().Subscribe(this, [this] { FollowParent(); });
}

void Canvas::OnEnable() {
  Graphic::OnEnable();
  FollowParent();
}

void Canvas::OnDisable() {
  // Merely disabled, it stays listed: otherwise the world would draw what lies below it.
  if (!object().activeInScene()) Graphic::OnDisable();
}

void Canvas::FollowParent() {
  onScreen = !world;
  if (world) return;
  if (const Canvas* outer = object().parent() ? Of(*object().parent()) : nullptr) {
    onScreen = overrideSorting && !outer->world;
    if (!object().rect()) object().SetRect(Rect::Fill());
  } else {
    object().SetRect({.anchorMin = {}, .anchorMax = {}, .offset = ScreenSize() / 2, .sizeDelta = ScreenSize()});
  }
}

void CanvasGroup::Apply(CanvasState& state) const {
  if (!enabled()) return;
  state.tint.a *= Clamp01(alpha);
  state.takesInput = state.takesInput && blocksInput;
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha)("interactable", interactable)("blocksInput", blocksInput);
}

void Mask::Apply(CanvasState& state) const {
  state.clip = state.clip.Intersection(state.matrix * object().LocalBox());
  if (state.clip.size().x <= 0 || state.clip.size().y <= 0) state.tint.a = 0;
}

}  // namespace engine
