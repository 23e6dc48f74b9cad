#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/routine.h"

namespace engine {

class Component;

/// Holds the delayed calls and routines of all components. Game code reaches it through Component.
namespace scheduler {

/// With an interval above 0 the call repeats.
void AddCall(Component& owner, std::string_view name, Clock clock, float delay, float interval, Action action);
/// An empty name cancels all of the owner's calls.
void CancelCalls(const Component& owner, std::string_view name);
bool HasCall(const Component& owner, std::string_view name);

RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutines(const Component& owner);

/// Runs the calls, then the routines, that are due.
void RunDue();
/// Frees what has ended. Must not be called from inside a routine.
void Sweep();

}  // namespace scheduler
}  // namespace engine
