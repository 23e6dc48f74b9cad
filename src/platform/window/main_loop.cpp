#include "platform/window/main_loop.h"

#include <chrono>
#include <thread>

#include "platform/scene/scene.h"
#include "platform/window/leaving.h"
#include "platform/window/window.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
constexpr int kMostFramesAtOnce = 5;
/// A frame that is overdue by less than this waits for the next picture. Without the slack, a display that refreshes
/// at about the frame rate would get two frames in one picture whenever its beat and the clock's cross.
constexpr auto kSlack = kFrame / 2;
constexpr std::chrono::milliseconds kMinimizedNap{50};

}  // namespace

void RunMainLoop(Window& window) {
  SteadyClock::time_point due = SteadyClock::now();
  for (window.PollEvents(); !leaving::Decided(); window.PollEvents()) {
    if (window.minimized() && !leaving::Asked()) {  // a request to leave is answered all the same
      std::this_thread::sleep_for(kMinimizedNap);
      due = SteadyClock::now();
      continue;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    due = std::max(due, now - kFrame * (kMostFramesAtOnce - 1) - kSlack);
    do {
      Scene::RunFrame();
      due += kFrame;
    } while (due + kSlack <= now);
    window.Show();
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
