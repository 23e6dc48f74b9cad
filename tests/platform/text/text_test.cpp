/*
 * Pins down the text helpers, mostly through tables of input and expected result, with a second
 * table of malformed inputs where refusal matters. Format refuses by throwing, while the parsers
 * and FromBase64 return an empty result. The wall clock test differs in that it depends on order:
 * zone first, then the start time, then the frames.
 */
#include <gmock/gmock.h>

#include "platform/text/crypto.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"

namespace engine {
namespace {

TEST(Format, FillsPlaceholders) {
  // Rounding follows the decimal text, halves away from zero: 0.35f is stored slightly below 0.35
  // yet gives 0.4. A negative that rounds to zero loses its sign, and padding counts characters,
  // so the two-byte "é" gets three spaces to fill four.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}{0}{{{0}}}", "a", 2), "2a{a}"},
      {Format("{0:00}:{1:d2}:{2:000}", 5, -7, 1234), "05:-07:1234"},
      {Format("{0:0.0} {1:0.} {2:0.##} {3:0.##}", 0.35f, 2.5f, 1.5, 3), "0.4 3 1.5 3"},
      {Format("{0:00} {1:0} {2:0.00}", 9.6f, -0.2f, 0.05f), "10 0 0.05"},
      {Format("{0:n0} {1:F1}", -1234567, 2), "-1,234,567 2.0"},
      {Format("[{0,4}][{0,-4}]", "é"), "[   é][é   ]"},
      {FloatText(0.1f + 0.2f), "0.3"},
      {FloatText(1234567.f), "1234567"},
      {FloatText(1e10f), "1E+10"},
      {FloatText(-0.f), "0"}};
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
  for (const char* bad : {"{1}", "{0", "0}", "{}", "{-1}", "{0:q}", "{0,99999999}"}) {
    EXPECT_THROW(Format(bad, 1), std::invalid_argument) << bad;
  }
}

TEST(Format, ParsesOnlyWholeTexts) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseLong("-9000000000"), -9000000000);
  EXPECT_EQ(ParseFloat("1E+10"), 1e10f);
  // The last text is one past the largest 32-bit int, so overflow is refused rather than wrapped.
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1-2", "nan", "1,5", "1e999"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

TEST(Strings, WorkOnCharacters) {
  // The separator matches as a whole, and the two that touch leave an empty piece between them.
  EXPECT_THAT(Split("a;s;;s;b", ";s;"), testing::ElementsAre("a", "", "b"));
  EXPECT_EQ(ToUpper("đường"), "ĐƯỜNG");
  EXPECT_EQ(Capitalize("élan Vital"), "Élan Vital");
  EXPECT_EQ(CharacterCount("日本\xff"), 3);
}

TEST(Strings, WrapLinesBetweenWordsAndPathsAfterTheirSlashes) {
  struct Case {
    const char* text;
    int columns;
    const char* wrapped;
  };
  // A line may fill its width exactly: "game/prefs.db it" is 16 columns. "In /home/someone/" would
  // be 17, so the path starts a new line. A word longer than the width is cut.
  for (const Case& c : {
           Case{"one two three four", 9, "one two\nthree\nfour"},
           Case{"What is wrong.\nWhat to do.", 40, "What is wrong.\nWhat to do."},
           Case{"In /home/someone/.local/share/game/prefs.db it", 16,
                "In\n/home/someone/\n.local/share/\ngame/prefs.db it"},
           Case{"abcdefghij kl", 4, "abcd\nefgh\nij\nkl"},
           Case{"日本語 日本語", 3, "日本語\n日本語"},
           Case{"", 10, ""},
       }) {
    EXPECT_EQ(WrapLines(c.text, c.columns), c.wrapped) << c.text;
  }
}

TEST(Crypto, Base64RoundTripsAndRefusesOtherText) {
  // Lengths of zero to three bytes cover each amount of padding: none, two signs, one sign, none.
  for (const std::string bytes : {"", "a", "ab", "\xff\xfe\xfd"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  for (const char* bad : {"abc", "a===", "====", "a=bc", "ab!="}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(DateTime, ReachesFromYearOne) {
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime().Weekday(), DayOfWeek::Monday);
  // Dates stop at both ends of the range instead of wrapping or failing, here at year 1 and below
  // at year 9999.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Year(), 9999);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToString(), "1969-12-31T23:59:59.999");
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, ParsesTheFormsThatServersSend) {
  const DateTime time(2026, 3, 2, 9, 5, 7);
  EXPECT_EQ(DateTime::Parse("2026-03-02T09:05:07Z"), time);
  // 16:05 at +07:00 is 09:05 UTC, and the fraction is cut to milliseconds; rounding .2509999 would
  // give .251.
  EXPECT_EQ(DateTime::Parse("2026-03-02T16:05:07.2509999+07:00"), time.AddSeconds(0.25));
  EXPECT_EQ(DateTime::Parse("2026-03-02"), time.Date());
  EXPECT_EQ(DateTime::ParseHttp("Mon, 02 Mar 2026 09:05:07 GMT"), time);
  for (const char* bad : {"", "2026-02-30", "2026-03-02T25:00:00", "2026-3-2", "2026-03-02x"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    EXPECT_FALSE(DateTime::ParseHttp(bad)) << bad;
  }
}

TEST(WallClock, MovesByFramesWithoutDriftAndKnowsItsZone) {
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  wall_clock::Set(DateTime(2026, 3, 8, 6, 59));
  EXPECT_EQ(wall_clock::LocalNow(), DateTime(2026, 3, 8, 1, 59));
  // 3600 steps of 1/60 second must add up to exactly one minute, reaching 07:00 UTC. That is 02:00
  // standard time, the moment this zone's clocks jump to 03:00.
  for (int frame = 0; frame < 3600; ++frame) wall_clock::Advance(1.0 / 60);
  EXPECT_EQ(wall_clock::LocalNow(), DateTime(2026, 3, 8, 3));
  EXPECT_EQ(wall_clock::LocalNow().ToUtc(), wall_clock::UtcNow());
}

}  // namespace
}  // namespace engine
