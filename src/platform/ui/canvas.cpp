#include "platform/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/draw/camera.h"
#include "platform/draw/live_graphics.h"
#include "platform/draw/painter.h"
#include "platform/ui/canvas_walk.h"

namespace engine {
namespace {

const bool kRegistered = Register<Canvas, CanvasGroup, Mask>();

/// The canvases by the objects they are on, in the order of the objects' addresses: small enough to search in place,
/// and searched far more often than changed.
class CanvasMap {
 public:
  using Entry = std::pair<const Object*, Canvas*>;

  Canvas* Find(const Object* object) const {
    const auto entry = Seek(object);
    return entry != entries.end() && entry->first == object ? entry->second : nullptr;
  }
  void Set(const Object* object, Canvas* canvas) {
    const auto entry = Seek(object);
    if (entry != entries.end() && entry->first == object) {
      entry->second = canvas;
    } else {
      entries.insert(entry, {object, canvas});
    }
  }
  /// Whether there was one.
  bool Erase(const Object* object) {
    const auto entry = Seek(object);
    if (entry == entries.end() || entry->first != object) return false;
    entries.erase(entry);
    return true;
  }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry>::const_iterator Seek(const Object* object) const {
    return std::lower_bound(entries.begin(), entries.end(), object, Before);
  }
  std::vector<Entry>::iterator Seek(const Object* object) {
    return std::lower_bound(entries.begin(), entries.end(), object, Before);
  }
  static bool Before(const Entry& entry, const Object* object) { return std::less<>()(entry.first, object); }

  std::vector<Entry> entries;
};

CanvasMap& CanvasByObject() {
  static auto& canvases = *new CanvasMap;
  return canvases;
}

/// A bit for each object that has been listed, by a hash of its address, so that the many objects of a walk that hold
/// no canvas are ruled out without a look into the map. A bit stays set after its canvas has gone; once many have gone
/// the bits are set afresh from the map.
class Listed {
 public:
  void Add(const Object* object) {
    const std::size_t bit = Bit(object);
    bits[bit / 64] |= std::uint64_t{1} << bit % 64;
  }
  bool MightHold(const Object* object) const {
    const std::size_t bit = Bit(object);
    return bits[bit / 64] >> bit % 64 & 1;
  }
  void Removed() {
    if (++removals < kRebuildAfter) return;
    removals = 0;
    bits.fill(0);
    for (const auto& [object, canvas] : CanvasByObject()) Add(object);
  }

 private:
  static constexpr std::size_t kBits = 4096;
  static constexpr int kRebuildAfter = 256;
  static std::size_t Bit(const Object* object) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) >> 4) * 0x9e3779b97f4a7c15ull >> 52) %
           kBits;
  }
  std::array<std::uint64_t, kBits / 64> bits{};
  int removals = 0;
};

Listed& TheListed() {
  static auto& listed = *new Listed;
  return listed;
}

/// Draws the objects of a walk, and changes the painter's clip only where a mask begins or ends.
class CanvasPainter {
 public:
  CanvasPainter(Painter& painter, const Box& unmasked) : painter(painter), unmasked(unmasked), clip(unmasked) {}
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;
  ~CanvasPainter() { SetClip(unmasked); }

  /// `canvas`: the one on the object, which draws the rest and not itself.
  void Paint(const Object& object, const CanvasState& state, const Canvas* canvas) {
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
  if (!TheListed().MightHold(&object)) return nullptr;
  return CanvasByObject().Find(&object);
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

Canvas::~Canvas() {
  if (CanvasByObject().Erase(listedUnder)) TheListed().Removed();
}

void Canvas::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (!isLive()) return;
  const Box screen{{}, ScreenSize()};
  CanvasPainter canvasPainter(painter, screen);
  const auto paint = [&](Object& each, const CanvasState& state, const Canvas* canvas) {
    canvasPainter.Paint(each, state, canvas);
  };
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
  CanvasByObject().Set(listedUnder, this);
  TheListed().Add(listedUnder);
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
