#pragma once

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace quillmar {

/// Uniform over the disc.
inline engine::Vec2 RandomInUnitCircle() {
  const float radius = std::sqrt(engine::Random::Value());
  return engine::Vec2::FromDegrees(engine::Random::Range(0.f, 360.f)) * radius;
}

}  // namespace quillmar
