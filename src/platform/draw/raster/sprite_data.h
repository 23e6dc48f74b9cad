#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/draw/raster/picture.h"

namespace engine {

/// What a Sprite is a handle to. It lives for the whole run.
struct SpriteData {
  Box bounds;
  Box borders;
  std::unique_ptr<Picture> picture;
  std::string path;
};

/// What an empty sprite draws as.
SpriteData& WhiteSprite();
/// A white disc with a smooth edge about one screen pixel inside its bounds, however large it is drawn.
SpriteData& DiscSprite();

}  // namespace engine
