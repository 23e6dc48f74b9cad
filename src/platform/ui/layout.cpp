/*
 * Sizes and places the children of rows, columns and grids. A pass collects the children into
 * cells, lets the subclass's Plan give each a box within one block, fits the group to that block
 * if asked, aligns the block and moves the children that are not yet settled. Enabling or resizing
 * a group lays it out at once, and ArrangeAll goes over the live groups at the layout stage. Plans
 * measure downwards from the top left; only Place turns this into the upward axis of rectangles.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace engine {
namespace {

const bool kRegistered = Register<Row, Column, Grid, LayoutItem>();

/// Differences below this are rounding.
constexpr float kSlack = 0.01f;

// Never freed, so that a group disabled while the program exits still finds the list.
std::vector<Ref<LayoutGroup>>& LiveGroups() {
  static auto& groups = *new std::vector<Ref<LayoutGroup>>;
  return groups;
}

int Depth(const Object& object) { return object.parent() ? Depth(*object.parent()) + 1 : 0; }

/// What Object::Get gives, without a search through the class names of every child's components every frame.
const LayoutItem* ItemOn(const Object& child) {
  for (const auto& component : child.components())
    if (const auto* item = CachedCast<const LayoutItem>(component.get())) return item;
  return nullptr;
}

/// The alignment as fractions from the top left.
Vec2 FromTopLeft(Align align) { return {AlignFraction(align).x, 1 - AlignFraction(align).y}; }

/// Gives a child a box measured from its parent's top left corner. A stretched axis stays stretched.
void Place(Object& child, Vec2 corner, Vec2 size) {
  // The anchors move to the top left corner but keep their span, and the offset makes up for the
  // move. In a room of 200 by 100, a child of 50 by 30 at corner (10, 20), with no span and a
  // central pivot, has its bottom left at (10, 50) and its pivot at (35, 65), so its offset from
  // the anchor (0, 100) is (35, -35).
  const Vec2 room = child.parent()->size();
  Rect rect = *child.rect();
  const Vec2 span = rect.anchorMax - rect.anchorMin;
  rect.anchorMin = {0, 1 - span.y};
  rect.anchorMax = {span.x, 1};
  rect.sizeDelta = size - room * span;
  const Vec2 bottomLeft{corner.x, room.y - corner.y - size.y};
  rect.offset = bottomLeft + size * rect.pivot - room * (rect.anchorMin + span * rect.pivot);
  child.SetRect(rect);
}

}  // namespace

void Padding::Read(const Json& json, Source& source) {
  if (json.IsNull()) return;
  if (json.IsArray() && json.items().size() == 4) {
    const auto& sides = json.items();
    *this = {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
    return;
  }
  // A number or a pair: x serves left and right, y top and bottom.
  Vec2 both;
  ReadValue(json, both, source);
  *this = {both.x, both.y, both.x, both.y};
}

void LayoutItem::Describe(Fields& fields) { fields("ignore", ignore)("grow", grow); }

const bool LayoutGroup::kHooked = Scene::AtStage(Stage::kLayout, ArrangeAll);

void LayoutGroup::ArrangeAll() {
  struct Entry {
    int depth, listed;
    Ref<LayoutGroup> group;
  };
  // The list is kept from frame to frame; a call made while it is in use starts one of its own.
  static auto& kept = *new std::vector<Entry>;
  // Taking the list over leaves the kept one empty for a nested call. It also lets groups come
  // alive or go while these are being arranged, as the loop below checks each reference again.
  std::vector<Entry> groups = std::move(kept);
  groups.clear();
  for (LayoutGroup* group : LiveGroups())
    if (group) groups.push_back({Depth(group->object()), static_cast<int>(groups.size()), group});
  // The deepest first, so that a group sees the sizes that its children have fitted themselves to; those at one depth
  // in the order in which they came alive.
  std::sort(groups.begin(), groups.end(), [](const Entry& a, const Entry& b) {
    // std::sort does not keep the order of equals, hence the number in the list as a second key.
    return a.depth != b.depth ? a.depth > b.depth : a.listed < b.listed;
  });
  for (const Entry& entry : groups)
    if (entry.group) entry.group->Arrange();
  kept = std::move(groups);
}

void LayoutGroup::RebuildBelow(Object& root) {
  const std::vector<LayoutGroup*> groups = root.GetAllInChildren<LayoutGroup>();
  for (auto group = groups.rbegin(); group != groups.rend(); ++group)
    if ((*group)->enabled()) (*group)->Arrange();
}

void LayoutGroup::Cells(std::vector<Cell>& cells) const {
  cells.clear();
  for (Object* child : object().children()) {
    if (!child->activeSelf() || !child->rect()) continue;
    const LayoutItem* item = ItemOn(*child);
    if (!item || !item->ignore) cells.push_back({child, {}, child->size(), item ? item->grow : 0});
  }
}

void LayoutGroup::Arrange() {
  // Placing a child or fitting the group can lead back here through OnResize. The inner call
  // returns at once and leaves the change to the second pass; without the flag the two could call
  // each other without end.
  if (std::exchange(arranging, true)) return;
  // A child that is given a new width may answer with a new height, which a second pass takes up.
  if (ArrangeOnce()) ArrangeOnce();
  arranging = false;
}

bool LayoutGroup::ArrangeOnce() {
  std::vector<Cell>& cells = planning;
  Cells(cells);
  const Vec2 block = Plan(cells, object().size() - padding.total());
  const Vec2 size = object().size();
  const Vec2 needed = block + padding.total();
  const Vec2 fitted{FitsWidth(fit) ? needed.x : size.x, FitsHeight(fit) ? needed.y : size.y};
  bool changed = Distance(fitted, size) > kSlack;
  if (changed) object().SetSize(fitted);

  // Shares out what the block leaves over. A block 100 wide with 10 of padding on each side needs
  // 120; in a group of 140, centred, it starts at 10 + 20 * 0.5 = 20. On a fitted axis nothing is
  // left over.
  const Vec2 origin = Vec2{padding.left, padding.top} + (fitted - needed) * FromTopLeft(align);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Cell& cell = cells[i];
    cell.corner += origin;
    // Compares the new plan with the last one, and the child's real size with the planned size,
    // but not its real position. An animation may therefore move a child without being undone
    // here, while a child that resized itself is put back.
    const bool settled =
        i < placed.size() && placed[i].child == cell.child && Distance(placed[i].corner, cell.corner) < kSlack &&
        Distance(placed[i].size, cell.size) < kSlack && Distance(cell.child->size(), cell.size) < kSlack;
    if (!settled) Place(*cell.child, cell.corner, cell.size);
    changed = changed || !settled;
  }
  // The old list becomes the next scratch list, so both keep their memory.
  placed.swap(cells);
  return changed;
}

void LayoutGroup::Describe(Fields& fields) { fields("padding", padding)("align", align)("fit", fit); }

void LayoutGroup::OnEnable() {
  LiveGroups().emplace_back(this);
  Arrange();
}

void LayoutGroup::OnDisable() {
  std::erase_if(LiveGroups(), [this](const Ref<LayoutGroup>& group) { return !group || group == this; });
}

void LayoutGroup::OnResize() {
  if (isLive()) Arrange();
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("gap", gap)("stretch", stretch);
}

Vec2 LineLayout::Plan(std::vector<Cell>& cells, Vec2 room) const {
  const auto along = horizontal ? &Vec2::x : &Vec2::y;
  const auto across = horizontal ? &Vec2::y : &Vec2::x;
  // Each child takes off one gap though there is one gap fewer than children, so the count starts
  // a gap ahead. With 300 of room, gaps of 8 and children of 50, grow 1 and grow 3, spare ends at
  // 308 - 58 - 8 - 8 = 234, which is shared as 58.5 and 175.5.
  float spare = room.*along + gap, shares = 0;
  Vec2 block;
  for (Cell& cell : cells) {
    const Rect& rect = *cell.child->rect();
    if (stretch || rect.anchorMax.*across > rect.anchorMin.*across) cell.size.*across = room.*across;
    block.*across = std::max(block.*across, cell.size.*across);
    spare -= gap + (cell.grow > 0 ? 0 : cell.size.*along);
    shares += cell.grow;
  }
  float next = 0;
  for (Cell& cell : cells) {
    if (cell.grow > 0) cell.size.*along = std::max(spare, 0.f) * cell.grow / shares;
    cell.corner.*along = next;
    cell.corner.*across = (block.*across - cell.size.*across) * FromTopLeft(align).*across;
    block.*along = next + cell.size.*along;
    next = block.*along + gap;
  }
  return block;
}

void Grid::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cell", cell)("gap", gap)("columns", columns)("rows", rows);
}

Vec2 Grid::Plan(std::vector<Cell>& cells, Vec2 room) const {
  if (cells.empty()) return {};
  const int count = static_cast<int>(cells.size());
  const Vec2 size = cell == Vec2{} ? cells.front().size : cell;
  const Vec2 pitch = size + gap;
  // The last column needs no gap after it, so one is added to the room: cells of 70 with gaps of 8
  // fit four times into 304, as 312 / 78 = 4. The slack saves a column that rounding would lose,
  // and the floor of 1 avoids a division by zero.
  const int fitting = static_cast<int>((room.x + gap.x + kSlack) / std::max(pitch.x, 1.f));
  // Columns win over rows. Five children in 2 rows give (5 + 1) / 2 = 3 columns.
  const int wide = std::clamp(columns > 0 ? columns : rows > 0 ? (count + rows - 1) / rows : fitting, 1, count);
  const auto place = [&](int column, int row) {
    return pitch * Vec2{static_cast<float>(column), static_cast<float>(row)};
  };
  for (int i = 0; i < count; ++i) {
    cells[i].corner = place(i % wide, i / wide);
    cells[i].size = size;
  }
  // The place just past the last column and row, less the gap that follows them: 3 columns of 70
  // with gaps of 8 give 234 - 8 = 226.
  return place(wide, (count + wide - 1) / wide) - gap;
}

}  // namespace engine
