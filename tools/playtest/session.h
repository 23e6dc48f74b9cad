#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/text/date_time.h"
#include "platform/window/window.h"

namespace playtest {

/// The running game, and the hands that play it. All input goes through the engine's one injection point, and points
/// are in canvas units. Frames throw Failure once the game has logged an error that is not allowed.
class Session {
 public:
  struct Options {
    quillmar::App::Options app;
    engine::PixelSize size;
    std::uint64_t seed = 1;
    engine::DateTime now;
    /// Where pictures with a relative name go.
    std::string shotFolder;
  };

  explicit Session(const Options& options);
  ~Session();

  bool started() const { return hasStarted; }
  /// Builds the scene and runs its first frame, unless that has been done.
  void Start();
  /// Ends the game at the end of the script, asking nothing.
  void Quit();
  /// Asks to leave, as closing the window does, and runs the frame that answers. The game closes when that is decided,
  /// here or by a later answer of the player.
  void AskToLeave();
  /// Whether the game has closed; no frames run any more.
  bool closed() const { return hasClosed; }
  void Allow(std::string errorText) { allowed.push_back(std::move(errorText)); }

  void Frame();
  void Wait(float seconds);
  /// Runs frames until the condition holds; false when the time ran out first.
  bool WaitUntil(float seconds, const std::function<bool()>& condition);

  /// Each of these returns once the game has seen the release.
  void Tap(engine::Vec2 point, float seconds = 0) { Drag(point, point, seconds); }
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  void Press(engine::Key key, float seconds = 0);
  void Type(std::string text);

  void Shot(const std::string& file);
  /// Pixels count from the top left of the picture.
  engine::Vec2 FromPixel(engine::Vec2 pixel) const;
  engine::Vec2 ToPixel(engine::Vec2 point) const;

  /// For the script's own choices, which leave the game's chance alone.
  engine::RandomStream& random() { return chance; }

 private:
  void Deliver(engine::InputEvent event);
  void FailOnLoggedError();

  Options options;
  engine::RandomStream chance;
  std::vector<std::string> allowed;
  std::optional<std::string> loggedError;
  std::optional<quillmar::App> app;
  std::optional<engine::Window> window;
  bool hasStarted = false;
  bool hasClosed = false;
};

}  // namespace playtest
