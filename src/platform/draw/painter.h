#pragma once

#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/sprite.h"

namespace engine {

struct DrawList;

enum class Blend { kNormal, kAdd };

/// Collects one frame's triangles in a draw list. Every matrix maps into canvas units: 720 high, origin bottom left.
class Painter {
 public:
  /// A corner of a triangle; `uv` is a fraction of the sprite from its bottom left.
  struct Vertex {
    Vec2 position, uv;
    Color color;
  };

  /// Empties `list`, keeping its memory, and draws into it.
  Painter(DrawList& list, Vec2 screenSize, float pixelScale);

  /// The whole sprite, its `bounds()` mapped by `matrix`.
  void Draw(Sprite sprite, const Affine& matrix, Color color);
  /// The fraction `region` of the sprite stretched over `box`. An empty sprite is plain white.
  void DrawRegion(Sprite sprite, const Box& region, const Box& box, const Affine& matrix, Color color);
  /// The sprite over `box` with its borders kept at `borderScale` times their size.
  void DrawSliced(Sprite sprite, const Box& box, float borderScale, const Affine& matrix, Color color);
  /// Three vertices a triangle. `drawnSize`, the local size of the whole sprite, sets how finely it is rasterised.
  void DrawTriangles(Sprite sprite, Vec2 drawnSize, std::span<const Vertex> vertices, const Affine& matrix);
  /// A smooth line through the points, with round ends. With a `nib`, the line is that sprite's middle column drawn
  /// along it, and the ends are its halves: a soft dot gives a glow.
  void DrawLine(std::span<const Vec2> points, float width, const Affine& matrix, Color color, Sprite nib = {});

  /// Holds until it is set again; every Graphic starts with kNormal.
  void SetBlend(Blend blend);
  /// Narrows drawing to a box until the matching PopClip.
  void PushClip(const Box& box);
  void PopClip();
  /// The clip or the screen: what lies outside need not be drawn.
  const Box& visibleBox() const { return visible; }
  /// Screen pixels to a canvas unit.
  float pixelScale() const { return scale; }

 private:
  /// `squaredScale`: the square of how many canvas units one unit of the sprite covers.
  void Quad(const SpriteData& sprite, float squaredScale, const Box& region, const Box& box, const Affine& matrix,
            Color color);
  void Count(const SpriteData& sprite, float squaredScale);

  DrawList& list;
  /// The colour of the last quad, and its pixel; none is drawn clear.
  Color packedColor{0, 0, 0, 0};
  Pixel packedPixel{0, 0, 0, 0};
  Box visible;
  float scale;
  Blend blend = Blend::kNormal;
  int clip = 0;
};

}  // namespace engine
