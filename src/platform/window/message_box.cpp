#include "platform/window/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

bool HasDisplay() {
  // These drivers draw for no one; with them a box would wait for a click that never comes.
  const std::string_view driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  if (driver == "dummy" || driver == "offscreen") return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool ShowMessageBox(const std::string& title, const std::string& words) {
  if (!HasDisplay()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), words.c_str(), nullptr) == 0;
}

}  // namespace engine
