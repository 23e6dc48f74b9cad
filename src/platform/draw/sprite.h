#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// In the world, a picture's units are this many to one world unit; in the UI they are canvas units.
inline constexpr float kPictureUnitsPerWorldUnit = 72;

struct Bitmap;
struct SpriteData;

/// A picture, rasterised when first drawn. A cheap handle; empty by default.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(SpriteData* data) : picture(data) {}
  /// "art/logo" (an .svg or .png), or "art/icons#coin" (a symbol of a sheet), followed by any number of "@palette".
  /// Throws ContentError when there is no such picture.
  static Sprite Load(std::string_view path);
  /// Empty when there is no such picture.
  static Sprite Find(std::string_view path);
  /// Pixels as a sprite, one to the unit, that stays for the whole run. `pivot` is a fraction from the bottom left.
  static Sprite FromBitmap(Bitmap bitmap, Vec2 pivot = {0.5f, 0.5f});
  /// A PNG or JPEG file outside the content, read once. Empty when it is missing or no picture.
  static Sprite FindFile(const std::string& file);
  /// The paths of the pictures in one file of the content, given without its extension: itself and its symbols.
  static std::vector<std::string> PathsIn(std::string_view file);

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& path() const;
  /// In the picture's units, about its pivot, y up.
  Box bounds() const;
  Vec2 size() const { return bounds().size(); }
  /// The nine-slice borders: left and bottom in `min`, right and top in `max`.
  Box borders() const;
  /// Its pixels at `scale` to the unit.
  Bitmap ToBitmap(float scale = 1) const;
  /// The same shape in plain white, made once: drawn in any colour, it is a halo or a glow of this sprite.
  Sprite Silhouette() const;
  SpriteData* data() const { return picture; }

 private:
  SpriteData* picture = nullptr;
};

}  // namespace engine
