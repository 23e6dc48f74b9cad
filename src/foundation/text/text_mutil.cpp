/*
 * Ties a label to the language table over its lifetime. OnStart swaps the font if the language
 * needs it, fills the text, and enters the label in MutilLanguage's list, through which setLang
 * refreshes it. OnDestroy takes it out again.
 */
#include "foundation/text/text_mutil.h"

#include "foundation/seam.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<TextMutil>();

/// Sizes are whole numbers, but for the fractions of a unit that text in the world has.
float WholeSize(float size) { return size < 1 ? size : std::trunc(size); }

}  // namespace

void TextMutil::Describe(engine::Fields& fields) {
  fields("key", key)("typeText", typeText)("stateCap", stateCap)("stateFormat", stateFormat)("objectFormat",
                                                                                             objectFormat);
  fields("setOnStart", setOnStart)("setOnAwake", setOnAwake)("sizeRate", sizeRate);
}

void TextMutil::OnWake() {
  if (setOnAwake) setText();
}

void TextMutil::OnStart() {
  GetFontSize();
  if (MutilLanguage::Instance().isChangeFont()) changeFont();
  if (setOnStart) setText();
  MutilLanguage::Instance().listTxt.emplace_back(this);
}

void TextMutil::OnDestroy() { std::erase(MutilLanguage::Instance().listTxt, this); }

bool TextMutil::setText() {
  if (key.empty()) return false;
  // The other kinds report success though nothing is written, so callers do not show their
  // fallback.
  if (typeText != TypeText::Text_UI) return true;
  try {
    object().Require<engine::Text>().SetText(MutilLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat));
    return true;
  } catch (const std::exception& error) {
    engine::LogError("vormsdk: ex={}", error.what());
    return false;
  }
}

bool TextMutil::setText(std::string newKey) {
  key = std::move(newKey);
  return setText();
}

void TextMutil::changeFont() {
  auto* text = object().Get<engine::Text>();
  if (!text || typeText != TypeText::Text_UI) return;
  const ReplacementFont replacement = Seam::Get().replacementFont();
  text->font = replacement.fontReplace;
  // An authored size of 25 with a factor of 0.5 gives 12.5, cut to 12. A size set by Resize is
  // left alone.
  if (!fixedSize) text->fontSize = WholeSize(GetFontSize() * replacement.fontSize * sizeRate);
  text->lineSpacing = replacement.lineSpacing;
}

void TextMutil::Resize(float rate) {
  object().Require<engine::Text>().fontSize = WholeSize(GetFontSize() * rate);
  fixedSize = true;
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
  setOnStart = isSetStart;
  setOnAwake = isSetAwake;
  GetFontSize();
}

float TextMutil::GetFontSize() {
  // Zero means not recorded yet. Later calls return the first value, so factors do not build up:
  // from 30, Resize(0.5) gives 15 however often it is called.
  if (const auto* text = object().Get<engine::Text>(); text && fontSize == 0) fontSize = text->fontSize;
  return fontSize;
}

}  // namespace vormeg::sdk
