/*
 * Two streams, one for the game and one for cosmetic use, advance separately, so drawing from one
 * leaves the other's sequence alone. Seed restarts both from one number, and the callback given to
 * Scene::WhenCleared puts both back to their starting states.
 */
#include "platform/core/random.h"

#include "platform/scene/scene.h"

namespace engine {
namespace {

constexpr RandomStream kGameAtStart(1), kCosmeticAtStart(2);
constinit RandomStream game = kGameAtStart, cosmetic = kCosmeticAtStart;

const bool kCleared = Scene::WhenCleared([] {
  game = kGameAtStart;
  cosmetic = kCosmeticAtStart;
});

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float RandomStream::Value() {
  constexpr int kMantissaBits = 24;
  // Keeps the top 24 bits, as many as a float holds exactly, so the largest result is 16777215 /
  // 16777216 and never rounds up to 1.
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

void Random::Seed(std::uint64_t seed) {
  game = RandomStream(seed);
  cosmetic = RandomStream(~seed);
}

float Random::Value() { return game.Value(); }
int Random::Range(int min, int max) { return game.Range(min, max); }
float Random::Range(float min, float max) { return game.Range(min, max); }
RandomStream& Random::Cosmetic() { return cosmetic; }

}  // namespace engine
