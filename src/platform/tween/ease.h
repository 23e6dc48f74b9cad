#pragma once

namespace engine {

/// How a change spreads over its time. Content writes kOutBack as "out-back".
// clang-format off
enum class Ease {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInExpo, kOutExpo, kInOutExpo,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
  kInBounce, kOutBounce, kInOutBounce,
  kStep,  // nothing until the end
};
// clang-format on

/// Exactly 0 at t <= 0 and 1 at t >= 1; "back" and "elastic" overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine
