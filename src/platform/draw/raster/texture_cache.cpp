#include "platform/draw/raster/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// The atlas doubles in width, and then in height, for windows beyond these scales.
constexpr int kAtlasSide = 2048;
constexpr float kWideAtlasAbove = 1.125f, kTallAtlasAbove = 1.5f;
constexpr int kLargestSide = 8192;
constexpr int kLargestAtlasSide = 1024;
constexpr int kLargestAtlasPixels = 448 * 448;
constexpr float kLargestPixels = 5e6f;
/// What own textures may take, unless a single frame shows more.
constexpr std::size_t kOwnPixelBudget = 10'000'000;
constexpr int kIdleFrames = 600;
/// When the atlas fills again this soon, starting afresh does not help, and the rest gets own textures.
constexpr int kAtlasRestFrames = 120;

constexpr int kLevelsPerOctave = 2;
constexpr int kCoarsestLevel = -8;
/// A picture may be magnified by this part of a level, so that a pressed button does not call for the next one.
constexpr float kLevelTolerance = 0.3f;
/// Up to this size on screen a picture is rasterised a level finer, which keeps it sharp between pixels and turned.
constexpr float kOversampledPixels = 200 * 200;
/// A larger picture makes do with a finer raster that it already has.
constexpr int kReusedFinerLevels = 2;
/// The window's scale is rounded up to these parts, so that dragging its edge rasterises only now and then.
constexpr float kScaleSteps = 8;
constexpr int kBorder = 1;

std::uint64_t KeyOf(const Picture& picture, int level) {
  return std::uint64_t{picture.id} << 32 | static_cast<std::uint32_t>(level);
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
}

/// Repeats the outermost pixels, so that filtering neither reaches a neighbour nor opens seams between tiles.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
  for (int y = 0; y < result.height; ++y) {
    const int row = std::clamp(y - kBorder, 0, bitmap.height - 1);
    for (int x = 0; x < result.width; ++x)
      result.At(x, y) = bitmap.At(std::clamp(x - kBorder, 0, bitmap.width - 1), row);
  }
  return result;
}

void Upload(SDL_Texture* texture, const Bitmap& bitmap, int x, int y) {
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::function<void()> flush)
    : renderer(renderer), flush(std::move(flush)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  largestSide = limit > 0 ? std::min(limit, kLargestSide) : kLargestSide;
}

void TextureCache::BeginFrame(float canvasScale) {
  ++frame;
  const float base = std::ceil(canvasScale * kScaleSteps - 0.01f) / kScaleSteps;
  if (base != baseDensity) {
    baseDensity = base;
    entries.clear();
    const auto side = [&](float above) { return std::min(base > above ? 2 * kAtlasSide : kAtlasSide, largestSide); };
    packer = ShelfPacker(side(kWideAtlasAbove), side(kTallAtlasAbove));
    atlas.reset();
    atlas = CreateTexture(packer.width(), packer.height());
  }
  if (frame % kIdleFrames == 0) {
    std::erase_if(entries,
                  [this](auto& item) { return item.second.own && item.second.lastFrame < frame - kIdleFrames; });
  }
}

const TextureCache::Placement& TextureCache::Find(const Picture& picture, float density) {
  const int level = LevelFor(picture, density);
  Entry* entry = Existing(picture, level);
  if (!entry) {
    Entry fresh = Rasterize(picture, level);
    entry = &entries.emplace(KeyOf(picture, level), std::move(fresh)).first->second;
  }
  entry->lastFrame = frame;
  return entry->placement;
}

int TextureCache::LevelFor(const Picture& picture, float density) const {
  const float area = picture.width * picture.height;
  const float finest = std::min(picture.finest, std::sqrt(kLargestPixels / area));
  const bool capped = density >= finest;
  const float exact = kLevelsPerOctave * std::log2((capped ? finest : density) / baseDensity);
  if (!(exact > kCoarsestLevel)) return kCoarsestLevel;
  const bool oversampled = area * density * density <= kOversampledPixels;
  return static_cast<int>(std::ceil(exact - (capped ? 0 : kLevelTolerance))) + (oversampled && !capped);
}

TextureCache::Entry* TextureCache::Existing(const Picture& picture, int level) {
  for (int finer = 0; finer <= kReusedFinerLevels; ++finer) {
    const auto found = entries.find(KeyOf(picture, level + finer));
    if (found != entries.end() && (finer == 0 || found->second.own)) return &found->second;
  }
  return nullptr;
}

TextureCache::Entry TextureCache::Rasterize(const Picture& picture, int level) {
  const float density = std::min({baseDensity * std::exp2(static_cast<float>(level) / kLevelsPerOctave), picture.finest,
                                  std::sqrt(kLargestPixels / (picture.width * picture.height)),
                                  largestSide / std::max(picture.width, picture.height)});
  const auto pixels = [density](float units) { return std::max(1, static_cast<int>(std::lround(units * density))); };
  Bitmap bitmap = picture.Rasterize(pixels(picture.width), pixels(picture.height));
  if (isPremultiplied) Premultiply(bitmap);
  ++rasterizedCount;

  const int width = bitmap.width, height = bitmap.height;
  if (const auto spot = PlaceInAtlas(width + 2 * kBorder, height + 2 * kBorder)) {
    Upload(atlas.get(), WithBorder(bitmap), spot->x, spot->y);
    const float u = 1.f / packer.width(), v = 1.f / packer.height();
    return {{atlas.get(), (spot->x + kBorder) * u, (spot->y + kBorder) * v, width * u, height * v, packer.width(),
             packer.height()}};
  }
  DropOwnTextures(bitmap.pixels.size());
  Texture own = CreateTexture(width, height);
  Upload(own.get(), bitmap, 0, 0);
  return {{own.get(), 0, 0, 1, 1, width, height}, std::move(own), bitmap.pixels.size()};
}

std::optional<ShelfPacker::Spot> TextureCache::PlaceInAtlas(int width, int height) {
  if (std::max(width, height) > kLargestAtlasSide || width * height > kLargestAtlasPixels) return std::nullopt;
  const auto spot = packer.Place(width, height);
  if (spot || frame < atlasKeptUntil) return spot;
  flush();
  std::erase_if(entries, [](const auto& item) { return !item.second.own; });
  packer.Clear();
  atlasKeptUntil = frame + kAtlasRestFrames;
  return packer.Place(width, height);
}

// Textures of this frame and the last one stay: they are on screen.
void TextureCache::DropUnused() { DropOwnTextures(kOwnPixelBudget); }

void TextureCache::DropOwnTextures(std::size_t roomForPixels) {
  for (;;) {
    std::size_t total = roomForPixels;
    auto oldest = entries.end();
    for (auto item = entries.begin(); item != entries.end(); ++item) {
      total += item->second.ownPixels;
      const bool droppable = item->second.own && item->second.lastFrame < frame - 1;
      if (droppable && (oldest == entries.end() || item->second.lastFrame < oldest->second.lastFrame)) oldest = item;
    }
    if (total <= kOwnPixelBudget || oldest == entries.end()) return;
    entries.erase(oldest);
  }
}

TextureCache::Texture TextureCache::CreateTexture(int width, int height) {
  Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
  const SDL_BlendMode over =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  isPremultiplied = SDL_SetTextureBlendMode(texture.get(), over) == 0;
  if (!isPremultiplied) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine
