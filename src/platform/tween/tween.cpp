/*
 * Runs tweens from a shared list, which keeps them alive without a handle. Each frame AdvanceAll
 * adds the time to the listed tweens, and Seek turns elapsed time into a pass and a fraction,
 * which ShowPass shows through the tween's own function and hands on to its steps. A sequence is a
 * tween with steps; those leave the list and are moved by their parent. Killing and finishing only
 * set flags, and the list is swept after the frame's advance.
 */
#include "platform/tween/tween.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_state.h"

namespace engine {
namespace {

/// Sums of frame lengths fall a hair short of the round times that they stand for.
constexpr double kTimeSlack = 1e-5;

std::vector<std::shared_ptr<TweenState>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<TweenState>>;
  return running;
}

void Advance(TweenState& tween) {
  const float delta = Time::Delta(tween.clock);
  if (tween.nested || delta <= 0) return;
  try {
    tween.Seek(tween.elapsed += delta);
  } catch (const std::exception& error) {
    // A tween that throws ends here, and the rest of the list still runs.
    tween.killed = true;
    LogError("tween: {}", error.what());
  }
}

void AdvanceAll() {
  auto& running = Running();
  // By index, since callbacks may start tweens; those first move in the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) Advance(*running[i]);
  std::erase_if(running, [](const auto& tween) { return tween->nested || tween->finished || !tween->IsAlive(); });
}

const bool kHooked = Scene::AtStage(Stage::kTweens, AdvanceAll);

}  // namespace

Tween TweenState::Start(const Tracked& owner, float seconds, std::function<Show()> prepare) {
  auto state = std::make_shared<TweenState>();
  state->owner = &owner;
  state->seconds = std::max(seconds, 0.f);
  state->prepare = std::move(prepare);
  Running().push_back(state);
  return Tween(std::move(state));
}

double TweenState::Length() const {
  // The delay counts once, not for each loop: 0.5 and three loops of 2 seconds make 6.5.
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(seconds) * loops;
}

void TweenState::Seek(double time) {
  if (finished || !IsAlive() || time + kTimeSlack < delay) return;
  const bool ends = time + kTimeSlack >= Length();
  const double passes = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
  // With delay 0.5, 2 seconds and 3 loops, time 5 gives 2.25 passes: pass 2 at a quarter. At the
  // end it stays on the last pass, which is shown in full.
  const int wanted = ends ? loops - 1 : static_cast<int>(passes);
  for (; pass < wanted && IsAlive(); ++pass) {
    // Skipped passes matter only to steps, whose completion calls must still come once a pass.
    if (steps.empty()) continue;
    ShowPass(1);
    RewindSteps();
  }
  ShowPass(ends ? 1 : static_cast<float>(passes - pass));
  if (!ends || !IsAlive()) return;
  // Set before the call, so a callback that completes this tween again changes nothing.
  finished = true;
  Call(onComplete);
}

void TweenState::ShowPass(float fraction) {
  if (!IsAlive()) return;
  // Prepared at the first showing, after the delay, and kept for later passes and rewinds.
  if (prepare && !show) show = prepare();
  // In a yoyo the odd passes run backwards: pass 1 at 0.25 shows 0.75. Steps are not mirrored.
  if (show) show(Eased(ease, yoyo && pass % 2 == 1 ? 1 - fraction : fraction));
  for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i)
    steps[i].tween->Seek(static_cast<double>(fraction) * seconds - steps[i].start);
}

void TweenState::Rewind() {
  if (!IsAlive()) return;
  finished = false;
  pass = 0;
  if (show) show(0);
  RewindSteps();
}

void TweenState::RewindSteps() {
  // Back to front, so where steps change the same thing, the start of the earliest one stands
  // last.
  for (std::size_t i = steps.size(); i-- > 0 && IsAlive();) steps[i].tween->Rewind();
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) const {
  if (!state) return *this;
  state->loops = count == 0 ? 1 : count;
  state->yoyo = yoyo;
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (state) state->clock = clock;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state) state->onComplete = std::move(action);
  return *this;
}

Tween Tween::Append(const Tween& step) const {
  // Join starts with the latest appended step: after appending 2 and 1 seconds, joining 3 starts
  // at 2 and ends at 5.
  if (state) state->lastStepStart = state->seconds;
  return Join(step);
}

Tween Tween::Join(const Tween& step) const { return state ? Insert(state->lastStepStart, step) : *this; }

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  if (!state || !step.state) return *this;
  if (step.state->loops < 0) throw std::invalid_argument("an endless tween cannot be a step of a sequence");
  step.state->nested = true;
  state->steps.push_back({atSeconds, step.state});
  // The step's length is taken now, so a delay or loops given to it later do not count.
  state->seconds = std::max(state->seconds, atSeconds + static_cast<float>(step.state->Length()));
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (!state) return *this;
  state->lastStepStart = state->seconds;
  state->seconds += seconds;
  return *this;
}

Tween Tween::AppendCall(Action action) const {
  // An empty sequence finishes as soon as it is reached, so its completion serves as the call.
  return IsPlaying() ? Append(tween::Sequence(*state->owner).OnComplete(std::move(action))) : *this;
}

bool Tween::IsPlaying() const { return state && state->IsAlive() && !state->finished; }

void Tween::Kill() const {
  if (!state) return;
  state->killed = true;
  for (const TweenState::Step& step : state->steps) Tween(step.tween).Kill();
}

void Tween::Complete() const {
  // An endless tween has no end to show, so it is killed and its completion callback does not run.
  if (!state || state->loops < 0) return Kill();
  std::shared_ptr(state)->Seek(state->Length());  // a callback may overwrite this handle
}

Tween tween::Sequence(const Tracked& owner) { return TweenState::Start(owner, 0, nullptr); }

void tween::KillAll(const Tracked& owner) {
  for (const auto& state : Running())
    if (state->owner == &owner) Tween(state).Kill();
}

}  // namespace engine
