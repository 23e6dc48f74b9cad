/*
 * Turns authored JSON into message bindings and sends them up the object tree when a signal fires.
 * A binding without a receiver starts at the sender.
 */
#include "platform/ui/signal.h"

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace engine {
namespace {

struct AddressedMessage {
  std::string send;
  Ref<Object> to;

  void Describe(Fields& fields) { fields("send", send)("to", to); }
};

}  // namespace

// Lists are read recursively and add to what is already bound; null binds nothing.
void MessageBindings::Read(const Json& json, Source& source) {
  if (json.IsArray()) {
    for (const Json& item : json.items()) Read(item, source);
  } else if (json.IsObject()) {
    AddressedMessage addressed;
    ReadValue(json, addressed, source);
    Add(addressed.send, addressed.to);
  } else if (!json.IsNull()) {
    Add(json.AsText(), nullptr);
  }
}

// Splits at the first colon: "Buy:3" becomes the message "Buy" with the text "3", and any later
// colon stays in the text.
void MessageBindings::Add(std::string_view message, Object* receiver) {
  const std::size_t colon = message.find(':');
  const std::string_view text = colon == std::string_view::npos ? "" : message.substr(colon + 1);
  bindings.push_back({std::string(message.substr(0, colon)), std::string(text), receiver});
}

void MessageBindings::Send(Object& sender, const std::string& value) const {
  for (const Binding& binding : bindings) {
    Object& first = binding.receiver ? *binding.receiver : sender;
    if (first.destroyed()) continue;
    if (!first.SendMessageUp(binding.message, binding.text.empty() ? value : binding.text))
      LogError("nothing handles the message \"{}\" of {}", binding.message, sender.Path());
  }
}

// Serves float signals. An int argument matches the template in the header better, and so carries
// no text.
std::string detail::MessageText(float value) { return fmt::format("{}", value); }

}  // namespace engine
