#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vormeg::plugin::Android {

/// The bridge to the device plugin: one operation for each call into it. Its failures reach the caller. A build without
/// app-open ads has no plugin for them, and those calls then do nothing.
class GameHelperAndroid {
 public:
  static std::string getCountryCode(bool isRequestPermission);
  static std::string getLanguageCode();
  static void getAdsIdentify();
  static void Vibrate(int amply, int lenght);
  static void appReview();
  static int getFreeMem();
  static void switchFlash(bool isOn);
  static void ScreenInfo();
  static bool checkPackageAppIsPresent(const std::string& /*pkg*/) { return false; }
  static void Share(const std::string& body, const std::string& subject, const std::string& url,
                    const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                    const std::string& chooserText);

  static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
  static void setupLocalNotifyNotify(const std::string& dataNoti);

  static void synchronizeTime(std::int64_t timestampMilisecond);
  static std::int64_t CurrentTimeMilisReal();

  static void setRemoveAds4OpenAds(int isRemove);
  static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow, const std::string& aid);
  static void showAppOpenAd(bool isShowFirst);
  static bool isOpenAdLoaded();
  static void setAllowShowOpen(bool isAllowShowOpenAd);
  static void showCMP(bool istest);
};

}  // namespace vormeg::plugin::Android
