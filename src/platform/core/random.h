#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
 public:
  constexpr explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t Next();
  /// In [0, 1).
  float Value();
  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state;
};

/// The game's one source of chance.
namespace Random {

void Seed(std::uint64_t seed);
/// In [0, 1).
float Value();
/// In [min, max); `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// For what is only seen or heard (particles, shakes), so that looks never change a battle's course.
RandomStream& Cosmetic();

/// A uniformly drawn entry; throws for an empty list.
template <class List>
auto& Pick(List& list) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace engine
