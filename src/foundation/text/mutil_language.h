#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/sdk.h"
#include "platform/core/ref.h"
#include "platform/text/format.h"

namespace engine {
class Text;
}

namespace vormeg::sdk {

class TextMutil;

enum class StateCapText { None, FirstCap, FirstCapOnly, AllCap, AllLow };
/// The three in the middle fill the placeholder "{0}"; the others leave the text as it is.
enum class FormatText { None, F_String, F_Int, F_Float, F_Array };

/// The texts of the current language, by key, from "Langs/" and the language's code. "Langs/default" fills the gaps.
class MutilLanguage {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  /// The fallback file's name, and the choice that follows the device's language.
  static constexpr std::string_view langDefault = "default";

  /// Its table is empty until initRes.
  static MutilLanguage& Instance();

  /// Loads the chosen language, or else the device's.
  void initRes();
  /// Stores the choice, loads it, and refreshes every label that carries a key.
  void setLang(std::string_view lang);

  /// `defaulttxt` for an unknown key. Throws std::invalid_argument when the text's placeholders cannot be filled.
  static std::string getStringWithKey(std::string_view key, StateCapText stateCap = StateCapText::None,
                                      FormatText stateFormat = FormatText::None, const engine::FormatArg& obFormat = {},
                                      std::string_view defaulttxt = {});
  /// The same with several values, for "{0}", "{1}" and so on.
  static std::string getStringWithValues(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                         std::span<const engine::FormatArg> values, std::string_view defaulttxt = {});
  static std::string getStringWithKeyNormal(std::string_view key, std::string_view defaulttxt = {});
  /// Not supported: always throws std::logic_error.
  static std::string getStringWithKey(std::string_view key, const Table& dataLang, StateCapText stateCap,
                                      FormatText stateFormat, const engine::FormatArg& obFormat);

  /// Has the text's TextMutil fill it. Failing that it shows `defaulttxt`, or stays as it is if that is "0d0o".
  static void setText(engine::Text& textui, const std::string& defaulttxt);
  static void setTextWithKey(engine::Text& textui, const std::string& key, const std::string& defaulttxt);

  /// The code that was asked for, whether or not it has a file; empty until initRes.
  const std::string& languageCode4mutil() const { return languageCode; }
  /// Whether the language needs the replacement font.
  bool isChangeFont() const { return changeFont; }
  std::optional<std::string> Find(std::string_view key) const;

 private:
  friend class TextMutil;

  void AddMissing(std::string_view json);

  Table dicStringCurr;
  std::string languageCode;
  bool changeFont = false;
  std::vector<engine::Ref<TextMutil>> listTxt;
};

}  // namespace vormeg::sdk
