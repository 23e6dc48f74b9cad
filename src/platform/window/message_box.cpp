#include "platform/window/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/text/strings.h"

namespace engine {

bool HasDisplay() {
  // These drivers draw for no one; with them a box would wait for a click that never comes.
  const std::string_view driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  if (driver == "dummy" || driver == "offscreen") return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool ShowMessageBox(const std::string& title, const std::string& words) {
  if (!HasDisplay()) return false;
  // The box is as wide as its longest line and never wraps one itself. Its font takes about 8 px a character, so 64
  // of them and its margins stay well inside a screen 960 px wide, and a long path keeps the rest on screen.
  constexpr int kColumns = 64;
  // A line between the parts of the words (what is wrong, the file, what to do) lets each be read on its own.
  const std::string lines = WrapLines(ReplaceAll(words, "\n", "\n\n"), kColumns);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

}  // namespace engine
