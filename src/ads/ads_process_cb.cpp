/*
 * Holds actions from any thread in one locked list and runs them on the frame loop. Enqueue stamps
 * each with its time and delay; OnFrame takes the due ones out one at a time and runs them.
 */
#include "ads/ads_process_cb.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "foundation/util/sdk_util.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<AdsProcessCB>();

std::mutex queueLock;
std::vector<AdsCBPro> _executionQueue;

std::int64_t Milliseconds(float seconds) {
  // A delay that is infinite or not a number becomes the smallest integer, which TakeDue treats as
  // due at once.
  return std::isfinite(seconds) ? static_cast<std::int64_t>(seconds * 1000) : std::numeric_limits<std::int64_t>::min();
}

bool IsQueueEmpty() {
  const std::lock_guard lock(queueLock);
  return _executionQueue.empty();
}

}  // namespace

AdsCBPro::AdsCBPro(engine::Action cb, float delaySeconds)
    : cb(std::move(cb)), timeDelay(Milliseconds(delaySeconds)), tAddCb(SdkUtil::CurrentTimeMilis()) {}

AdsProcessCB& AdsProcessCB::Instance() {
  if (!Exists()) throw std::logic_error("the scene has no AdsProcessCB");
  return *_instance;
}

void AdsProcessCB::OnWake() {
  if (!_instance) _instance = this;
}

void AdsProcessCB::Enqueue(engine::Action action, float delay) {
  const std::lock_guard lock(queueLock);
  _executionQueue.emplace_back(std::move(action), delay);
}

void AdsProcessCB::OnFrame() {
  if (IsQueueEmpty()) return;
  // Read once per drain: an action queued meanwhile with kNextFrame, which is 1 ms, has not aged
  // enough and waits, while one without a delay still runs in this drain.
  tcurr = SdkUtil::CurrentTimeMilis();
  std::size_t index = 0;
  // The lock is held only inside TakeDue, so a running action may call Enqueue without a deadlock.
  while (const auto entry = TakeDue(index))
    if (entry->cb) entry->cb();
}

std::optional<AdsCBPro> AdsProcessCB::TakeDue(std::size_t& index) const {
  const std::lock_guard lock(queueLock);
  for (; index < _executionQueue.size(); ++index) {
    const auto entry = _executionQueue.begin() + static_cast<std::ptrdiff_t>(index);
    if (entry->timeDelay != 0 && tcurr - entry->tAddCb < entry->timeDelay) continue;
    AdsCBPro due = std::move(*entry);
    // Erasing moves the next entry to `index`, which therefore must not advance.
    _executionQueue.erase(entry);
    return due;
  }
  return std::nullopt;
}

}  // namespace vormeg::sdk
