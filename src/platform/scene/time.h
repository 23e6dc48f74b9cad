#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kFrameSeconds = 1.f / 60;
inline constexpr float kPhysicsStepSeconds = 0.02f;

enum class Clock { kScaled, kReal };

/// The game's two clocks. Both count frames, never the machine's time, so that a run can be replayed.
class Time {
 public:
  /// Scaled seconds since the start; inside a physics step, that step's time.
  static float Now() { return now; }
  /// The scaled length of this frame; inside a physics step, that step's length.
  static float Delta() { return delta; }
  static float RealNow() { return static_cast<float>(Exact(Clock::kReal)); }
  static float RealDelta() { return kFrameSeconds; }
  static float Delta(Clock clock) { return clock == Clock::kReal ? RealDelta() : Delta(); }
  /// For deadlines, which must stay exact after hours of play.
  static double Exact(Clock clock) { return clock == Clock::kReal ? static_cast<double>(frame) / 60 : scaled; }
  static std::int64_t Frame() { return frame; }

  static float Scale() { return scale; }
  /// Takes effect with the next frame.
  static void SetScale(float value) { scale = value > 0 ? value : 0; }
  /// Whether a Hold exists.
  static bool IsHeld() { return holds > 0; }
  /// How far this frame lies past the last physics step, from 0 to 1.
  static float PhysicsFraction();

 private:
  friend class Hold;
  friend class Scene;

  static void BeginFrame();
  /// Back to frame 0 at scale 1. Holds are left to their owners.
  static void Restart();
  /// Moves into the next physics step that is due; false, and back to the frame's time, when none is.
  static bool NextPhysicsStep();

  static inline std::int64_t frame = 0, physicsSteps = 0;
  static inline double scaled = 0;
  static inline float now = 0, delta = 0, frameDelta = 0, scale = 1;
  static inline int holds = 0;
};

/// Stops scaled time while it exists, whatever the time scale. For full-screen stand-ins, which then get all input.
class Hold {
 public:
  Hold() { ++Time::holds; }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold() { --Time::holds; }
};

}  // namespace engine
