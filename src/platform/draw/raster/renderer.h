#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/raster/texture_cache.h"

namespace engine {

/// Hands draw lists to the graphics device in as few calls as their textures and clips allow.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& device);

  /// Draws the list into `area` of the window, in pixels, and returns the number of draw calls that took.
  int Submit(const DrawList& list, const SDL_Rect& area);
  void DropUnusedTextures() { textures.DropUnused(); }

 private:
  void SetClip(const Box& box);
  void Append(std::span<const DrawList::Quad> quads, const TextureCache::Placement& placement, bool additive);
  SDL_Vertex VertexOf(const DrawList::Corner& corner, const TextureCache::Placement& placement, bool additive) const;
  void Flush();
  SDL_FPoint ToPixels(Vec2 point) const { return {point.x * scale, height - point.y * scale}; }

  SDL_Renderer& device;
  TextureCache textures;
  SDL_Texture* texture = nullptr;
  bool adding = false;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  float scale = 1, height = 0;
  int calls = 0;
};

}  // namespace engine
