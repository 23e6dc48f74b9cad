#include "platform/draw/scene_drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/draw/camera.h"
#include "platform/draw/live_graphics.h"
#include "platform/draw/painter.h"

namespace engine {
namespace {

constexpr int kScreenLayer = static_cast<int>(SortingLayer::kOverlay) + 1;
/// How many graphics ahead to fetch.
constexpr std::size_t kLookAhead = 4;

/// A graphic's place in the drawing order: layer, order, nearness, then the order in which graphics became live, packed
/// into two numbers that compare as the four do.
struct Item {
  std::uint64_t layerAndOrder = 0, nearnessAndSequence = 0;
  Graphic* graphic = nullptr;

  static std::uint32_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
  /// Keeps the order of floats; both zeros become one.
  static std::uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  }

  Item() = default;
  Item(int layer, int order, float nearness, int sequence, Graphic* graphic)
      : layerAndOrder(std::uint64_t{Ordered(layer)} << 32 | Ordered(order)),
        nearnessAndSequence(std::uint64_t{Ordered(nearness)} << 32 | static_cast<std::uint32_t>(sequence)),
        graphic(graphic) {}

  int layer() const { return static_cast<int>(Ordered(static_cast<int>(layerAndOrder >> 32))); }
  int sequence() const { return static_cast<int>(nearnessAndSequence & 0xffffffffu); }
  bool operator<(const Item& other) const {
    return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder
                                                : nearnessAndSequence < other.nearnessAndSequence;
  }
};

/// Finds the outermost group at or above an object.
class GroupFinder {
 public:
  void Reset(const std::vector<GraphicGroup*>& groups) {
    byObject.clear();
    mightHold.fill(0);
    for (GraphicGroup* group : groups) {
      byObject.emplace_back(&group->object(), group);
      const std::size_t bit = Bit(group->object());
      mightHold[bit / 64] |= std::uint64_t{1} << bit % 64;
    }
    std::sort(byObject.begin(), byObject.end());
  }

  GraphicGroup* On(const Object& object) const {
    const std::size_t bit = Bit(object);
    if (!(mightHold[bit / 64] >> bit % 64 & 1)) return nullptr;  // the usual case: most objects hold no group
    const auto found = std::lower_bound(byObject.begin(), byObject.end(), Entry(&object, nullptr));
    return found != byObject.end() && found->first == &object ? found->second : nullptr;
  }

 private:
  using Entry = std::pair<const Object*, GraphicGroup*>;
  static constexpr std::size_t kBits = 4096;

  static std::size_t Bit(const Object& object) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&object) >> 4) * 0x9e3779b97f4a7c15ull >> 52) %
           kBits;
  }

  std::vector<Entry> byObject;
  /// A bit for each group's object, by a hash of its address: a clear bit rules an object out at once.
  std::array<std::uint64_t, kBits / 64> mightHold{};
};

/// Sorts the items, starting from the order in which the last frame drew them: from one frame to the next few of them
/// change places, so that most frames need a short insertion sort. Each item has a key of its own, so that the result
/// is that of any other sort.
void SortLikeLastFrame(std::vector<Item>& items) {
  static std::vector<Item> arranged;
  static int lastCount = 0;
  arranged.assign(static_cast<std::size_t>(lastCount) + items.size(), Item());
  std::size_t end = static_cast<std::size_t>(lastCount);
  for (const Item& item : items) {
    const int at = item.graphic->drawnAt;
    if (at >= 0 && at < lastCount && !arranged[at].graphic) {
      arranged[at] = item;
    } else {
      arranged[end++] = item;  // new, or its place went to another
    }
  }
  std::size_t count = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (arranged[i].graphic) arranged[count++] = arranged[i];
  arranged.resize(count);

  // A frame in which much has changed, such as the first, is sorted afresh.
  std::size_t movesLeft = 4 * count + 256;
  for (std::size_t i = 1; i < count && movesLeft > 0; ++i) {
    const Item item = arranged[i];
    std::size_t at = i;
    for (; at > 0 && item < arranged[at - 1] && movesLeft > 0; --at, --movesLeft) arranged[at] = arranged[at - 1];
    arranged[at] = item;
  }
  if (movesLeft == 0) std::sort(arranged.begin(), arranged.end());

  items.swap(arranged);
  for (std::size_t i = 0; i < items.size(); ++i) items[i].graphic->drawnAt = static_cast<int>(i);
  lastCount = static_cast<int>(items.size());
}

/// The graphics to draw in the world and over it, in order, and by their sequence the matrix that each is drawn with.
const std::vector<Item>& SortedGraphics(const std::vector<Affine>*& drawMatrices) {
  static std::vector<Item> items;
  static std::vector<Affine> matrices;
  static GroupFinder groups;
  items.clear();
  matrices.clear();
  drawMatrices = &matrices;
  groups.Reset(LiveGraphics::Get().groups());
  const std::vector<Graphic*>& live = LiveGraphics::Get().All();
  for (std::size_t index = 0; index < live.size(); ++index) {
    Graphic* const graphic = live[index];
    // The graphics lie all over memory, which the last frame's drawing has since filled with quads.
    if (index + 2 * kLookAhead < live.size()) __builtin_prefetch(live[index + 2 * kLookAhead]);
    if (index + kLookAhead < live.size()) __builtin_prefetch(&live[index + kLookAhead]->object());
    // One walk up the tree finds the outermost group, the depth, and what Object::DrawMatrix and Object::depth give.
    const Object& object = graphic->object();
    GraphicGroup* const own = groups.On(object);
    const GraphicGroup* outermost = own;
    Affine matrix = object.LocalMatrix();
    Vec2 shift = object.ownDrawOffset();
    float depth = object.localPosition().z;
    for (const Object* each = object.parent(); each; each = each->parent()) {
      if (const GraphicGroup* group = groups.On(*each)) outermost = group;
      matrix = each->LocalMatrix() * matrix;
      shift += each->ownDrawOffset();
      depth = depth + each->localPosition().z;
    }
    // Below a group, only a group of its own that is drawn over the world is drawn here.
    const bool isBelowGroup = outermost && outermost != graphic;
    if (isBelowGroup && (own != graphic || !own->onScreen)) continue;
    const bool onScreen = isBelowGroup || (outermost && outermost->onScreen);
    matrix.origin += shift;
    items.emplace_back(onScreen ? kScreenLayer : static_cast<int>(graphic->sortingLayer), graphic->sortingOrder,
                       onScreen ? 0 : -depth, static_cast<int>(items.size()), graphic);
    matrices.push_back(matrix);
  }
  SortLikeLastFrame(items);
  return items;
}

}  // namespace

void DrawScene(DrawList& list, float pixelScale) {
  const Camera& camera = Camera::Main();
  const Affine view = camera.ViewMatrix();
  Painter painter(list, ScreenSize(), pixelScale);
  list.background = camera.background;
  const std::vector<Affine>* matrices = nullptr;
  const std::vector<Item>& items = SortedGraphics(matrices);
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Item& item = items[index];
    if (index + kLookAhead < items.size()) __builtin_prefetch(items[index + kLookAhead].graphic);
    const Affine& world = (*matrices)[item.sequence()];
    painter.SetBlend(Blend::kNormal);
    try {
      item.graphic->Draw(painter, item.layer() == kScreenLayer ? world : view * world, kWhite);
    } catch (const std::exception& error) {
      item.graphic->LogFailure(error);
    }
  }
}

}  // namespace engine
