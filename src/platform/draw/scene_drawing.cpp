#include "platform/draw/scene_drawing.h"

#include <algorithm>
#include <tuple>

#include "platform/draw/camera.h"
#include "platform/draw/live_graphics.h"
#include "platform/draw/painter.h"

namespace engine {
namespace {

constexpr int kScreenLayer = static_cast<int>(SortingLayer::kOverlay) + 1;

struct Item {
  int layer, order;
  float nearness;
  int sequence;
  Graphic* graphic;

  bool operator<(const Item& other) const {
    return std::tie(layer, order, nearness, sequence) <
           std::tie(other.layer, other.order, other.nearness, other.sequence);
  }
};

/// Finds the outermost group at or above an object.
class GroupFinder {
 public:
  void Reset(const std::vector<GraphicGroup*>& groups) {
    byObject.clear();
    for (GraphicGroup* group : groups) byObject.emplace_back(&group->object(), group);
    std::sort(byObject.begin(), byObject.end());
  }

  GraphicGroup* On(const Object& object) const {
    const auto found = std::lower_bound(byObject.begin(), byObject.end(), Entry(&object, nullptr));
    return found != byObject.end() && found->first == &object ? found->second : nullptr;
  }

  GraphicGroup* Around(const Object& object) const {
    GraphicGroup* outermost = nullptr;
    for (const Object* each = &object; each; each = each->parent()) {
      if (GraphicGroup* group = On(*each)) outermost = group;
    }
    return outermost;
  }

 private:
  using Entry = std::pair<const Object*, GraphicGroup*>;
  std::vector<Entry> byObject;
};

const std::vector<Item>& SortedGraphics() {
  static std::vector<Item> items;
  static GroupFinder groups;
  items.clear();
  groups.Reset(LiveGraphics::Get().groups());
  for (Graphic* graphic : LiveGraphics::Get().All()) {
    const GraphicGroup* group = groups.Around(graphic->object());
    if (group && group != graphic) {
      group = groups.On(graphic->object());
      if (group != graphic || !group->onScreen) continue;
    }
    const bool onScreen = group && group->onScreen;
    items.push_back({onScreen ? kScreenLayer : static_cast<int>(graphic->sortingLayer), graphic->sortingOrder,
                     onScreen ? 0 : -graphic->object().position().z, static_cast<int>(items.size()), graphic});
  }
  std::sort(items.begin(), items.end());
  return items;
}

}  // namespace

void DrawScene(DrawList& list, float pixelScale) {
  const Camera& camera = Camera::Main();
  const Affine view = camera.ViewMatrix();
  Painter painter(list, ScreenSize(), pixelScale);
  list.background = camera.background;
  for (const Item& item : SortedGraphics()) {
    const Affine world = item.graphic->object().DrawMatrix();
    painter.SetBlend(Blend::kNormal);
    try {
      item.graphic->Draw(painter, item.layer == kScreenLayer ? world : view * world, kWhite);
    } catch (const std::exception& error) {
      item.graphic->LogFailure(error);
    }
  }
}

}  // namespace engine
