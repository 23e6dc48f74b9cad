#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

/// Calls `action` unless it is empty. It runs on a copy, so the action may replace itself.
template <class... Parameters, class... Arguments>
void Call(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
  if (action) std::function<void(Parameters...)>{action}(std::forward<Arguments>(arguments)...);
}

/// Wraps a callback so that it does nothing once its owner is gone: `Send(Owned(this, [this](Reply r) { ... }))`.
template <class F>
auto Owned(const Tracked* owner, F callback) {
  return [life = Ref<const Tracked>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
    if (life) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

/// A list of handlers, each of which ends with its owner. Handlers may subscribe and unsubscribe while it is raised;
/// new ones first hear the next raising.
template <class... Arguments>
class Event {
 public:
  using Handler = std::function<void(Arguments...)>;

  /// With a null owner the handler stays for the whole run.
  void Subscribe(const Tracked* owner, Handler handler) {
    Drop([](const Entry& entry) { return entry.owned && !entry.owner; });
    entries.push_back(std::make_shared<Entry>(Entry{owner, owner != nullptr, false, std::move(handler)}));
  }
  /// Removes every handler of that owner.
  void Unsubscribe(const Tracked* owner) {
    Drop([owner](const Entry& entry) { return entry.owner.get() == owner && entry.owned == (owner != nullptr); });
  }
  void Clear() {
    Drop([](const Entry&) { return true; });
  }
  bool empty() const { return entries.empty(); }

  void Raise(Arguments... arguments) const {
    if (entries.size() == 1) {  // the usual case needs no copy of the list
      std::shared_ptr(entries.front())->Deliver(arguments...);
    } else {
      for (const auto& entry : std::vector(entries)) entry->Deliver(arguments...);
    }
  }

 private:
  struct Entry {
    Ref<const Tracked> owner;
    bool owned, dropped;
    Handler handler;

    void Deliver(Arguments... arguments) const {
      if (!dropped && (!owned || owner)) handler(arguments...);
    }
  };

  template <class Predicate>
  void Drop(Predicate matches) {
    std::erase_if(entries, [&](const auto& entry) { return entry->dropped = matches(*entry); });
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
