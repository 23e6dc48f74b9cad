/*
 * The time is a base, stopped or read from the system, plus a sum of advanced seconds, so Advance
 * works alike in both modes; clearing the scene returns to the plain system time.
 */
#include "platform/text/wall_clock.h"

#include <chrono>
#include <optional>

#include "platform/scene/scene.h"

namespace engine::wall_clock {
namespace {

std::optional<DateTime> stoppedAt;
double advancedSeconds = 0;

const bool kCleared = Scene::WhenCleared([] {
  stoppedAt.reset();
  advancedSeconds = 0;
});

DateTime SystemTime() {
  const auto elapsed = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

DateTime UtcNow() { return (stoppedAt ? *stoppedAt : SystemTime()).AddSeconds(advancedSeconds); }
DateTime LocalNow() { return UtcNow().ToLocal(); }
std::int64_t UnixMilliseconds() { return UtcNow().UnixMilliseconds(); }

void Set(DateTime utc) {
  stoppedAt = utc;
  // A sum left from earlier would shift the time just set.
  advancedSeconds = 0;
}

void Advance(double seconds) { advancedSeconds += seconds; }

}  // namespace engine::wall_clock
