#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

/// In the world, a picture's units are this many to one world unit; in the UI they are canvas units.
inline constexpr float kPictureUnitsPerWorldUnit = 72;

struct SpriteData;

/// A picture, rasterised when first drawn. A cheap handle; empty by default.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(SpriteData* data) : picture(data) {}
  /// "art/logo" (an .svg or .png), or "art/icons#coin" (a symbol of a sheet), optionally followed by "@palette".
  /// Throws ContentError when there is no such picture.
  static Sprite Load(std::string_view path);
  /// Empty when there is no such picture.
  static Sprite Find(std::string_view path);

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& path() const;
  /// In the picture's units, about its pivot, y up.
  Box bounds() const;
  Vec2 size() const { return bounds().size(); }
  /// The nine-slice borders: left and bottom in `min`, right and top in `max`.
  Box borders() const;
  SpriteData* data() const { return picture; }

 private:
  SpriteData* picture = nullptr;
};

}  // namespace engine
