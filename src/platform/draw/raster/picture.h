#pragma once

#include <cstdint>
#include <limits>

#include "platform/draw/bitmap.h"

namespace engine {

/// Something that can be turned into pixels at any size: a drawing, a letter, a decoded image.
class Picture {
 public:
  static constexpr float kEndlessDetail = std::numeric_limits<float>::infinity();

  /// `finest` is the number of pixels per unit beyond which there is nothing more to see.
  Picture(float width, float height, float finest = kEndlessDetail) : width(width), height(height), finest(finest) {}
  virtual ~Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  virtual Bitmap Rasterize(int pixelWidth, int pixelHeight) const = 0;

  const float width;
  const float height;
  const float finest;
  /// Never reused, unlike an address.
  const std::uint32_t id = ++lastId;

 private:
  static inline std::uint32_t lastId = 0;
};

/// A picture that is pixels already, one to the unit.
class BitmapPicture : public Picture {
 public:
  explicit BitmapPicture(Bitmap bitmap)
      : Picture(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height), 1), source(std::move(bitmap)) {}

  Bitmap Rasterize(int pixelWidth, int pixelHeight) const override { return Resized(source, pixelWidth, pixelHeight); }

 private:
  Bitmap source;
};

}  // namespace engine
