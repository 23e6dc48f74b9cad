#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/text/date_time.h"

namespace vormeg::sdk {

/// Clock conversions, checks of the device, and number formats.
class SdkUtil {
 public:
  /// Milliseconds since 1970 UTC.
  static std::int64_t CurrentTimeMilis();
  /// In milliseconds, while the way back takes seconds.
  static std::int64_t toTimestamp(engine::DateTime dt) { return dt.UnixMilliseconds(); }
  static engine::DateTime timeStamp2DateTime(std::int64_t s) { return engine::DateTime::FromUnixSeconds(s); }
  /// The UTC calendar days from `b` to `a`, both in seconds.
  static int SubDay(std::int64_t a, std::int64_t b);

  static int getAndroidBuildVersion();
  /// Whether the screen has a tablet's shape.
  static bool isiPad();
  static bool isDevicesStrong();
  static float ScreenDpi();
  /// A banner's height in pixels.
  static float getHeighBanner();

  /// "1.234.567"
  static std::string converMoney(std::int64_t v);
  static std::string formatNumber(int v) { return converMoney(v); }
  /// Whole thousands, without a suffix, from 1000 on.
  static std::string converMoneyK(int v);
  /// "9999", "10K", "1M", "2B"
  static std::string convertMoneyToString(std::int64_t v);
  /// "1:02:05"
  static std::string int2TimeString(int seconds);
  /// The stored name, or else a new one, which is not stored.
  static std::string genPlayerName();

  /// The SDK's own debug log, which is silent in this game.
  static void logd(std::string_view) {}
  static void logW(std::string_view) {}
  static void logE(std::string_view) {}

  static inline int levelLog = 0;
  /// Stands in for the device's API level when positive.
  static inline int verSdk = 0;
};

/// Roman numerals.
class InfUtil {
 public:
  /// Empty for 0; from 4000 on the Ms repeat.
  static std::string IntToRoman(int n);
};

}  // namespace vormeg::sdk
