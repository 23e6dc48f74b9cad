/*
 * Answers which flags the game has, fetches their pictures, and turns language codes into country
 * codes and back, all by constant tables. A picture request goes through getFlagSprite, which
 * tries two codes in turn, and getFlagTexture converts what that finds. The flag names are in
 * lower case and are compared as they stand, so a code in capitals is not found in the list. No
 * call changes any state, so calls may come in any order.
 */
#include "foundation/util/countries.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

// Japan's flag goes by its language's code.
constexpr std::array<std::string_view, 20> listFlagSuport{"br", "cn", "de", "eg", "es", "fr", "gb", "id", "in", "it",
                                                          "ja", "kr", "mx", "my", "pe", "ru", "th", "tr", "us", "vn"};

// A language that is absent, such as "fr", passes through as its own country code. Keys must be in
// lower case, since the lookup lowers its input before comparing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kCountryOfLanguage{{{"sq", "al"},
                                                                                           {"hy", "am"},
                                                                                           {"ar", "ae"},
                                                                                           {"ca", "ad"},
                                                                                           {"vi", "vn"},
                                                                                           {"zh-hans", "cn"},
                                                                                           {"ps", "af"},
                                                                                           {"fa", "af"}}};

// The first match counts, so the order matters.
constexpr std::string_view kLocales =
    "af-ZA ar-AE ar-BH ar-DZ ar-EG ar-IQ ar-JO ar-KW ar-LB ar-LY ar-MA ar-OM ar-QA ar-SA ar-SY ar-TN ar-YE az-AZ "
    "be-BY bg-BG bs-BA ca-ES cs-CZ cy-GB da-DK de-AT de-CH de-DE de-LI de-LU dv-MV el-GR en-AU en-BZ en-CA en-CB "
    "en-GB en-IE en-JM en-NZ en-PH en-TT en-US en-ZA en-ZW es-AR es-BO es-CL es-CO es-CR es-DO es-EC es-ES es-GT "
    "es-HN es-MX es-NI es-PA es-PE es-PR es-PY es-SV es-UY es-VE et-EE eu-ES fa-IR fi-FI fo-FO fr-BE fr-CA fr-CH "
    "fr-FR fr-LU fr-MC gl-ES gu-IN he-IL hi-IN hr-BA hr-HR hu-HU hy-AM id-ID is-IS it-CH it-IT ja-JP ka-GE kk-KZ "
    "kn-IN ko-KR kok-IN ky-KG lt-LT lv-LV mi-NZ mk-MK mn-MN mr-IN ms-BN ms-MY mt-MT nb-NO nl-BE nl-NL nn-NO ns-ZA "
    "pa-IN pl-PL ps-AR pt-BR pt-PT qu-BO qu-EC qu-PE ro-RO ru-RU sa-IN se-FI se-NO se-SE sk-SK sl-SI sq-AL sr-BA "
    "sr-SP sv-FI sv-SE sw-KE syr-SY ta-IN te-IN th-TH tl-PH tn-ZA tr-TR tt-RU uk-UA ur-PK uz-UZ vi-VN xh-ZA zh-CN "
    "zh-HK zh-MO zh-SG zh-TW zu-ZA ";

}  // namespace

FlagManager& FlagManager::Instance() {
  static FlagManager instance;
  return instance;
}

// Case-sensitive: "vn" is found, "VN" is not.
bool FlagManager::hasFlag(std::string_view contrycode) const {
  return std::ranges::count(listFlagSuport, contrycode) > 0;
}

std::string FlagManager::getRanDomFlagSuport() const { return std::string(engine::Random::Pick(listFlagSuport)); }

// Does not consult listFlagSuport, so a code outside that list is still looked up.
engine::Sprite FlagManager::getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const {
  const engine::Sprite flag = engine::Sprite::Find("Flags/" + countryCode);
  return flag ? flag : engine::Sprite::Find("Flags/" + defaultcode);
}

std::optional<engine::Bitmap> FlagManager::getFlagTexture(const std::string& countryCode,
                                                          const std::string& defaultcode) const {
  // Both codes can fail, so the sprite is tested before it is converted.
  const engine::Sprite flag = getFlagSprite(countryCode, defaultcode);
  return flag ? std::optional(flag.ToBitmap()) : std::nullopt;
}

// The input is read as a language first: "VI" is lowered to "vi" and gives "vn", and "AR" gives
// "ae". "BR" matches no language here and comes back as "br".
std::string CountryCodeUtil::convertToCountryCode(std::string_view code) {
  const std::string lower = engine::ToLower(code);
  for (const auto& [language, country] : kCountryOfLanguage) {
    if (language == lower) return std::string(country);
  }
  return lower;
}

std::string CountryCodeUtil::getLanguageCodeFromCountryCode(std::string_view countryCode) {
  const std::string upper = engine::ToUpper(countryCode);
  // Skipping empty pieces drops the one after the list's closing space, which would otherwise
  // count as a locale.
  const std::vector<std::string> locales = engine::SplitSkippingEmpty(kLocales, " ");
  // Country halves are in capitals and language halves are not, so the upper-case search passes
  // over the languages: "be" becomes "BE", skips "be-BY" and finds "fr-BE".
  const auto match =
      std::ranges::find_if(locales, [&](const std::string& locale) { return engine::Contains(locale, upper); });
  // Cuts at the dash and not after two letters, because the list also has languages of three, such
  // as "kok-IN". For "br" the match "pt-BR" gives "pt".
  const std::string language = match == locales.end() ? "default" : match->substr(0, match->find('-'));
  engine::LogInfo("vormsdk: getLanguageCodeFromCountryCode countryCode={}, re={}", countryCode, language);
  return language;
}

}  // namespace vormeg::sdk
