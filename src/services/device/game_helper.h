#pragma once

#include <cstdint>
#include <string>

#include "foundation/scene/singleton.h"

namespace vormeg::sdk {

enum class Type_vibreate { Vib_Max, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

/// The configured ways to serve an app-open ad. In all but the plugin's own, the game shows one of its ads.
struct OpenAdType {
  static constexpr int kPlugin = 0, kPluginElseInterstitial = 2, kInterstitialElsePlugin = 3, kPluginOnly = 4;
  static bool IsPlugins(int type) { return type == kPlugin || type == kPluginElseInterstitial || type == kPluginOnly; }
};

/// The services' facade over the device. It loads the localized texts, so it wakes before any label. What needs none of
/// its state is static.
class GameHelper : public FirstInstance<GameHelper> {
 public:
  /// The clock of every time-based rule, in milliseconds since 1970 UTC.
  static std::int64_t CurrentTimeMilisReal();
  /// Sets that clock, unless the device's own is within 3 s of the time given.
  static void synchronizeTime(std::int64_t ms);

  /// Opens http and https addresses only.
  static void gotoLink(const std::string& url);
  static void gotoStore(const std::string& idapp);
  static void openFanpage(const std::string& pageid);
  static std::string getlinkStore();
  static std::string getlinkHttpStore();
  static void rate() { appReview(); }
  static bool appReview();

  static void Vibrate(Type_vibreate type);
  static void switchFlash(bool isOn);
  static void ScreenInfo();
  static int getFreeMem();
  static float getScreenWidth();
  /// Only logs.
  static void pushNotify(int when, const std::string& title, const std::string& msg);

  static void getCountryCode();
  static void getAdsIdentify();
  void getLanguageCode();

  static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow, const std::string& aid);
  static void setRemoveAds4OpenAds(int isRemove);
  static void setAllowShowOpenAd(bool isAllow);
  static bool isOpenAdLoaded();
  /// Tells the plugin whether it may show an app-open ad now.
  void setFlagAdShowing() const;
  static void loadAppOpenAdFull4First();
  /// True when a house ad or an interstitial took its place. The plugin reports its own ad by message.
  bool showAppOpenAdFirst();

  /// The consent form, once in a run.
  static void showCMP();
  static bool isRequestIDFA();
  static void requestIDFA();
  static bool checkLvXaDu() { return true; }

  void Listen(engine::Messages& messages) override;
  void OnWake() override;
  void OnStart() override;

  std::string deviceid, countryCode, languageCode, AdsIdentify;
  bool isAlowShowOpen = true;
  static inline bool isShowCMP = false;

 private:
  void HandleGetCountryCode(const std::string& code);
  void HandleGetAdsIdentify(const std::string& identifier);
};

}  // namespace vormeg::sdk
