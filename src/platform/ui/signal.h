#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"

namespace engine {

class Json;
class Object;
class Source;

/// The messages that content has bound to an event: "Close", "Buy:3", {"to": "Hud", "send": "Attack"}, or a list.
class MessageBindings {
 public:
  MessageBindings() = default;
  explicit MessageBindings(std::string_view message) { Add(message, nullptr); }

  void Read(const Json& json, Source& source);
  bool IsBound() const { return !bindings.empty(); }
  /// Each goes to the nearest object that handles it, from `sender` (or its "to") up; it is an error if none does.
  /// Those without a text of their own carry `value`.
  void Send(Object& sender, const std::string& value) const;

 private:
  struct Binding {
    std::string message, text;
    Ref<Object> receiver;
  };

  void Add(std::string_view message, Object* receiver);

  std::vector<Binding> bindings;
};

namespace detail {
inline std::string MessageText() { return {}; }
inline std::string MessageText(bool value) { return value ? "true" : "false"; }
inline std::string MessageText(const std::string& value) { return value; }
std::string MessageText(float value);
template <class T>
std::string MessageText(const T&) {
  return {};
}
}  // namespace detail

/// An event that code subscribes to and that content can bind too, when it is listed as a field.
template <class... Arguments>
class Signal : public Event<Arguments...>, public MessageBindings {
 public:
  bool IsHeard() const { return IsBound() || !this->empty(); }
  /// Sends the bound messages, then raises the event.
  void Fire(Object& sender, Arguments... arguments) const {
    if (IsBound()) Send(sender, detail::MessageText(arguments...));
    this->Raise(arguments...);
  }
};

}  // namespace engine
