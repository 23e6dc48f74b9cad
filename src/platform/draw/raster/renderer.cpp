#include "platform/draw/raster/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kCorners = 4;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// SDL's software renderer finds a texel by multiplying texture coordinates, in texels, by twice a triangle's area, in
/// 32-bit integers of half pixels. Beyond that range it reads outside the texture, so a quad that is large on screen
/// and shows a part far into a large texture goes as several smaller ones, with room to spare.
constexpr double kLargestTexelArea = double{1 << 30} / 4;

/// How many pieces along each side the quad is cut into.
int PiecesPerSide(const SDL_Vertex (&corners)[kCorners], const TextureCache::Placement& placement) {
  const auto doubledArea = [&](int a, int b, int c) {
    const SDL_FPoint p = corners[a].position, q = corners[b].position, r = corners[c].position;
    return std::abs(double{q.x - p.x} * (r.y - p.y) - double{q.y - p.y} * (r.x - p.x));
  };
  float reach = 0;
  for (const SDL_Vertex& corner : corners) {
    reach =
        std::max({reach, corner.tex_coord.x * placement.textureWidth, corner.tex_coord.y * placement.textureHeight});
  }
  const double load = std::max(doubledArea(0, 1, 2), doubledArea(0, 2, 3)) * (reach + 1);
  if (!(load > kLargestTexelArea)) return 1;
  return static_cast<int>(std::ceil(std::sqrt(load / kLargestTexelArea)));
}

/// SDL's software renderer draws two triangles that make an upright rectangle on screen as a copy of the texture's
/// rectangle between their corners. For a picture turned about a quarter, whose texture runs across the screen's axes,
/// that copy is its mirror image; such quads go as two triangles that share no corner, which it draws as triangles.
bool CrossesScreenAxes(const SDL_Vertex (&corners)[kCorners], const TextureCache::Placement& placement) {
  const SDL_Vertex &from = corners[0], &to = corners[1];
  const float across = std::abs(to.position.x - from.position.x), down = std::abs(to.position.y - from.position.y);
  const float u = std::abs(to.tex_coord.x - from.tex_coord.x) * placement.textureWidth;
  const float v = std::abs(to.tex_coord.y - from.tex_coord.y) * placement.textureHeight;
  return (across > down) != (u > v);
}

void AddQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const SDL_Vertex (&corners)[kCorners],
             bool apart) {
  const int first = static_cast<int>(vertices.size());
  if (apart) {
    for (const int corner : kQuadIndices) {
      indices.push_back(static_cast<int>(vertices.size()));
      vertices.push_back(corners[corner]);
    }
    return;
  }
  vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
  for (const int corner : kQuadIndices) indices.push_back(first + corner);
}

/// The point at `along` the sides 0-1 and 3-2, and `across` from the first to the second; for a parallelogram or a
/// triangle (whose last corner repeats) the texture still follows the position exactly.
SDL_Vertex Between(const SDL_Vertex (&corners)[kCorners], float along, float across) {
  const float weights[kCorners] = {(1 - along) * (1 - across), along * (1 - across), along * across,
                                   (1 - along) * across};
  SDL_Vertex result{};
  float color[4] = {};
  for (int i = 0; i < kCorners; ++i) {
    const SDL_Vertex& corner = corners[i];
    result.position.x += weights[i] * corner.position.x;
    result.position.y += weights[i] * corner.position.y;
    result.tex_coord.x += weights[i] * corner.tex_coord.x;
    result.tex_coord.y += weights[i] * corner.tex_coord.y;
    color[0] += weights[i] * corner.color.r;
    color[1] += weights[i] * corner.color.g;
    color[2] += weights[i] * corner.color.b;
    color[3] += weights[i] * corner.color.a;
  }
  const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(std::lround(channel), 0L, 255L)); };
  result.color = {byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3])};
  return result;
}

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
  // Without premultiplied colours, adding needs a blend mode, and so a call, of its own.
  const bool blendChanges = !textures.premultiplied() && additive != adding;
  if (placement.texture != texture || blendChanges) Flush();
  texture = placement.texture;
  adding = additive;
  for (const DrawList::Quad& quad : quads) {
    SDL_Vertex corners[kCorners];
    for (int i = 0; i < kCorners; ++i) corners[i] = VertexOf(quad.corners[i], placement, additive);
    const bool apart = CrossesScreenAxes(corners, placement);
    const int pieces = PiecesPerSide(corners, placement);
    if (pieces == 1) {
      AddQuad(vertices, indices, corners, apart);
      continue;
    }
    for (int row = 0; row < pieces; ++row) {
      const float top = static_cast<float>(row) / pieces, bottom = static_cast<float>(row + 1) / pieces;
      for (int column = 0; column < pieces; ++column) {
        const float left = static_cast<float>(column) / pieces, right = static_cast<float>(column + 1) / pieces;
        const SDL_Vertex piece[kCorners] = {Between(corners, left, top), Between(corners, right, top),
                                            Between(corners, right, bottom), Between(corners, left, bottom)};
        AddQuad(vertices, indices, piece, apart);
      }
    }
  }
}

SDL_Vertex Renderer::VertexOf(const DrawList::Corner& corner, const TextureCache::Placement& placement,
                              bool additive) const {
  const auto& [position, uv, color] = corner;
  return {ToPixels(position),
          textures.premultiplied() ? Premultiplied(color, additive) : SDL_Color{color.r, color.g, color.b, color.a},
          {Clamp01(placement.left + uv.x * placement.width), Clamp01(placement.top + (1 - uv.y) * placement.height)}};
}

void Renderer::Flush() {
  if (vertices.empty()) return;
  if (!textures.premultiplied() && texture)
    SDL_SetTextureBlendMode(texture, adding ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(&device, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  vertices.clear();
  indices.clear();
  ++calls;
}

}  // namespace engine
