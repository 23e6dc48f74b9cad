#pragma once

#include <SDL.h>

#include <memory>

#include "platform/draw/bitmap.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap ToBitmap(SDL_Surface& surface);
/// A surface over the bitmap's own pixels, valid as long as they are.
Surface ViewOf(const Bitmap& bitmap);

}  // namespace engine
