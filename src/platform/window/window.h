#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/sprite.h"

namespace engine {

struct PixelSize {
  int width = 1280, height = 720;

  /// Reads "1280x720"; none for anything else, or for a size that no screen has.
  static std::optional<PixelSize> Parse(std::string_view text);
  /// The size in canvas units of a picture of this shape.
  Vec2 CanvasSize() const;
};

/// The game's window: it shows the scene, feeds the input, and keeps ScreenSize up to date. A window narrower than 4:3
/// or wider than 21:9 gets bars.
class Window {
 public:
  struct Options {
    std::string title;
    Sprite icon;
    PixelSize size;
    bool fullscreen = false;
    /// Needs no display, takes any shape, and is only for Capture.
    bool headless = false;
  };

  /// Throws std::runtime_error when there is nothing to draw on.
  explicit Window(const Options& options);
  ~Window();

  /// Passes on what the player and the window system did. Minimising pauses the application.
  void PollEvents();
  /// As if the player had closed the window: the game closes once leaving::Decided says so.
  static void RequestClose();
  bool minimized() const;

  /// Draws the scene and shows it.
  void Show();
  /// Draws the scene and returns its pixels.
  Bitmap Capture();
  /// The same of the open window, or of a headless one while none is open.
  static Bitmap CaptureScreen();
  /// Raised when the system warns that memory is short.
  static Event<>& LowMemory();
  /// Frees the large pictures that are not on screen; they come back when next drawn.
  static void UnloadUnusedPictures();
  /// How many draw calls the last picture took.
  int drawCalls() const;

 private:
  static inline Window* opened = nullptr;

  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine
