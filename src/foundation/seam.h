#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/sdk.h"

namespace engine {
class Font;
}

namespace vormeg::sdk {

enum class AdjustEventName {
  AdsFull,
  AdsGift,
  AdsTotal,
  Inapp,
  LevelFail,
  LevelPass,
  ResGet,
  ResSpend,
  Retention,
  LevelPlay,
};

/// What the device says about itself; each is empty until known.
struct DeviceCodes {
  std::string languageCode;
  std::string countryCode;
  std::string deviceid;
  std::string AdsIdentify;
};

/// How texts change in the languages that need another font.
struct ReplacementFont {
  const engine::Font* fontReplace = nullptr;  ///< None keeps the text's own.
  float fontSize = 1;                         ///< A factor on the authored size.
  float lineSpacing = 1;
};

/// What the foundation needs of the layers above it. They assign these; each starts with a stand-alone default.
struct Seam {
  using Parameters = std::map<std::string, std::string>;

  static Seam& Get();

  /// The plugin's clock, in milliseconds since 1970 UTC.
  std::function<std::int64_t()> currentTimeMilisReal;
  std::function<DeviceCodes()> deviceCodes = [] { return DeviceCodes(); };
  std::function<ReplacementFont()> replacementFont = [] { return ReplacementFont(); };
  std::function<void(AdjustEventName, const Parameters&)> logAttributionEvent = [](AdjustEventName, const Parameters&) {
  };
  std::function<void()> playClickSound = [] {};
};

}  // namespace vormeg::sdk
