#pragma once

#include <string>

#include "foundation/scene/singleton.h"
#include "services/ad_state.h"

namespace vormeg::sdk {

/// Receives the device plugin's messages about app-open ads, tracking, focus and consent.
class GameAdsHelperBridge : public FirstInstance<GameAdsHelperBridge> {
 public:
  /// The kinds of CBRequestGDPR.
  enum Consent { kFormShown, kFormResult, kFormFinished };

  static inline engine::Event<int, const std::string&> CBRequestGDPR;
  /// No app-open request has been handled yet.
  static inline bool isFirst = true;

  void Listen(engine::Messages& messages) override;
  void OnWake() override;
  void OnApplicationPause(bool paused) override { isCovered = paused; }

 private:
  using Handler = void (GameAdsHelperBridge::*)(const std::string&);

  void Queue(Handler handler, const std::string& text);
  void ShowOpenAds(const std::string& text);
  void ShowOpenAdsRe(const std::string& text);
  void OnShowOpenNative(const std::string& text);
  void OnOpenAdPaid(const std::string& text);
  void OnOpenAdResult(AD_State state);
  void PauseGame();
  void ResumeGame();
  void OnBecomeActive();

  bool isGamePaused = false;
  /// Something outside the game, such as a network's ad, is on screen.
  bool isCovered = false;
};

}  // namespace vormeg::sdk
