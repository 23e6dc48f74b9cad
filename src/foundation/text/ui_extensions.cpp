/*
 * Fills a label in one call. The functions that set words or size go through Prepare, which finds
 * or adds the TextMutil, applies the size, runs the caller's step, and logs whatever is thrown.
 * The label then swaps the font when it starts. The key is used once and not stored in the label,
 * so showing it in a new language takes another call.
 */
#include "foundation/text/ui_extensions.h"

#include "foundation/text/text_mutil.h"
#include "platform/core/log.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace vormeg::sdk::UIExtensions {
namespace {

/// Gives the text a TextMutil that leaves the words alone, then has `fill` set them.
template <class Fill>
void Prepare(engine::Text* text, std::optional<float> sizeRate, Fill fill) {
  try {
    // Thrown inside the try, so a null text is logged like other failures and does not reach the
    // caller.
    if (!text) throw std::invalid_argument("there is no text to fill");
    auto* existing = text->object().Get<TextMutil>();
    // An existing label is reused, so repeated calls do not pile up components.
    TextMutil& label = existing ? *existing : text->object().Add<TextMutil>();
    // With both flags off, a label that has yet to start will not replace the words set below with
    // the text of its own key. A label just added has setOnAwake false already, so waking does not
    // write either.
    label.Initialized(false, false);
    if (sizeRate) label.Resize(*sizeRate);
    fill();
  } catch (const std::exception& error) {
    engine::LogError("vormsdk: ex={}", error.what());
  }
}

void ShowKey(engine::Text* text, std::string_view key, std::optional<float> sizeRate, StateCapText stateCap,
             FormatText stateFormat, const engine::FormatArg& obFormat) {
  // Returns before Prepare, so an empty key adds no component and logs nothing.
  if (key.empty()) return;
  Prepare(text, sizeRate,
          [&] { text->SetText(MutilLanguage::getStringWithKey(key, stateCap, stateFormat, obFormat)); });
}

void ShowFromDictionary(engine::Text* text, std::string_view key, const MutilLanguage::Table& dataLang,
                        std::optional<float> sizeRate, StateCapText stateCap, FormatText stateFormat,
                        const engine::FormatArg& obFormat) {
  // Past this test, the overload that takes a dictionary throws, and Prepare logs it before
  // SetText is reached.
  if (key.empty() || dataLang.empty()) return;
  Prepare(text, sizeRate,
          [&] { text->SetText(MutilLanguage::getStringWithKey(key, dataLang, stateCap, stateFormat, obFormat)); });
}

}  // namespace

void SetValue(engine::Text* text, const engine::FormatArg& value) {
  // No rate means that Resize is not called, so a later font swap may still scale the size. The
  // lambda can capture by reference because Prepare runs it before returning.
  Prepare(text, std::nullopt, [&] { text->SetText(value.ToString()); });
}

void SetValue(engine::Text* text, const engine::FormatArg& value, float sizeRate) {
  Prepare(text, sizeRate, [&] { text->SetText(value.ToString()); });
}

void SetText(engine::Text* text, std::string_view key, StateCapText stateCap, FormatText stateFormat,
             const engine::FormatArg& obFormat) {
  ShowKey(text, key, std::nullopt, stateCap, stateFormat, obFormat);
}

void SetText(engine::Text* text, std::string_view key, float sizeRate, StateCapText stateCap, FormatText stateFormat,
             const engine::FormatArg& obFormat) {
  ShowKey(text, key, sizeRate, stateCap, stateFormat, obFormat);
}

void SetText(engine::Text* text, std::string_view key, StateCapText stateCap, FormatText stateFormat,
             std::span<const engine::FormatArg> obFormat) {
  if (key.empty()) return;
  // Several values go to getStringWithValues as a span; ShowKey takes a single one.
  Prepare(text, std::nullopt,
          [&] { text->SetText(MutilLanguage::getStringWithValues(key, stateCap, stateFormat, obFormat)); });
}

void SetTextFromDic(engine::Text* text, std::string_view key, const MutilLanguage::Table& dataLang,
                    StateCapText stateCap, FormatText stateFormat, const engine::FormatArg& obFormat) {
  ShowFromDictionary(text, key, dataLang, std::nullopt, stateCap, stateFormat, obFormat);
}

void SetTextFromDic(engine::Text* text, std::string_view key, const MutilLanguage::Table& dataLang, float sizeRate,
                    StateCapText stateCap, FormatText stateFormat, const engine::FormatArg& obFormat) {
  ShowFromDictionary(text, key, dataLang, sizeRate, stateCap, stateFormat, obFormat);
}

void SetSize(engine::Text* text, float sizeRate) {
  // The step is empty because Prepare does the sizing, and the words stay. Resize also marks the
  // size as fixed, so a font swap keeps it.
  Prepare(text, sizeRate, [] {});
}

engine::Object* RectTransform(engine::Object& object) { return object.rect() ? &object : nullptr; }
engine::Object* RectTransform(const engine::Component& component) { return RectTransform(component.object()); }

void AddEventTriggerListener(engine::PointerEvents& trigger, EventTriggerType eventType,
                             std::function<void(const engine::Pointer&)> callback) {
  // Must keep the order of EventTriggerType, whose values serve as indexes: Drag is 4 and picks
  // onDrag.
  const std::array signals{&trigger.onDown,      &trigger.onUp,   &trigger.onClick,
                           &trigger.onBeginDrag, &trigger.onDrag, &trigger.onEndDrag};
  // A value outside the enum makes at() throw std::out_of_range before anything is subscribed.
  // Prepare is not involved here, so the exception reaches the caller.
  signals.at(static_cast<std::size_t>(eventType))->Subscribe(&trigger, std::move(callback));
}

}  // namespace vormeg::sdk::UIExtensions
