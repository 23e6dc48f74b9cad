#include "platform/draw/raster/renderer.h"

#include <utility>

namespace engine {
namespace {

constexpr int kCorners = 4;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// With premultiplied colours, adding is blending with an alpha of zero, so it needs no call of its own.
SDL_Color Premultiplied(Pixel color, bool additive) {
  const auto scaled = [&](Uint8 channel) { return static_cast<Uint8>(channel * color.a / 255); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), additive ? Uint8{0} : color.a};
}

}  // namespace

Renderer::Renderer(SDL_Renderer& device) : device(device), textures(device, [this] { Flush(); }) {}

int Renderer::Submit(const DrawList& list, const SDL_Rect& area) {
  scale = list.pixelScale;
  height = static_cast<float>(area.h);
  calls = 0;
  textures.BeginFrame(scale);

  const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); };
  SDL_RenderSetViewport(&device, &area);
  SDL_SetRenderDrawColor(&device, byte(list.background.r), byte(list.background.g), byte(list.background.b), 255);
  SDL_RenderClear(&device);

  std::span<const DrawList::Quad> rest = list.quads;
  int clip = 0;
  for (const DrawList::Run& run : list.runs) {
    const auto quads = rest.first(run.quads);
    rest = rest.subspan(run.quads);
    const Box& box = list.clips[run.clip].box;
    if (box.size().x * scale < 1 || box.size().y * scale < 1) continue;
    if (std::exchange(clip, run.clip) != run.clip) SetClip(box);
    Append(quads, textures.Find(*run.picture, std::sqrt(run.squaredScale) * scale), run.additive);
  }
  Flush();
  SDL_RenderSetClipRect(&device, nullptr);
  return calls;
}

void Renderer::SetClip(const Box& box) {
  Flush();
  const SDL_FPoint low = ToPixels(box.min), high = ToPixels(box.max);
  const int left = RoundToInt(low.x), top = RoundToInt(high.y);
  const SDL_Rect pixels{left, top, RoundToInt(high.x) - left, RoundToInt(low.y) - top};
  SDL_RenderSetClipRect(&device, &pixels);
}

void Renderer::Append(std::span<const DrawList::Quad> quads, const TextureCache::Placement& placement, bool additive) {
  if (placement.texture != texture) Flush();
  texture = placement.texture;
  for (const DrawList::Quad& quad : quads) {
    for (const auto& [position, uv, color] : quad.corners) {
      vertices.push_back(
          {ToPixels(position),
           textures.premultiplied() ? Premultiplied(color, additive) : SDL_Color{color.r, color.g, color.b, color.a},
           {Clamp01(placement.left + uv.x * placement.width), Clamp01(placement.top + (1 - uv.y) * placement.height)}});
    }
  }
}

void Renderer::Flush() {
  if (vertices.empty()) return;
  const std::size_t perQuad = std::size(kQuadIndices), quads = vertices.size() / kCorners;
  for (std::size_t quad = indices.size() / perQuad; quad < quads; ++quad)
    for (const int index : kQuadIndices) indices.push_back(static_cast<int>(quad) * kCorners + index);
  SDL_RenderGeometry(&device, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(quads * perQuad));
  vertices.clear();
  ++calls;
}

}  // namespace engine
