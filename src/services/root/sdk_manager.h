#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/scene/singleton.h"
#include "foundation/web/log_event_api.h"
#include "services/attribution/media_source_type.h"
#include "services/promotion/promotion_records.h"

namespace engine {
struct Bitmap;
}

namespace vormeg::sdk {

class SplashLoadingCtr;
class UpdateGameController;

/// The root of the services. It counts launches, runs the splash and the wait for the first app-open ad, reports level
/// plays, and owns the wait overlay and the services' popups.
class SDKManager : public FirstInstance<SDKManager> {
 public:
  using TakeScreenShootCallback = std::function<void(const engine::Bitmap&)>;

  /// Raised when the splash ends.
  static inline engine::Event<> CBFinishloadDing;
  /// Told when a first app-open ad pauses the game, and when it goes on.
  std::function<void(bool paused)> CBPauseGame;

  void onPlayGame(int lv, Myapi::LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                  Myapi::TypeDif type);
  void onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where);

  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
  void onFirstAdShow();
  void onSplashFinishLoding();
  bool isShowSplash() const;
  /// Stops time for an app-open ad, and notes the time scale it found.
  void FreezeForAd();
  /// Hides the overlay and clears `flagTimeScale`. If FreezeForAd stopped time, the time scale it found comes back.
  void UndoFreeze();

  /// The overlay with its notice of a coming ad, for 90 frames at most.
  void showWait4ShowFull();
  void closeWaitShowFull();
  /// The bare overlay, until HideWait.
  void showWaitCommon();
  void HideWait();

  bool checkConnection(const std::string& title, const std::string& msg);
  void showPopupNotConnection(const std::string& title, const std::string& msg);
  /// False once the player has rated.
  bool showRate();
  bool isShowRate(int level) const;
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des);
  void showNotSupportIAP();
  /// Covers the game for the rest of the run.
  void ShowCountryBlock();

  void loadMoreGame();
  void downMoreGame() const;
  void saveMoreGame() const;

  bool isDeviceTest() const;
  /// Answers with the picture of the next whole frame.
  void Screenshot(TakeScreenShootCallback cb);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

  std::vector<MoreGameOb> listMoreGame;
  /// Above 0 while an app-open ad has stopped time; it then counts the frames.
  int flagTimeScale = 0;
  bool flagNewDay = false;
  bool isAllowShowFirstOpen = true;
  int counSessionGame = 0;
  int totalTimePlayGame = 0;  ///< Seconds.
  MediaSourceType mediaType = MediaSourceType::UnKnown;
  std::string mediaCampain;
  /// The server's time, and the plugin's when that was fetched, in minutes since 1970; -1 until known.
  int timeOnline = -1, timeWhenGetOnline = -1;
  engine::Ref<UpdateGameController> updateGameController;
  /// The wait overlay. Its second child announces an ad; its parent holds the services' popups.
  engine::Ref<engine::Object> PopupShowFirstAds;

 private:
  void CountLaunch();
  void OnLowMemory();
  engine::Routine ReportLogin();
  engine::Routine TakeScreenshot(TakeScreenShootCallback cb);

  void DecideFirstAdWait();
  void WaitForFirstAd();
  void CheckPluginAd(bool runOut);
  void CheckInterstitial(bool runOut);
  void EndWaitAndShowFirst();
  void CountDownAnnouncement();
  void RecoverTimeScale();
  void ShowWait(bool announceAd);

  /// Shows the popup of that template, which is made on first use.
  engine::Object& ShowCached(engine::Ref<engine::Object>& cache, const char* path);

  bool isShowSplashLoading = true, isDisableLog = false;
  engine::Ref<engine::Object> canvasUpdate, CanvasLoading;
  std::string fontReplace;
  float fontSize = 1, lineSpacing = 1;

  engine::Ref<SplashLoadingCtr> splashLoadingCtr;
  engine::Ref<engine::Object> PopupLoseConnection, ratePopControl, PopupNotSupportIAP, countryBlock;

  float tcheckFirstShow = 0, tpreCheck = -1, timeCount4ShowFirstAds = 0;
  bool isAdsShowFirsted = true;
  int stateShowFirstAds = 0, isShowWaitShowfull = 0;
  std::optional<float> scaleBeforeFreeze;

  int statusCheckFollowPlay = 0;
  float duarationPlayLv = 0;
};

}  // namespace vormeg::sdk
