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

  virtual Bitmap Rasterize(int pixel_width, int pixel_height) const = 0;

  const float width;
  const float height;
  const float finest;
  /// Never reused, unlike an address.
  const std::uint32_t id = ++last_id_;

 private:
  static inline std::uint32_t last_id_ = 0;
};

/// A picture that is pixels already, one to the unit.
class BitmapPicture : public Picture {
 public:
  explicit BitmapPicture(Bitmap bitmap)
      : Picture(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height), 1), bitmap_(std::move(bitmap)) {}

  Bitmap Rasterize(int pixel_width, int pixel_height) const override {
    return Resized(bitmap_, pixel_width, pixel_height);
  }

 private:
  Bitmap bitmap_;
};

}  // namespace engine
