#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

/// A sum that stops at the ends of the range: for stored counters, which may hold anything.
constexpr int SaturatedSum(int amount, int change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + change, Limits::min(), Limits::max()));
}

}  // namespace engine
