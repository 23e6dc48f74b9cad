#pragma once

#include <functional>

#include "foundation/text/mutil_language.h"

namespace engine {
class Component;
class Object;
class PointerEvents;
struct Pointer;
}  // namespace engine

/// Ways to fill a label that also give it the current language's font. A failure is logged and leaves it as it was.
namespace vormeg::sdk::UIExtensions {

/// Shows a text or a number as it is. `sizeRate` is a factor on the authored font size.
void SetValue(engine::Text* text, const engine::FormatArg& value);
void SetValue(engine::Text* text, const engine::FormatArg& value, float sizeRate);

/// Shows the text of a key; an empty key does nothing.
void SetText(engine::Text* text, std::string_view key, StateCapText stateCap = StateCapText::None,
             FormatText stateFormat = FormatText::None, const engine::FormatArg& obFormat = {});
void SetText(engine::Text* text, std::string_view key, float sizeRate, StateCapText stateCap = StateCapText::None,
             FormatText stateFormat = FormatText::None, const engine::FormatArg& obFormat = {});
/// The values fill "{0}", "{1}" and so on.
void SetText(engine::Text* text, std::string_view key, StateCapText stateCap, FormatText stateFormat,
             std::span<const engine::FormatArg> obFormat);

/// Not supported: with a key and a dictionary that is not empty these log a failure.
void SetTextFromDic(engine::Text* text, std::string_view key, const MutilLanguage::Table& dataLang,
                    StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                    const engine::FormatArg& obFormat = {});
void SetTextFromDic(engine::Text* text, std::string_view key, const MutilLanguage::Table& dataLang, float sizeRate,
                    StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                    const engine::FormatArg& obFormat = {});

void SetSize(engine::Text* text, float sizeRate);

/// The object if it has a rectangle, else none.
engine::Object* RectTransform(engine::Object& object);
engine::Object* RectTransform(const engine::Component& component);

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// The callback lasts as long as the trigger.
void AddEventTriggerListener(engine::PointerEvents& trigger, EventTriggerType eventType,
                             std::function<void(const engine::Pointer&)> callback);

}  // namespace vormeg::sdk::UIExtensions
