#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace engine {
class Text;
}

// Aids that a developer adds to a scene (content/Debug/). Without the `developer` setting they do nothing.

namespace quillmar {

/// Makes the player rich when it starts.
class GetPlayerPrefs : public engine::Component {
 public:
  static void LogAllPlayerPrefs();

  void OnStart() override { LogAllPlayerPrefs(); }
};

/// Adds gems when it wakes.
class GameManager : public engine::Component {
 public:
  void OnWake() override;
};

/// Shows the smoothed frame time. It reads the wall clock, since the game's own clocks only count frames.
class FPSController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Text> readout;
  /// The readout's top left corner, in fractions of the screen from its top left.
  float xShow = 0, yShow = 0.5f;
  float deltaTime = 0;
  std::int64_t lastFrameMilliseconds = 0;
};

}  // namespace quillmar
