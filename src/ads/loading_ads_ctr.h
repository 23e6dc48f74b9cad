#pragma once

#include <functional>

#include "foundation/sdk.h"
#include "platform/scene/component.h"

namespace vormeg::sdk {

/// An overlay that stays up until a rewarded ad is ready, for 3 s at most. Its parent comes and goes with it.
class LoadingAdsCtr : public engine::Component {
 public:
  /// Gets 1 when an ad is ready, and 0 when the wait has run out.
  using onSHowPgr = std::function<void(int state)>;

  void showPgr(onSHowPgr cb);

  void OnEnable() override { StartRoutine(GiveUpLater()); }
  void OnFrame() override;

 private:
  engine::Routine GiveUpLater();
  void Finish(int state);
  void SetShown(bool shown);

  onSHowPgr _cb;
};

}  // namespace vormeg::sdk
