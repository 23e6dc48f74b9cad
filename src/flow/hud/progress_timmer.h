#pragma once

#include "platform/scene/component.h"

namespace engine {
class Text;
}

namespace quillmar {

/// The battle's clock, in minutes and seconds.
class ProgressTimmer : public engine::Component {
 public:
  void ResetText() { Show(0); }
  void ResetTime() { Reset(0); }
  /// Sets the length of a countdown.
  void Reset(float seconds);
  /// Counts down: shows what is left after `seconds`.
  void UpdateProgress(float seconds);
  /// Counts up.
  void UpdateProgressReverse(float seconds);

  void Describe(engine::Fields& fields) override;

 private:
  void Show(float seconds);

  engine::Ref<engine::Text> textTime;
  float currentProgress = 0, timeProgress = 0;
  /// The whole seconds on show; none at first.
  int shownSeconds = -1;
};

}  // namespace quillmar
