#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "platform/core/math.h"

namespace engine {

/// Turns the window system's mouse, finger and keyboard events into the engine's input.
class DeviceInput {
 public:
  /// `toCanvas` maps a point of the window, from (0, 0) at its top left to (1, 1), to canvas units.
  DeviceInput(SDL_Window& window, std::function<Vec2(Vec2)> toCanvas) : window(window), toCanvas(std::move(toCanvas)) {}

  void Forward(const SDL_Event& event);

 private:
  Vec2 MousePosition(int x, int y) const;
  void ForwardFinger(const SDL_TouchFingerEvent& event);

  SDL_Window& window;
  std::function<Vec2(Vec2)> toCanvas;
  std::map<SDL_FingerID, int> touchIds;
  int lastTouchId = 0;
};

}  // namespace engine
