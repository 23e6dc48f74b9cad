#pragma once

#include <cstdint>

#include "platform/text/date_time.h"

/// The device's calendar clock: the only place where the time of day enters the game.
namespace engine::wall_clock {

DateTime UtcNow();
DateTime LocalNow();

/// Milliseconds since 1970-01-01 UTC.
std::int64_t UnixMilliseconds();

/// Stops the clock at a UTC time; from then on only Advance moves it. For scripted runs and tests.
void Set(DateTime utc);

/// Moves the clock, stopped or running, in either direction. Fractions of a millisecond add up.
void Advance(double seconds);

}  // namespace engine::wall_clock
