/*
 * Draws an object's rectangle as a sprite or a plain colour, whole or filled in part, and tells
 * its size and whether touches stop at it. The fill and the crop that covers are boxes in
 * fractions of the unit square, which Within turns into real ones only for the painter. Partial
 * round fills go as a fan of triangles, bordered sprites as nine slices, the rest as one region.
 */
#include "platform/ui/image.h"

#include "platform/draw/painter.h"

namespace engine {
namespace {

const bool kRegistered = Register<Image>();

constexpr Box kWhole{{0, 0}, {1, 1}};

bool IsSliced(Sprite sprite) { return sprite && sprite.borders() != Box{}; }

/// The part of a box that fractions of it name.
Box Within(const Box& box, const Box& fractions) {
  return {box.min + box.size() * fractions.min, box.min + box.size() * fractions.max};
}

/// For the straight fills.
Box FilledFractions(Image::Fill fill, float amount) {
  Box part = kWhole;
  if (fill == Image::Fill::kRight) part.max.x = amount;
  if (fill == Image::Fill::kLeft) part.min.x = 1 - amount;
  if (fill == Image::Fill::kUp) part.max.y = amount;
  if (fill == Image::Fill::kDown) part.min.y = 1 - amount;
  return part;
}

/// Where a ray from the middle of the unit square leaves it, that many turns clockwise from the top.
Vec2 OnRim(float turns) {
  const Vec2 ray{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
  // Dividing by twice the larger side brings that side to exactly a half. An eighth of a turn
  // gives (0.71, 0.71) / 1.41 = (0.5, 0.5), which lands on the corner (1, 1).
  return kWhole.centre() + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

/// A fan in eighths of a turn, so that the corners lie on its edges.
std::vector<Painter::Vertex> Sector(const Box& box, float turns, float way, Color color) {
  constexpr float kEighth = 0.125f;
  std::vector<Painter::Vertex> vertices;
  for (float done = 0; done < turns; done += kEighth)
    for (const Vec2 uv : {kWhole.centre(), OnRim(done * way), OnRim(std::min(done + kEighth, turns) * way)})
      vertices.push_back({box.min + box.size() * uv, uv, color});
  return vertices;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object().SetSize(sprite.size());
}

// Goes by `sprite` alone, so a control that swaps in an override does not change whether touches
// stop.
bool Image::Blocks() const { return blocksInput.value_or(!sprite || IsSliced(sprite)); }

void Image::Draw(Painter& painter, const Affine& matrix, Color tint) {
  const Sprite shown = Shown();
  const Color shade = color * tint;
  const float amount = Clamp01(fillAmount);
  Box box = LocalBounds();
  // A box without area must not get past this, since the cover crop divides by the larger of the
  // box's ratios.
  if (shade.a <= 0 || amount <= 0 || box.size().x <= 0 || box.size().y <= 0) return;
  if (!(matrix * box).Overlaps(painter.visibleBox())) return;
  if (additive) painter.SetBlend(Blend::kAdd);

  Box region = kWhole;
  if (shown && (keepAspect || cover)) {
    const Vec2 ratio{box.size().x / shown.size().x, box.size().y / shown.size().y};
    if (cover) {
      // A 100 by 100 sprite over a 200 by 100 box has the ratios (2, 1), so the region is (1,
      // 0.5): the full width and the middle half of the height.
      region = Box::Around(kWhole.centre(), ratio / std::max(ratio.x, ratio.y));
    } else {
      box = Box::Around(box.centre(), shown.size() * std::min(ratio.x, ratio.y));
    }
  }

  const Box part = FilledFractions(fill, amount);
  if (amount < 1 && (fill == Fill::kClockwise || fill == Fill::kAnticlockwise)) {
    painter.DrawTriangles(shown, box.size(), Sector(box, amount, fill == Fill::kClockwise ? 1 : -1, shade), matrix);
  } else if (IsSliced(shown) && !cover) {
    painter.DrawSliced(shown, Within(box, part), borderScale, matrix, shade);
  } else {
    // Both boxes are cut by the same fractions, so a half fill shows half of the picture at its
    // usual scale, not all of it squeezed.
    painter.DrawRegion(shown, Within(region, part), Within(box, part), matrix, shade);
  }
}

Box Image::LocalBounds() const {
  return object().rect() || !sprite ? object().LocalBox() : Box::Around({}, sprite.size());
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("fill", fill)("fillAmount", fillAmount)("borderScale", borderScale);
  fields("keepAspect", keepAspect)("cover", cover)("additive", additive)("blocksInput", blocksInput);
}

}  // namespace engine
