/*
 * Forwards the services' calls to two plugins and keeps no state of its own. Device calls go to
 * the object from DevicePlugin::Get(), while app-open ad and consent calls go to
 * OpenAdPlugin::current after a null test. Nothing is caught here, so a caller that has to survive
 * a failure must catch it, as GameHelper does for vibration and reviews.
 */
#include "services/device/game_helper_android.h"

#include "platform/outside/device_plugin.h"
#include "platform/outside/open_ad_plugin.h"

namespace vormeg::plugin::Android {
namespace {

engine::DevicePlugin& Device() { return engine::DevicePlugin::Get(); }
// Read anew at each use, so a change of the current plugin takes effect with the next call.
engine::OpenAdPlugin* OpenAds() { return engine::OpenAdPlugin::current; }

}  // namespace

std::string GameHelperAndroid::getCountryCode(bool isRequestPermission) {
  return Device().getCountryCode(isRequestPermission);
}

std::string GameHelperAndroid::getLanguageCode() { return Device().getLanguageCode(); }
void GameHelperAndroid::getAdsIdentify() { Device().getAdsIdentify(); }
void GameHelperAndroid::Vibrate(int amply, int lenght) { Device().vibrate(amply, lenght); }
void GameHelperAndroid::appReview() { Device().appReview(); }
int GameHelperAndroid::getFreeMem() { return Device().getFreeMem(); }
void GameHelperAndroid::switchFlash(bool isOn) { Device().switchFlash(isOn); }
void GameHelperAndroid::ScreenInfo() { Device().ScreenInfo(); }

void GameHelperAndroid::Share(const std::string& body, const std::string& subject, const std::string& url,
                              const std::vector<std::string>& /*filePaths*/, const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
  // The values are matched by position, so their order has to follow the plugin's parameter type.
  // The list of files is not passed on.
  Device().Share({body, subject, url, mimeType, chooser, chooserText});
}

void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
  Device().setupEnviromentNotify(nameAc, nameIcon);
}

void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) { Device().setupPushNotify(dataNoti); }
// Takes milliseconds and passes them on unchanged; GameHelper::synchronizeTime has by then chosen
// between the device's time and the given one.
void GameHelperAndroid::synchronizeTime(std::int64_t timestampMilisecond) {
  Device().setTimeLocal(timestampMilisecond);
}
std::int64_t GameHelperAndroid::CurrentTimeMilisReal() { return Device().getTimeLocal(); }

void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) {
  if (OpenAds()) OpenAds()->setRemoveAds4OpenAds(isRemove);
}

void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                        const std::string& aid) {
  if (OpenAds()) OpenAds()->configAppOpenAd(typeShow, showAtOpen, isShowFirst, deltaTimeShow, aid);
}

void GameHelperAndroid::showAppOpenAd(bool isShowFirst) {
  if (OpenAds()) OpenAds()->showAppOpenAd(isShowFirst);
}

// A missing plugin counts as "not loaded"; the left operand keeps the call from going through a
// null pointer.
bool GameHelperAndroid::isOpenAdLoaded() { return OpenAds() && OpenAds()->isOpenAdLoaded(); }

void GameHelperAndroid::setAllowShowOpen(bool isAllowShowOpenAd) {
  if (OpenAds()) OpenAds()->setAllowShowOpen(isAllowShowOpenAd);
}

void GameHelperAndroid::showCMP(bool istest) {
  if (OpenAds()) OpenAds()->ShowconsentCMP(istest);
}

}  // namespace vormeg::plugin::Android
