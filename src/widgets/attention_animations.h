#pragma once

#include "platform/scene/component.h"

namespace quillmar {

/// Hops twice on the spot and rests, for as long as its object lives.
class JumpAnimation : public engine::Component {
 public:
  void OnStart() override;

 private:
  static constexpr float jumpHeight = 10;
  static constexpr float jumpDuration = 0.5f;
  static constexpr float pauseDuration = 1.2f;
};

/// Wiggles twice and rests, for as long as its object lives.
class ShakeAnimation : public engine::Component {
 public:
  void OnStart() override;

 private:
  static constexpr float shakeDuration = 0.6f;
  static constexpr float shakeStrength = 25;
  static constexpr int shakeVibrato = 12;
  static constexpr float pauseDuration = 1;
  static constexpr float loopDelay = 0;
  /// Endless.
  static constexpr int loopCount = -1;
};

}  // namespace quillmar
