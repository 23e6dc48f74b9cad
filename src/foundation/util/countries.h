#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/sprite.h"

namespace vormeg::sdk {

/// The flags that the game carries, under "Flags/" and a lower-case code.
class FlagManager {
 public:
  static FlagManager& Instance();

  bool hasFlag(std::string_view contrycode) const;
  std::string getRanDomFlagSuport() const;

  /// The country's flag, else that of `defaultcode`, else none.
  engine::Sprite getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const;
  std::optional<engine::Bitmap> getFlagTexture(const std::string& countryCode, const std::string& defaultcode) const;
};

/// Between language codes and country codes.
class CountryCodeUtil {
 public:
  /// A code that the table lacks comes back in lower case.
  static std::string convertToCountryCode(std::string_view code);
  /// The language of the first locale of that country; "default" when there is none.
  static std::string getLanguageCodeFromCountryCode(std::string_view countryCode);
};

}  // namespace vormeg::sdk
