/*
 * Makes the two built-in sprites, a single white pixel and a disc computed at whatever size is
 * asked for. Each is created on the first call and shared by all callers through a reference.
 */
#include "platform/draw/raster/sprite_data.h"

namespace engine {
namespace {

constexpr Pixel kWhitePixel{255, 255, 255, 255};

class DiscPicture : public Picture {
 public:
  static constexpr float kSize = 32;

  DiscPicture() : Picture(kSize, kSize) {}

  Bitmap Rasterize(int pixelWidth, int pixelHeight) const override {
    constexpr float kMargin = 1.6f;  // a screen pixel, since small pictures are rasterised finer than they are shown
    Bitmap bitmap(pixelWidth, pixelHeight, kWhitePixel);
    const Vec2 centre{pixelWidth / 2.f, pixelHeight / 2.f};
    for (int y = 0; y < pixelHeight; ++y) {
      for (int x = 0; x < pixelWidth; ++x) {
        // Zero on a circle kMargin inside the bitmap's edge. Alpha fades across 1.6 pixels around
        // it: at 64 pixels wide, opaque up to radius 29.6 and clear from 31.2.
        const float inside = centre.x - kMargin - Distance(Vec2{x + 0.5f, y + 0.5f}, centre);
        bitmap.At(x, y).a = static_cast<std::uint8_t>(255 * Clamp01(inside / kMargin + 0.5f));
      }
    }
    return bitmap;
  }
};

}  // namespace

SpriteData& WhiteSprite() {
  static SpriteData white{{}, {}, std::make_unique<BitmapPicture>(Bitmap(1, 1, kWhitePixel))};
  return white;
}

SpriteData& DiscSprite() {
  static SpriteData disc{
      Box::Around({}, {DiscPicture::kSize, DiscPicture::kSize}), {}, std::make_unique<DiscPicture>()};
  return disc;
}

}  // namespace engine
