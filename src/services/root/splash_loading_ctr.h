#pragma once

#include <optional>
#include <string>

#include "foundation/sdk.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vormeg::sdk {

/// The splash's progress bar. It runs on real time, and holds the game and its input until it is full.
class SplashLoadingCtr : public engine::Component {
 public:
  /// With `isWaitCondition`, the bar hurries once the remote configuration has arrived and `minwait` has passed.
  void showLoading(float time, int isWaitCondition, float minwait);
  void onGetConfig() { stateGetCf = Config::kArrived; }

  /// The fill x 100, truncated, from 0 to 100, and "%".
  static std::string PercentText(float fill);

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

 private:
  enum class Config { kWaiting, kArrived, kHurrying };

  void ShowProgress(float fill);
  void Finish();

  engine::Ref<engine::Image> imgFill;
  engine::Ref<engine::Text> txtFill;
  std::optional<engine::Hold> hold;
  int isWaitConfig = 0;
  Config stateGetCf = Config::kWaiting;
  float toTimeWait = 2, minWait = 2, timestep1 = 0, timestep2 = 0, timeRun = 0, kTime = 1;
};

}  // namespace vormeg::sdk
