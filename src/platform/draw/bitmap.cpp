/*
 * Turns encoded images into bitmaps and back, and scales bitmaps. Decoding goes through an SDL
 * surface and ends in ToBitmap, which copies the pixels out. Encoding lays a surface over the
 * bitmap's own memory and gathers the PNG's bytes in a string. Resizing needs no SDL and averages
 * blocks of pixels.
 */
#include "platform/draw/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/draw/raster/surface.h"

namespace engine {
namespace {

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  // data1 holds the address of the string that EncodePng fills.
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

/// The mean of a block, weighted by alpha so that the colour of clear pixels does not leak in.
Pixel MeanOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
  std::uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      // A red of 200 at alpha 255 beside a clear pixel gives 200 * 255 / 255 = 200, while the
      // alpha becomes 255 / 2 = 127.
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      a += pixel.a;
    }
  }
  if (a == 0) return {};
  const auto byte = [](std::uint64_t value) { return static_cast<std::uint8_t>(value); };
  return {byte(r / a), byte(g / a), byte(b / a), byte(a / ((right - left) * (bottom - top)))};
}

}  // namespace

Bitmap ToBitmap(SDL_Surface& surface) {
  Surface converted;
  SDL_Surface* source = &surface;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw std::runtime_error(SDL_GetError());
    source = converted.get();
  }
  Bitmap bitmap(source->w, source->h);
  const auto* rows = static_cast<const Pixel*>(source->pixels);
  for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
    // Rows of a surface may be padded, so the source steps by its pitch and not by the width.
    std::copy_n(rows + y * (source->pitch / sizeof(Pixel)), bitmap.width, &bitmap.At(0, y));
  }
  return bitmap;
}

Surface ViewOf(const Bitmap& bitmap) {
  constexpr int kBytes = sizeof(Pixel);
  // The surface borrows the pixels, so the bitmap must outlive it and keep its vector as it is.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, kBytes * 8, bitmap.width * kBytes,
                                                    SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  Surface surface;
  if (IMG_isPNG(stream)) {
    surface.reset(IMG_LoadPNG_RW(stream));
  } else if (IMG_isJPG(stream)) {
    surface.reset(IMG_LoadJPG_RW(stream));
  }
  SDL_RWclose(stream);
  if (!surface) return std::nullopt;
  return ToBitmap(*surface);
}

std::string EncodePng(const Bitmap& bitmap) {
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  const Surface view = ViewOf(bitmap);
  // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
  // function.
  if (!view || IMG_SavePNG_RW(view.get(), &stream, 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  return bytes;
}

Bitmap Resized(const Bitmap& bitmap, int width, int height) {
  if (width == bitmap.width && height == bitmap.height) return bitmap;
  Bitmap result(width, height);
  if (bitmap.pixels.empty()) return result;
  for (int y = 0; y < height; ++y) {
    const int top = y * bitmap.height / height;
    // At least one row is taken, or enlarging would average nothing: from 2 rows to 4, row 0 would
    // end at 1 * 2 / 4 = 0. From 4 rows to 2, row 1 covers rows 2 and 3.
    const int bottom = std::max(top + 1, (y + 1) * bitmap.height / height);
    for (int x = 0; x < width; ++x) {
      const int left = x * bitmap.width / width;
      result.At(x, y) = MeanOf(bitmap, left, top, std::max(left + 1, (x + 1) * bitmap.width / width), bottom);
    }
  }
  return result;
}

}  // namespace engine
