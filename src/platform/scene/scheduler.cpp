/*
 * Keeps one list of delayed calls and one of routines, and runs what is due from both in RunDue.
 * Stopping or cancelling only marks an entry, and Sweep erases the marked ones later, so indexes
 * stay valid while RunDue walks the lists. A routine runs until it awaits a Wait, whose
 * await_suspend stores the clock, deadline and condition in the RunningRoutine for the next RunDue
 * to test. A std::exception from an action or a routine is logged through its owner, and the rest
 * still run.
 */
#include "platform/scene/scheduler.h"

#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace engine {
namespace {

/// Float delays such as 0.1f are a hair longer than the frames they stand for.
constexpr double kSlack = 1e-5;

// 0.1f is about 0.1000000015, so without the slack a real-clock call added in frame 0 with that
// delay would miss frame 6, where the clock reads 0.1.
bool IsDue(Clock clock, double deadline) { return Time::Exact(clock) + kSlack >= deadline; }

}  // namespace

/// A routine between its steps: where it stands and what it waits for.
class RunningRoutine : public Tracked {
 public:
  // Waits find this object through the promise, so its address must not change; the list therefore
  // holds it by unique_ptr.
  RunningRoutine(Component& owner, Routine started) : owner(&owner), root(std::move(started)), current(root.handle) {
    root.handle.promise().running = this;
  }

  void Suspend(Routine::Handle waiting, const Wait& wait) {
    current = waiting;
    clock = wait.clock;
    deadline = Time::Exact(clock) + wait.seconds;
    condition = wait.condition;
    frame = Time::Frame();
  }

  // The frame check makes even a wait of zero seconds last until the next frame.
  void ResumeIfDue() {
    if (destroyed() || frame == Time::Frame() || !IsDue(clock, deadline)) return;
    Resume();
  }

  void Resume() {
    try {
      // A false condition leaves the deadline and frame as they are, so it is asked again on the
      // next RunDue.
      if (condition && !condition()) return;
      current.resume();
      if (!root.handle.done()) return;
      root.await_resume();
    } catch (const std::exception& error) {
      owner->LogFailure(error);
    }
    Stop();
  }

  /// The coroutine may be the caller, so it is only freed by the sweep.
  void Stop() { MarkDestroyed(); }

  Component* const owner;

 private:
  Routine root;
  Routine::Handle current;
  Clock clock = Clock::kReal;
  double deadline = 0;
  std::int64_t frame = 0;
  std::function<bool()> condition;
};

void Wait::await_suspend(Routine::Handle waiting) const { waiting.promise().running->Suspend(waiting, *this); }

void RoutineHandle::Stop() {
  if (routine) routine->Stop();
}

namespace scheduler {
namespace {

struct DelayedCall {
  Ref<Component> owner;  // none once the call has run or is cancelled
  Name name;
  Clock clock;
  double deadline;
  float interval;
  Action action;

  bool Matches(const Component& component, Name wanted) const {
    return owner == &component && (wanted.empty() || name == wanted);
  }
};

auto& calls = *new std::vector<DelayedCall>;
auto& routines = *new std::vector<std::unique_ptr<RunningRoutine>>;

void RunCall(DelayedCall& call) {
  // Both are copied out: the action may add calls, which moves this one.
  const Component* owner = call.owner;
  const Action action = call.interval > 0 ? call.action : std::move(call.action);
  if (call.interval > 0) {
    // Counting on from the old deadline, not from now, keeps lateness from adding up over the
    // repeats.
    call.deadline += call.interval;
  } else {
    // Cleared before the action runs, so HasCall no longer counts this call and the action may add
    // one of the same name.
    call.owner = nullptr;
  }
  try {
    action();
  } catch (const std::exception& error) {
    owner->LogFailure(error);
  }
}

}  // namespace

void AddCall(Component& owner, std::string_view name, Clock clock, float delay, float interval, Action action) {
  calls.push_back({&owner, name, clock, Time::Exact(clock) + delay, interval, std::move(action)});
}

void CancelCalls(const Component& owner, std::string_view name) {
  const Name wanted = name;
  for (DelayedCall& call : calls)
    if (call.Matches(owner, wanted)) call.owner = nullptr;
}

bool HasCall(const Component& owner, std::string_view name) {
  const Name wanted = name;
  return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& call) { return call.Matches(owner, wanted); });
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  RunningRoutine* running = routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  // The routine runs up to its first wait before the caller gets the handle.
  running->Resume();
  return RoutineHandle(running);
}

void StopRoutines(const Component& owner) {
  for (const auto& routine : routines)
    if (routine->owner == &owner) routine->Stop();
}

void RunDue() {
  // The count is fixed first, so a call added by an action waits for the next RunDue, even with no
  // delay.
  for (std::size_t i = 0, count = calls.size(); i < count; ++i)
    if (calls[i].owner && IsDue(calls[i].clock, calls[i].deadline)) RunCall(calls[i]);
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue();
}

void Sweep() {
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
  std::erase_if(routines, [](const auto& routine) { return routine->destroyed(); });
}

}  // namespace scheduler
}  // namespace engine
