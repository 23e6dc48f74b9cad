#pragma once

#include "platform/scene/component.h"

namespace quillmar {

/// Gives its object back to the pool a while after `StartTimer`.
class SetInActiveAfterTimeOnDemand : public engine::Component {
 public:
  /// Does nothing on an inactive object.
  void StartTimer();

  void Describe(engine::Fields& fields) override { fields("secondsToWait", secondsToWait); }
  void OnFrame() override;
  void OnDisable() override { isCounting = false; }

  float secondsToWait = 1;

 private:
  // A deadline rather than a routine, because effects come and go in every frame and a routine allocates.
  double deadline = 0;
  bool isCounting = false;
};

/// Gives its object back to the pool a while after it was taken.
class SetInActiveAfterTime : public SetInActiveAfterTimeOnDemand {
 public:
  void OnEnable() override { StartTimer(); }
};

}  // namespace quillmar
