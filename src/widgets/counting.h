#pragma once

#include "platform/scene/time.h"

namespace quillmar {

/// What this frame counts for in a number that runs up or down on screen, which it also does while the game is paused.
inline float CountingDelta() {
  constexpr float kPausedFrameSeconds = 0.02f;
  return engine::Time::Delta() > 0 ? engine::Time::Delta() : kPausedFrameSeconds;
}

}  // namespace quillmar
