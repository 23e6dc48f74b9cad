/*
 * Turns changes of a component's flags into wake, enable and disable steps, and hands its delayed
 * calls and routines to the scheduler. Sync compares the flags with what was last delivered, so an
 * extra call does no harm.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  // Before the wake a change is only noted; the Sync that wakes the component then reads it.
  if (awake) Sync();
}

void Component::CallLater(std::string_view name, float seconds, Action action, Clock clock) {
  // The 0 is the interval: this call does not repeat.
  scheduler::AddCall(*this, name, clock, seconds, 0, std::move(action));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, Action action, Clock clock) {
  scheduler::AddCall(*this, name, clock, delay, interval, std::move(action));
}

void Component::CancelCall(std::string_view name) { scheduler::CancelCalls(*this, name); }
bool Component::IsCallPending(std::string_view name) const { return scheduler::HasCall(*this, name); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->activeInScene()) return {};
  // Set before the start because the first step runs at once and may deactivate the object;
  // StopRoutines would otherwise skip the scheduler.
  hasRoutines = true;
  return scheduler::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines, false)) scheduler::StopRoutines(*this);
}

void Component::LogFailure(const std::exception& error) const {
  LogError("{} on {}: {}", ClassName(typeid(*this)), owner->Path(), error.what());
}

void Component::Sync() {
  // `awake` is set before OnWake runs, so a SetEnabled inside it comes back here without waking
  // twice. If that inner call already delivered OnEnable, the comparison below finds nothing left
  // to do.
  if (!owner->activeInScene()) {
    StopRoutines();
  } else if (!std::exchange(awake, true)) {
    Deliver(&Component::OnWake);
  }
  // Read only now: waking may have changed either flag.
  const bool wanted = isEnabled && owner->activeInScene();
  if (wanted == live) return;
  // State and step lists change before delivery, so the handler sees the new isLive, and a
  // std::exception from it does not undo the switch.
  live = wanted;
  Scene::UpdateStepLists(*this);
  Deliver(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Deliver(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free. On failure it is null and the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string name = full ? full.get() : type.name();
  // Searching back from the first '<' spares colons in template arguments:
  // "engine::Pool<engine::Body>" gives "Pool<engine::Body>". Without a colon, npos + 1 wraps to 0
  // and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace engine
