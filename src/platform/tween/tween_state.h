#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace engine {

/// What a Tween handle points at: one change, or a sequence of steps.
struct TweenState {
  /// Shows the eased fraction of the change.
  using Show = std::function<void(float)>;
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  /// Begins a tween. `prepare` reads the start values when it first moves; a sequence has none.
  static Tween Start(const Tracked& owner, float seconds, std::function<Show()> prepare);

  bool IsAlive() const { return !killed && owner; }
  /// With its delay and all its loops.
  double Length() const;
  /// Moves forward to a time counted from before its delay.
  void Seek(double time);
  /// Back to its start values, ready to play again.
  void Rewind();

  Ref<const Tracked> owner;
  std::function<Show()> prepare;
  Show show;
  Action onComplete;
  std::vector<Step> steps;
  float seconds = 0, delay = 0, lastStepStart = 0;
  int loops = 1, pass = 0;
  double elapsed = 0;
  Ease ease = Ease::kOutQuad;
  Clock clock = Clock::kScaled;
  bool yoyo = false, nested = false, finished = false, killed = false;

 private:
  void ShowPass(float fraction);
  void RewindSteps();
};

}  // namespace engine
