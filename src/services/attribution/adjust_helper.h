#pragma once

#include <string>
#include <vector>

#include "foundation/scene/singleton.h"
#include "foundation/seam.h"

namespace vormeg::sdk {

/// An event of the first attribution service, and its tokens there.
struct MyAdjustEvent {
  const std::string& getEventToken() const { return TokenAndroid; }
  void Describe(engine::Fields& fields);

  std::string name;
  std::string TokenAndroid{}, TokenIOS{};
};

/// Sends the game's milestones to the first attribution service.
class AdjustHelper : public FirstInstance<AdjustHelper> {
 public:
  /// Dropped until the service has started.
  static void LogEvent(AdjustEventName nameEvent, const Seam::Parameters& parameters = {});
  static bool IsEditor() { return false; }

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool eventBuffering = false, sendInBackground = false, launchDeferredDeeplink = true;
  int logLevel = 3, environment = 1;
  /// In the order of AdjustEventName.
  std::vector<MyAdjustEvent> listEvent{{"AdsFull"}, {"AdsGift"}, {"AdsTotal"}};
  bool isInit = false;
};

}  // namespace vormeg::sdk
