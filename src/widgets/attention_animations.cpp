/*
 * Builds two endless tween sequences when their components start, one that hops and one that
 * shakes, each ending its cycle with a pause.
 */
#include "widgets/attention_animations.h"

#include "platform/tween/tween.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<JumpAnimation, ShakeAnimation>();

namespace tween = engine::tween;

constexpr int kJumps = 2;
constexpr float kShakeRandomness = 20;

}  // namespace

void JumpAnimation::OnStart() {
  // The jump's target is the object's own position, so it lands where it began and loops don't
  // drift.
  const engine::Tween hops = tween::Jump(object(), object().anchoredPosition(), jumpHeight, kJumps, jumpDuration);
  tween::Sequence(*this)
      .Append(hops.SetEase(engine::Ease::kOutQuad))
      .AppendInterval(pauseDuration)
      .SetLoops(engine::Tween::kForever);
}

void ShakeAnimation::OnStart() {
  const auto shake = [this] {
    return tween::ShakeRotation(object(), shakeDuration, shakeStrength, shakeVibrato, kShakeRandomness, false);
  };
  // Each append gets a tween of its own from the lambda. One cycle lasts 0.6 + 0.6 + 1 = 2.2
  // seconds.
  tween::Sequence(*this)
      .Append(shake())
      .Append(shake())
      .AppendInterval(pauseDuration)
      .SetDelay(loopDelay)
      .SetLoops(loopCount);
}

}  // namespace quillmar
