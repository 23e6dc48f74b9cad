#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/draw/raster/picture.h"
#include "platform/draw/raster/shelf_packer.h"

namespace engine {

/// Keeps pictures on the graphics device, rasterised when first needed and about as finely as they are shown.
///
/// Resolutions come in steps of half an octave, so a picture that grows or shrinks is rasterised only a few times.
/// Small pictures share one atlas, which starts afresh when it is full; large ones get textures of their own, which
/// are dropped when they have not been drawn for a while or take too much memory.
class TextureCache {
 public:
  /// Where a picture's pixels are, in texture coordinates.
  struct Placement {
    SDL_Texture* texture = nullptr;
    float left = 0, top = 0, width = 0, height = 0;
    /// The texture's size in pixels.
    int textureWidth = 0, textureHeight = 0;
  };

  /// `flush` must draw whatever still refers to earlier placements.
  TextureCache(SDL_Renderer& renderer, std::function<void()> flush);

  /// `canvasScale` is the number of pixels per canvas unit.
  void BeginFrame(float canvasScale);
  /// `density` is the number of screen pixels that one unit of the picture covers.
  const Placement& Find(const Picture& picture, float density);

  /// Drops every texture of its own that the last frames did not draw.
  void DropUnused();

  /// Whether colours are multiplied by alpha. Only the software renderer cannot blend those.
  bool premultiplied() const { return isPremultiplied; }
  int rasterized() const { return rasterizedCount; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  struct Entry {
    Placement placement;
    Texture own;
    std::size_t ownPixels = 0;
    std::int64_t lastFrame = 0;
  };

  int LevelFor(const Picture& picture, float density) const;
  Entry* Existing(const Picture& picture, int level);
  Entry Rasterize(const Picture& picture, int level);
  std::optional<ShelfPacker::Spot> PlaceInAtlas(int width, int height);
  Texture CreateTexture(int width, int height);
  void DropOwnTextures(std::size_t roomForPixels);

  SDL_Renderer& renderer;
  std::function<void()> flush;
  int largestSide = 0;
  bool isPremultiplied = true;
  float baseDensity = 0;
  Texture atlas;
  ShelfPacker packer{0, 0};
  std::unordered_map<std::uint64_t, Entry> entries;
  std::int64_t frame = 0;
  std::int64_t atlasKeptUntil = 0;
  int rasterizedCount = 0;
};

}  // namespace engine
