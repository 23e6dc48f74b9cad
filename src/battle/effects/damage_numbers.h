#pragma once

#include "battle/effects/health_tick.h"

namespace quillmar {

class Unit;

/// Keeps the floating numbers of a crowded fight readable. Blows of one kind on one target in quick succession add up
/// in one number, a new number that would pass over a flying one starts above it, none flies across its target's own
/// bar, and only so many fly at once: the oldest plain one fades early to make room, crits and heals last.
class DamageNumbers {
 public:
  /// Merged into the target's young number of that kind, or a new pooled "HealthTick".
  static HealthTick& Show(Unit& target, int direction, engine::Vec3 at, float amount, HealthTick::DisplayType type,
                          bool isCrit);
  /// The numbers still flying; those fading early are not counted.
  static int Flying();

  /// Blows closer together than this share one number.
  static constexpr float kMergeSeconds = 0.4f;
  /// How long a number shows, and how finely its path is checked against a new one's.
  static constexpr float kShowSeconds = 0.8f, kLookStep = 0.05f;
  /// The room a number takes, in world units.
  static constexpr float kWidth = 0.6f, kHeight = 0.34f;
  static constexpr int kMostRaises = 3;
  static constexpr int kMostFlying = 14;
};

}  // namespace quillmar
