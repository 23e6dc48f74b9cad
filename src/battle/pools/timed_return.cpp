/*
 * Deactivates an object once its time on the scaled clock has run out, which frees it for its
 * pool; starting the timer again moves the deadline.
 */
#include "battle/pools/timed_return.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SetInActiveAfterTime, SetInActiveAfterTimeOnDemand>();

}  // namespace

void SetInActiveAfterTimeOnDemand::StartTimer() {
  isCounting = object().activeInScene();
  deadline = engine::Time::Exact(engine::Clock::kScaled) + secondsToWait;
}

void SetInActiveAfterTimeOnDemand::OnFrame() {
  if (isCounting && engine::Time::Exact(engine::Clock::kScaled) >= deadline) object().SetActive(false);
}

}  // namespace quillmar
