#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/ref.h"
#include "platform/scene/time.h"

namespace engine {

class RunningRoutine;

/// Work spread over frames: a coroutine that `Component::StartRoutine` runs, or that another routine awaits.
/// Take parameters by value, and write routines as functions: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle.promise().running = caller.promise().running;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a routine awaits. It always resumes in a later frame.
struct [[nodiscard]] Wait {
  Clock clock = Clock::kReal;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Clock::kScaled, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Clock::kReal, seconds, {}}; }
/// Asked once a frame. Capture only pointers, references and numbers: g++ 12 mishandles other temporaries in co_await.
inline Wait Until(std::function<bool()> condition) { return {Clock::kReal, 0, std::move(condition)}; }

/// A started routine. Reads as not running once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

  bool IsRunning() const { return routine; }
  void Stop();

 private:
  Ref<RunningRoutine> routine;
};

}  // namespace engine
