#include "platform/draw/painter.h"

#include <array>

#include "platform/draw/draw_list.h"
#include "platform/draw/raster/sprite_data.h"

namespace engine {
namespace {

constexpr Box kWhole{{0, 0}, {1, 1}};

[[gnu::always_inline]] inline Pixel Packed(Color color) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every quad
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The larger of the two axes' scales, squared. A picture that is pulled far along one axis (a bar, a gradient) has no
/// detail along it, so that axis counts for at most twice the other.
[[gnu::always_inline]] inline float SquaredScale(const Affine& matrix, Vec2 stretch = {1, 1}) {
  const float x = matrix.xAxis.SquaredLength() * stretch.x * stretch.x;
  const float y = matrix.yAxis.SquaredLength() * stretch.y * stretch.y;
  return std::min(std::max(x, y), 4 * std::min(x, y));
}

Vec2 Ratio(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }
const SpriteData& DataOf(Sprite sprite) { return sprite ? *sprite.data() : WhiteSprite(); }

/// Half a line's cross-section, one unit wide, where it turns from one direction into another.
Vec2 Mitre(Vec2 in, Vec2 out) {
  constexpr float kLongestMitre = 2;
  const Vec2 sum = in + out;
  const float length = sum.Length();
  return length > 0 ? LeftOf(sum / length) * std::min(2 / length, kLongestMitre) : LeftOf(in);
}

}  // namespace

Painter::Painter(DrawList& list, Vec2 screenSize, float pixelScale)
    : list(list), visible{{}, screenSize}, scale(pixelScale) {
  list.quads.clear();
  list.runs.clear();
  list.clips.assign(1, {visible, 0});
  list.pixelScale = pixelScale;
}

void Painter::Count(const SpriteData& sprite, float squaredScale) {
  const bool additive = blend == Blend::kAdd;
  if (!list.runs.empty()) {
    DrawList::Run& last = list.runs.back();
    if (last.picture == sprite.picture.get() && last.squaredScale == squaredScale && last.clip == clip &&
        last.additive == additive) {
      ++last.quads;
      return;
    }
  }
  list.runs.push_back({sprite.picture.get(), squaredScale, 1, clip, additive});
}

// Flattened, so that growing the list and counting the run are no calls of their own: this runs for every quad.
[[gnu::flatten]] void Painter::Quad(const SpriteData& sprite, float squaredScale, const Box& region, const Box& box,
                                    const Affine& matrix, Color color) {
  if (color.a <= 0 || !visible.Overlaps(matrix * box)) return;
  const Vec2 corner = matrix * box.min, across = matrix.xAxis * box.size().x, up = matrix.yAxis * box.size().y;
  // Neighbouring quads mostly share a colour.
  if (!(color == packedColor)) packedPixel = Packed(packedColor = color);
  const Pixel pixel = packedPixel;
  // Written in place, and once: a quad put together on the stack and then copied costs more than all its arithmetic.
  list.quads.emplace_back(DrawList::Corner{corner, region.min, pixel},
                          DrawList::Corner{corner + across, {region.max.x, region.min.y}, pixel},
                          DrawList::Corner{corner + across + up, region.max, pixel},
                          DrawList::Corner{corner + up, {region.min.x, region.max.y}, pixel});
  Count(sprite, squaredScale);
}

void Painter::Draw(Sprite sprite, const Affine& matrix, Color color) {
  if (sprite) Quad(*sprite.data(), SquaredScale(matrix), kWhole, sprite.data()->bounds, matrix, color);
}

void Painter::DrawRegion(Sprite sprite, const Box& region, const Box& box, const Affine& matrix, Color color) {
  const float squaredScale = sprite ? SquaredScale(matrix, Ratio(box.size(), sprite.size() * region.size())) : 1;
  Quad(DataOf(sprite), squaredScale, region, box, matrix, color);
}

void Painter::DrawSliced(Sprite sprite, const Box& box, float borderScale, const Affine& matrix, Color color) {
  const Box borders = sprite.borders();
  if (borders == Box()) return DrawRegion(sprite, kWhole, box, matrix, color);

  // Borders that do not fit shrink on both axes alike, so that round corners stay round.
  const Vec2 both = borders.min + borders.max;
  float fit = borderScale;
  if (both.x > 0) fit = std::min(fit, box.size().x / both.x);
  if (both.y > 0) fit = std::min(fit, box.size().y / both.y);
  const std::array at{box.min, box.min + borders.min * fit, box.max - borders.max * fit, box.max};
  const std::array uv{kWhole.min, Ratio(borders.min, sprite.size()), kWhole.max - Ratio(borders.max, sprite.size()),
                      kWhole.max};
  const float squaredScale = SquaredScale(matrix, {fit, fit});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      const Box region{{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}};
      if (cell.size().x > 0 && cell.size().y > 0) Quad(*sprite.data(), squaredScale, region, cell, matrix, color);
    }
  }
}

void Painter::DrawTriangles(Sprite sprite, Vec2 drawnSize, std::span<const Vertex> vertices, const Affine& matrix) {
  const float squaredScale = sprite ? SquaredScale(matrix, Ratio(drawnSize, sprite.size())) : 1;
  const auto corner = [&](const Vertex& vertex) {
    return DrawList::Corner{matrix * vertex.position, vertex.uv, Packed(vertex.color)};
  };
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    const DrawList::Corner last = corner(vertices[2]);
    list.quads.emplace_back(corner(vertices[0]), corner(vertices[1]), last, last);
    Count(DataOf(sprite), squaredScale);
  }
}

void Painter::DrawLine(std::span<const Vec2> points, float width, const Affine& matrix, Color color, Sprite nib) {
  if (points.empty() || width <= 0 || color.a <= 0) return;
  const SpriteData& sprite = nib ? *nib.data() : DiscSprite();
  const float margin = nib ? 0 : 1 / scale;
  const float radius = width / 2 * std::sqrt(SquaredScale(matrix)) + margin;
  const float spriteScale = 2 * radius / sprite.bounds.size().y;
  const Pixel pixel = Packed(color);

  // The line is a strip of cross-sections, each showing one column of the nib.
  DrawList::Corner left{}, right{};
  const auto section = [&](Vec2 centre, Vec2 side, float column, bool joined) {
    const DrawList::Corner nextLeft{centre + side * radius, {column, 1}, pixel};
    const DrawList::Corner nextRight{centre - side * radius, {column, 0}, pixel};
    if (joined) {
      list.quads.emplace_back(left, right, nextRight, nextLeft);
      Count(sprite, spriteScale * spriteScale);
    }
    left = nextLeft;
    right = nextRight;
  };

  Vec2 at = matrix * points.front(), heading;
  const auto turn = [&](Vec2 onward) {
    if (heading == Vec2()) {
      heading = onward;
      section(at - heading * radius, LeftOf(heading), 0, false);
    }
    section(at, Mitre(heading, onward), 0.5f, true);
    heading = onward;
  };
  for (const Vec2 point : points.subspan(1)) {
    const Vec2 next = matrix * point, onward = (next - at).Normalized();
    if (onward == Vec2()) continue;
    turn(onward);
    at = next;
  }
  turn(heading == Vec2() ? Vec2{1, 0} : heading);
  section(at + heading * radius, LeftOf(heading), 1, true);
}

void Painter::SetBlend(Blend value) { blend = value; }

void Painter::PushClip(const Box& box) {
  visible = visible.Intersection(box);
  list.clips.push_back({visible, clip});
  clip = static_cast<int>(list.clips.size()) - 1;
}

void Painter::PopClip() {
  clip = list.clips[clip].outer;
  visible = list.clips[clip].box;
}

}  // namespace engine
