/*
 * Works out times, screen and device traits, and short texts for amounts, durations and names. The
 * methods are static and mostly independent, but some feed others: the banner height rests on
 * ScreenDpi and isiPad, and converMoneyK ends in converMoney. Little comes from outside a call's
 * arguments and the device: verSdk can replace the reported API level, and the stored player name
 * is read here but not written.
 */
#include "foundation/util/sdk_util.h"

#include <algorithm>
#include <array>

#include "foundation/seam.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/draw/camera.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"
#include "platform/window/device_info.h"

namespace vormeg::sdk {
namespace {

const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_name_player"}, engine::prefs::AnyText());

// Ratio of the longer side to the shorter: 1280 by 800 gives 1.6 and counts as a tablet, 1920 by
// 1080 gives 1.78 and does not.
constexpr float kWidestTablet = 1.65f;
constexpr int kMostWeakMegabytes = 3999;
constexpr float kUnknownDpi = 264, kTinyDpiFactor = 1.5f;
constexpr float kBaseDpi = 160, kTabletBannerHeight = 90, kPhoneBannerHeight = 50;
constexpr int kThousand = 1000, kMillion = 1'000'000, kBillion = 1'000'000'000, kLeastInThousands = 10'000;
constexpr int kNameNumbers = 10'000;

// Must run from large to small with the subtractive pairs in place: without CM ahead of D, 900
// would come out as DCCCC.
constexpr std::array<std::pair<std::string_view, int>, 13> kNumerals{{{"M", 1000},
                                                                      {"CM", 900},
                                                                      {"D", 500},
                                                                      {"CD", 400},
                                                                      {"C", 100},
                                                                      {"XC", 90},
                                                                      {"L", 50},
                                                                      {"XL", 40},
                                                                      {"X", 10},
                                                                      {"IX", 9},
                                                                      {"V", 5},
                                                                      {"IV", 4},
                                                                      {"I", 1}}};

}  // namespace

std::int64_t SdkUtil::CurrentTimeMilis() { return engine::wall_clock::UnixMilliseconds(); }

// Both times lose their time of day before the subtraction, so one second across midnight is a
// day: 86400 against 86399 gives 1. The result is negative when `a` falls on the earlier day.
int SdkUtil::SubDay(std::int64_t a, std::int64_t b) {
  return (timeStamp2DateTime(a).Date() - timeStamp2DateTime(b).Date()).Days();
}

int SdkUtil::getAndroidBuildVersion() { return verSdk > 0 ? verSdk : engine::device::ApiLevel(); }

bool SdkUtil::isiPad() {
  const engine::Vec2 size = engine::ScreenSize();
  const auto [shorter, longer] = std::minmax(size.x, size.y);
  // The first test keeps a screen without size from causing a division by zero.
  return shorter > 0 && longer / shorter < kWidestTablet;
}

bool SdkUtil::isDevicesStrong() { return engine::device::MemoryMegabytes() > kMostWeakMegabytes; }

float SdkUtil::ScreenDpi() {
  const float reported = engine::device::ScreenDpi();
  float dpi = reported;
  // Zero or less counts as unknown and becomes 264, so the banner height built on it does not come
  // out as zero.
  if (reported <= 1) dpi = reported > 0 ? reported * kTinyDpiFactor : kUnknownDpi;
  engine::LogInfo("vormsdk: Android dpi={}", reported);
  engine::LogInfo("vormsdk: screen dpi={}", dpi);
  return dpi;
}

// At 320 dpi a phone's banner is 320 * 50 / 160 = 100 pixels.
float SdkUtil::getHeighBanner() {
  return ScreenDpi() * (isiPad() ? kTabletBannerHeight : kPhoneBannerHeight) / kBaseDpi;
}

std::string SdkUtil::converMoney(std::int64_t v) { return engine::ReplaceAll(engine::Format("{0:n0}", v), ",", "."); }
// The division drops the rest: 1999 gives "1" and 1234567 gives "1.234".
std::string SdkUtil::converMoneyK(int v) { return converMoney(v >= kThousand ? v / kThousand : v); }

// Tested from the largest unit down, and each division cuts off the rest, so 1999999 is "1M".
// Negative amounts meet none of the limits and are printed in full.
std::string SdkUtil::convertMoneyToString(std::int64_t v) {
  if (v >= kBillion) return fmt::format("{}B", v / kBillion);
  if (v >= kMillion) return fmt::format("{}M", v / kMillion);
  if (v >= kLeastInThousands) return fmt::format("{}K", v / kThousand);
  return std::to_string(v);
}

std::string SdkUtil::int2TimeString(int seconds) {
  const auto span = engine::TimeSpan::FromSeconds(seconds);
  // Hours are the total and not the hour of the day, so 90000 seconds read "25:00:00".
  return engine::Format("{0}:{1:d2}:{2:d2}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

std::string SdkUtil::genPlayerName() {
  std::string name = engine::prefs::GetString("mem_name_player");
  if (!name.empty()) return name;
  name = "Player_";
  for (int letter = 0; letter < 2; ++letter) name += static_cast<char>(engine::Random::Range('a', 'z' + 1));
  // The remainder is below 10000 and is not padded, so the name ends in one to four digits. Until
  // a name is stored, a second call can give a different one.
  return name + std::to_string(Seam::Get().currentTimeMilisReal() / engine::TimeSpan::kSecond % kNameNumbers);
}

std::string InfUtil::IntToRoman(int n) {
  std::string text;
  for (const auto& [numeral, value] : kNumerals) {
    // 1994 takes M, CM, XC and IV in turn and ends at 0. For zero or a negative number the loop
    // body does not run.
    for (; n >= value; n -= value) text += numeral;
  }
  return text;
}

}  // namespace vormeg::sdk
