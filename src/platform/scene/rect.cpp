/*
 * Turns the authored description of a UI rectangle into the anchors, pivot, offset and size delta
 * that Object::ApplyRect works with. Anchors come from a table of names or from plain numbers. On
 * each axis, anchors that meet take the authored size, while anchors that lie apart take the
 * margins instead.
 */
#include "platform/scene/rect.h"

#include <fmt/core.h>

#include "platform/core/fields.h"

namespace engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Vec2 min, max;
};

// y points up, so the top edge is 1. Where the two corners differ on an axis, the rectangle
// stretches along it: "top-fill" spans the width at the top edge.
constexpr NamedAnchor kAnchors[] = {
    {"centre", {.5f, .5f}, {.5f, .5f}}, {"left", {0, .5f}, {0, .5f}},    {"right", {1, .5f}, {1, .5f}},
    {"top", {.5f, 1}, {.5f, 1}},        {"bottom", {.5f, 0}, {.5f, 0}},  {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"top-fill", {0, 1}, {1, 1}},    {"bottom-fill", {0, 0}, {1, 0}},
    {"left-fill", {0, 0}, {0, 1}},      {"right-fill", {1, 0}, {1, 1}},  {"middle-fill", {0, .5f}, {1, .5f}},
    {"centre-fill", {.5f, 0}, {.5f, 1}}};

Box ReadAnchors(const Json& json, Source& source) {
  if (json.IsArray()) {
    std::vector<float> numbers;
    ReadValue(json, numbers, source);
    if (numbers.size() != 2 && numbers.size() != 4) throw JsonError("an anchor has two or four numbers");
    // Two numbers serve as both corners, since the last two are then also the first two; four are
    // the lower corner followed by the upper one.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
  }
  for (const NamedAnchor& anchor : kAnchors)
    if (anchor.name == json.AsText()) return {anchor.min, anchor.max};
  throw JsonError(fmt::format("unknown anchor \"{}\"", json.AsText()));
}

/// `min` holds the left and bottom margins, `max` the right and top ones.
Box ReadMargins(const Json& json, Source& source) {
  if (!json.IsArray() || json.items().size() != 4) {
    Vec2 both;
    ReadValue(json, both, source);
    return {both, both};
  }
  std::array<float, 4> sides{};
  ReadValue(json, sides, source);
  // Authored as left, top, right, bottom: 1, 2, 3, 4 becomes min (1, 4) and max (3, 2).
  return {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

}  // namespace

void Rect::Read(const Json& json, Source& source) {
  Json anchor = "centre", margin = 0;
  std::optional<Vec2> authoredPivot;
  Vec2 size{100, 100}, at;
  // A bare text is short for an object with only an anchor; size, pivot and margin keep their
  // defaults.
  if (json.IsText()) {
    anchor = json;
  } else {
    Fields fields(json, source);
    fields("anchor", anchor)("size", size)("at", at)("pivot", authoredPivot)("margin", margin).Finish();
  }

  const Box anchors = ReadAnchors(anchor, source), margins = ReadMargins(margin, source);
  anchorMin = anchors.min;
  anchorMax = anchors.max;
  // By default the pivot follows the anchors: "top-left" gives (0, 1), so the object's own top
  // left corner sits on the parent's.
  pivot = authoredPivot.value_or(anchors.centre());
  offset = at;
  sizeDelta = size;
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    if (anchorMin.*axis == anchorMax.*axis) continue;
    // Replaces the authored size on a stretched axis. With margins of 30 left and 10 right and a
    // centred pivot, the size delta is -40 and the offset 30 - 20 = 10, which leaves exactly those
    // gaps at the sides.
    sizeDelta.*axis = -(margins.min.*axis + margins.max.*axis);
    offset.*axis += margins.min.*axis + sizeDelta.*axis * pivot.*axis;
  }
}

}  // namespace engine
