/*
 * Converts between calendar fields, text and a count of milliseconds since 1970. Results that are
 * dates pass through FromUnixMilliseconds, whose clamp keeps the year within four digits. The
 * parsers share a reader that goes on after a failure and only remembers it, so they check once,
 * at the end. Fields are worked out from the count on each call, and the device's zone matters
 * only in ToLocal and ToUtc.
 */
#include "platform/text/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::int64_t kLongestSeconds = 1'000'000'000'000;  // more than the whole calendar

// Rounds down, not towards zero, so that times before 1970 fall on the right day: -1 ms belongs to
// 31 December 1969.
chrono::sys_days DayOf(DateTime time) {
  return chrono::floor<chrono::days>(
      chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(time.UnixMilliseconds())));
}

DateTime MidnightOf(chrono::sys_days day) {
  return DateTime::FromUnixMilliseconds(day.time_since_epoch().count() * TimeSpan::kDay);
}

TimeSpan ZoneOffsetAt(DateTime utc) {
  // localtime_r need not look at the zone setting again by itself, so this makes a changed zone
  // count.
  tzset();
  const std::time_t seconds = utc.UnixMilliseconds() / TimeSpan::kSecond;
  std::tm fields{};
  return {localtime_r(&seconds, &fields) ? fields.tm_gmtoff * TimeSpan::kSecond : 0};
}

/// Takes the fields of a date off the front of a text, and remembers whether any was missing.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest(text) {}

  bool finished() const { return ok && rest.empty(); }

  // Takes the text when it comes next. A miss is no failure here, which suits optional parts;
  // Expect makes it one.
  bool Accept(std::string_view text) {
    if (!rest.starts_with(text)) return false;
    rest.remove_prefix(text.size());
    return true;
  }

  void Expect(std::string_view text) { ok = Accept(text) && ok; }

  // Takes exactly `digits` digits: "3-" fails where two are wanted. The number is returned even
  // after a failure, so callers must not trust it before finished() says so.
  int Number(int digits, int least, int most) {
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits) number = number * 10 + TakeDigit();
    ok = ok && digits == 0 && number >= least && number <= most;
    return number;
  }

  template <std::size_t N>
  int Name(const std::array<std::string_view, N>& names) {
    for (std::size_t index = 0; index < N; ++index) {
      if (Accept(names[index])) return static_cast<int>(index);
    }
    ok = false;
    return 0;
  }

  DateTime Date(int year, int month, int day) {
    // The constructor carries a day that the month lacks into the next month: 30 February 2026
    // becomes 2 March, whose day 2 is not 30, so the date is refused.
    const DateTime date(year, month, day);
    ok = ok && date.Day() == day;
    return date;
  }

  /// "09:30", "09:30:15" or "09:30:15.25".
  TimeSpan Time() {
    std::int64_t total = Number(2, 0, 23) * TimeSpan::kHour;
    Expect(":");
    total += Number(2, 0, 59) * TimeSpan::kMinute;
    if (Accept(":")) total += Number(2, 0, 59) * TimeSpan::kSecond;
    if (Accept(".")) {
      // The weight falls 100, 10, 1 and then 0, so ".25" gives 200 + 50 ms, and digits after the
      // third are consumed without effect.
      for (int weight = 100; AtDigit(); weight /= 10) total += TakeDigit() * weight;
    }
    return {total};
  }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool ok = true;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double count) {
  // Clamping before the conversion keeps the product, at most 10^15, within what llround can
  // return.
  return {std::llround(std::clamp<double>(count, -kLongestSeconds, kLongestSeconds) * kSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Counting months from January lets them run over: month 14 of 2025 is January plus 13 months,
  // February 2026. The day is added as a length of time, so day 0 is the last day of the month
  // before.
  const auto yearAndMonth = chrono::year(year) / chrono::January + chrono::months(month - 1);
  const TimeSpan rest{(day - 1) * TimeSpan::kDay + hour * TimeSpan::kHour + minute * TimeSpan::kMinute +
                      second * TimeSpan::kSecond};
  *this = MidnightOf(yearAndMonth / 1) + rest;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  DateTime time;
  time.milliseconds = std::clamp(milliseconds, kEarliest, kLatest);
  return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Clamped before multiplying, since a huge count of seconds would overflow as milliseconds.
  return FromUnixMilliseconds(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * TimeSpan::kSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateReader reader(text);
  const int year = reader.Number(4, 1, 9999);
  reader.Expect("-");
  const int month = reader.Number(2, 1, 12);
  reader.Expect("-");
  DateTime time = reader.Date(year, month, reader.Number(2, 1, 31));
  if (reader.Accept("T") || reader.Accept(" ")) {
    time = time + reader.Time();
    if (reader.Accept("+")) {
      // A zone ahead of UTC shows a later clock, so its offset is taken off: 09:00+02:00 is 07:00
      // UTC.
      time = time - reader.Time();
    } else if (reader.Accept("-")) {
      time = time + reader.Time();
    } else {
      // Text without a zone is accepted too and gives the same value as text with "Z".
      reader.Accept("Z");
    }
  }
  return reader.finished() ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
  DateReader reader(text);
  reader.Name(kDayNames);
  reader.Expect(", ");
  const int day = reader.Number(2, 1, 31);
  reader.Expect(" ");
  const int month = reader.Name(kMonthNames) + 1;
  reader.Expect(" ");
  // Only one argument may read from the text, because the order in which arguments are evaluated
  // is not fixed.
  const DateTime date = reader.Date(reader.Number(4, 1, 9999), month, day);
  reader.Expect(" ");
  const DateTime time = date + reader.Time();
  reader.Expect(" GMT");
  return reader.finished() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const {
  // Never negative, even before 1970, because the time of day is counted from the midnight before
  // it.
  const std::int64_t fraction = TimeOfDay().milliseconds % TimeSpan::kSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                     fraction == 0 ? "" : fmt::format(".{:03}", fraction));
}

// Writes "GMT" without converting anything, so the value must already be in UTC.
std::string DateTime::ToHttpString() const {
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDayNames[static_cast<int>(Weekday())], Day(),
                     kMonthNames[Month() - 1], Year(), Hour(), Minute(), Second());
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()); }
// The difference counts whole days since 1 January: 1 February is 31 days later, hence day 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// c_encoding counts from Sunday as 0, the order that both the enum and kDayNames must keep.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding()); }
DateTime DateTime::Date() const { return MidnightOf(DayOf(*this)); }

// Takes this value as UTC when asking for the offset; calling it on a local time would shift it
// twice.
DateTime DateTime::ToLocal() const { return *this + ZoneOffsetAt(*this); }

// The offset depends on the UTC time that is being looked for, so a first guess finds the right side of a clock change.
DateTime DateTime::ToUtc() const { return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this)); }

}  // namespace engine
