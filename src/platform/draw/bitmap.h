#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left, with straight alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Decodes the bytes of a PNG or JPEG file; none for anything else.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);
/// The same picture at another size; each pixel is the mean of those it covers.
Bitmap Resized(const Bitmap& bitmap, int width, int height);

}  // namespace engine
