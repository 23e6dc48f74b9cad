/*
 * Holds the texts of one language and answers lookups by key. The first key that an engine text
 * asks for loads the table through Localize, and setLang stores a new choice and loads it again.
 * initRes picks the code, reads that language's file, fills the gaps from the default file, and
 * then has the texts on show refreshed. The static getters read the shared instance but do not
 * load it, so before initRes they find no key.
 */
#include "foundation/text/mutil_language.h"

#include <algorithm>
#include <array>

#include "foundation/seam.h"
#include "foundation/text/json_decoder.h"
#include "foundation/text/text_mutil.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "platform/text/terms.h"
#include "platform/ui/text.h"

namespace vormeg::sdk {
namespace {

const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_set_lang"}, engine::prefs::AnyText());

constexpr std::string_view kLanguageKey = "mem_set_lang";
constexpr std::string_view kKeepText = "0d0o";
constexpr std::array<std::string_view, 4> listCountryChangeFont{"vi", "th", "ja", "ko"};
constexpr int kShortestFile = 10;

/// Templates name text keys, and may be loaded before the services have chosen a language.
std::optional<std::string> Localize(const std::string& key) {
  MutilLanguage& language = MutilLanguage::Instance();
  // ChosenLanguage never gives an empty code, so an empty one means that nothing is loaded yet.
  // initRes sets the code before it calls Relocalize, so a lookup made from there does not start a
  // second load.
  if (language.languageCode4mutil().empty()) language.initRes();
  return language.Find(key);
}

void CheckLanguageFile(const std::string& path) {
  MyJson::JsonDecoder decoder;
  const engine::Json texts = decoder.Decode(engine::ReadContent(path + ".json"));
  // A file that is no object ends its check here, while entries that are not texts are reported by
  // key. When the game loads the file, AddMissing passes over such entries in silence.
  if (!texts.IsObject()) throw engine::ContentError(path + ".json: not an object of texts. " + decoder.errorMessage());
  for (const auto& [key, text] : texts.members()) {
    if (!text.IsText()) engine::ReportContentError(fmt::format("{}.json: {}: not a text", path, key));
  }
}

const bool kChecked = engine::RegisterContentCheck("Langs/*", CheckLanguageFile);
// The comma gives the constant a value, so the hook is installed as the program's static objects
// are initialised.
const bool kHooked = (engine::Text::SetLocalizer(Localize), true);
/// No language is chosen until the next text asks for one, perhaps from other content.
const bool kCleared = engine::Scene::WhenCleared([] { MutilLanguage::Instance() = MutilLanguage(); });

std::string ChosenLanguage() {
  // A stored "ja" wins without asking the device. With nothing stored, or "default", a device that
  // reports "vi" gives "vi", and one that reports nothing gives "default".
  std::string code = engine::prefs::GetString(kLanguageKey, MutilLanguage::langDefault);
  if (code == MutilLanguage::langDefault) code = Seam::Get().deviceCodes().languageCode;
  return code.empty() ? std::string(MutilLanguage::langDefault) : code;
}

/// Empty when the file is missing or too short to count.
std::string ReadLanguage(std::string_view code) {
  const std::string file = fmt::format("Langs/{}.json", code);
  const std::string text = engine::FindContent(file) ? engine::ReadContent(file) : std::string();
  // Counts characters, not bytes. An empty object "{}" has 2 and is treated as a missing file;
  // exactly 10 is enough.
  return engine::CharacterCount(text) < kShortestFile ? std::string() : text;
}

std::string WithCase(std::string text, StateCapText stateCap) {
  switch (stateCap) {
    case StateCapText::FirstCap:
      return engine::Capitalize(text);
    case StateCapText::FirstCapOnly:
      // Lowers the text before capitalizing it, so capitals further in are lost; FirstCap does not
      // lower it.
      return engine::Capitalize(engine::ToLower(text));
    case StateCapText::AllCap:
      return engine::ToUpper(text);
    case StateCapText::AllLow:
      return engine::ToLower(text);
    case StateCapText::None:
      break;
  }
  return text;
}

void ShowFallback(engine::Text& textui, const std::string& defaulttxt) {
  if (defaulttxt != kKeepText) textui.SetText(defaulttxt);
}

}  // namespace

MutilLanguage& MutilLanguage::Instance() {
  static MutilLanguage instance;
  return instance;
}

void MutilLanguage::initRes() {
  engine::LogInfo("vormsdk: mutil lang initRes 0");
  languageCode = ChosenLanguage();
  // The default file is read below in any case, so it is not read here as the language's own.
  const std::string ownTexts = languageCode == langDefault ? std::string() : ReadLanguage(languageCode);
  // Without a file of its own the language shows the default texts, so "ja" asks for the other
  // font only when its file was read.
  changeFont = !ownTexts.empty() && std::ranges::count(listCountryChangeFont, languageCode) > 0;
  dicStringCurr.clear();
  // The language's own texts must go in first: emplace keeps an entry that exists, so a key found
  // in both files keeps this one.
  AddMissing(ownTexts);
  AddMissing(ReadLanguage(langDefault));
  engine::terms::SetLanguage(languageCode);
  // Must follow the loading, since Localize answers from the new table.
  engine::Text::Relocalize();
  engine::LogInfo("vormsdk: mutil lang initRes 1");
}

void MutilLanguage::AddMissing(std::string_view json) {
  const engine::Json texts = MyJson::JsonDecoder::DecodeText(json);
  // The empty text of a missing file decodes to null and adds nothing.
  if (!texts.IsObject()) return;
  for (const auto& [key, text] : texts.members()) {
    if (text.IsText()) dicStringCurr.emplace(key, text.AsText());
  }
}

void MutilLanguage::setLang(std::string_view lang) {
  engine::prefs::SetString(kLanguageKey, lang);
  initRes();
  // Labels enter this list in TextMutil::OnStart. One without a key returns false from setText and
  // keeps its words.
  for (TextMutil* label : listTxt) {
    if (label) label->setText();
  }
}

std::optional<std::string> MutilLanguage::Find(std::string_view key) const {
  const auto entry = dicStringCurr.find(key);
  return entry == dicStringCurr.end() ? std::nullopt : std::optional(entry->second);
}

std::string MutilLanguage::getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                            const engine::FormatArg& obFormat, std::string_view defaulttxt) {
  return getStringWithValues(key, stateCap, stateFormat, std::span(&obFormat, 1), defaulttxt);
}

std::string MutilLanguage::getStringWithValues(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                               std::span<const engine::FormatArg> values, std::string_view defaulttxt) {
  std::optional<std::string> text = Instance().Find(key);
  // Only a text that was found is filled. The default gets the letter case but no values, so a
  // default of "{0} left" keeps its placeholder.
  if (text && stateFormat != FormatText::None && stateFormat != FormatText::F_Array)
    text = engine::FormatList(*text, values);
  return WithCase(text.value_or(std::string(defaulttxt)), stateCap);
}

std::string MutilLanguage::getStringWithKeyNormal(std::string_view key, std::string_view defaulttxt) {
  return getStringWithKey(key, StateCapText::None, FormatText::None, {}, defaulttxt);
}

std::string MutilLanguage::getStringWithKey(std::string_view, const Table&, StateCapText, FormatText,
                                            const engine::FormatArg&) {
  throw std::logic_error("looking a key up in a given dictionary is not implemented");
}

void MutilLanguage::setText(engine::Text& textui, const std::string& defaulttxt) {
  auto* label = textui.object().Get<TextMutil>();
  // The fallback shows when there is no label, or when the label has no key or cannot fill its
  // text. An unknown key is no failure to the label, so it brings no fallback.
  if (!label || !label->setText()) ShowFallback(textui, defaulttxt);
}

void MutilLanguage::setTextWithKey(engine::Text& textui, const std::string& key, const std::string& defaulttxt) {
  auto* label = textui.object().Get<TextMutil>();
  // The label stores the key, so later language changes use it too. Without a label the key goes
  // unused.
  if (!label || !label->setText(key)) ShowFallback(textui, defaulttxt);
}

}  // namespace vormeg::sdk
