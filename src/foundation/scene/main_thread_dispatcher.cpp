/*
 * Collects work in one locked queue and starts it in the frame step of the dispatcher that holds
 * `instance`. Plain actions are wrapped as routines, so both kinds share the queue and its order.
 * The queue belongs to the module, not to the object, so work left when a dispatcher is destroyed
 * waits for one that wakes later.
 */
#include "foundation/scene/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<MainThreadDispatcher>();

std::atomic<MainThreadDispatcher*> instance = nullptr;  // not a Ref, which is for the main thread only
// Recursive because OnFrame holds it while starting work, which may call Enqueue on the same
// thread; a plain mutex could deadlock there.
std::recursive_mutex queueLock;
std::deque<engine::Routine> executionQueue;

engine::Routine ActionWrapper(engine::Action action) {
  action();
  co_return;
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  if (MainThreadDispatcher* dispatcher = instance) return *dispatcher;
  throw std::runtime_error("the MainThreadDispatcher object could not be found; add it to the scene");
}

bool MainThreadDispatcher::Exists() { return instance != nullptr; }

void MainThreadDispatcher::Enqueue(engine::Routine action) {
  const std::lock_guard lock(queueLock);
  executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(engine::Action action) { Enqueue(ActionWrapper(std::move(action))); }

void MainThreadDispatcher::OnWake() {
  if (!instance) instance = this;
}

void MainThreadDispatcher::OnFrame() {
  if (instance != this) return;
  const std::lock_guard lock(queueLock);
  while (!executionQueue.empty()) {
    // Taken off the queue before it starts, since starting it may append more work, which this
    // loop then reaches too.
    engine::Routine next = std::move(executionQueue.front());
    executionQueue.pop_front();
    StartRoutine(std::move(next));
  }
}

void MainThreadDispatcher::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace vormeg::sdk
