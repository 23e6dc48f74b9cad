#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A signed length of time, exact to the millisecond.
struct TimeSpan {
  static constexpr std::int64_t kSecond = 1000;
  static constexpr std::int64_t kMinute = 60 * kSecond;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return {count}; }
  static TimeSpan FromSeconds(double count);
  static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
  static TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
  static TimeSpan FromDays(double count) { return FromHours(count * 24); }

  /// The components, as a countdown shows them: Hours is 0 to 23, and so on.
  int Days() const { return static_cast<int>(milliseconds / kDay); }
  int Hours() const { return static_cast<int>(milliseconds % kDay / kHour); }
  int Minutes() const { return static_cast<int>(milliseconds % kHour / kMinute); }
  int Seconds() const { return static_cast<int>(milliseconds % kMinute / kSecond); }

  double TotalDays() const { return static_cast<double>(milliseconds) / kDay; }
  double TotalHours() const { return static_cast<double>(milliseconds) / kHour; }
  double TotalMinutes() const { return static_cast<double>(milliseconds) / kMinute; }
  double TotalSeconds() const { return static_cast<double>(milliseconds) / kSecond; }

  TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
  TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t milliseconds = 0;
};

/// A reading of a calendar and a clock, from year 1 to year 9999; results beyond those are clamped. It does not know
/// its zone: convert with ToLocal and ToUtc. The default is the earliest date.
class DateTime {
 public:
  DateTime() = default;
  /// Fields beyond their range carry over.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static DateTime FromUnixSeconds(std::int64_t seconds);

  /// Reads "2026-03-02", optionally with "T09:00:00", a fraction, and "Z" or an offset, which is converted to UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads "Mon, 02 Mar 2026 09:00:00 GMT".
  static std::optional<DateTime> ParseHttp(std::string_view text);

  /// "2026-03-02T09:00:00", with a fraction when there is one.
  std::string ToString() const;
  std::string ToHttpString() const;

  std::int64_t UnixMilliseconds() const { return milliseconds; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  ///< From 1.
  DayOfWeek Weekday() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }

  /// The midnight that began this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  /// Between UTC and the device's zone.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  DateTime operator+(TimeSpan span) const { return FromUnixMilliseconds(milliseconds + span.milliseconds); }
  DateTime operator-(TimeSpan span) const { return FromUnixMilliseconds(milliseconds - span.milliseconds); }
  TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kEarliest = -62'135'596'800'000;
  static constexpr std::int64_t kLatest = 253'402'300'799'999;

  std::int64_t milliseconds = kEarliest;
};

}  // namespace engine
