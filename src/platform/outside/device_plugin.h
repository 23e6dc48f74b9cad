#pragma once

#include <cstdint>
#include <string>

#include "platform/outside/service.h"

namespace engine {

/// What the share sheet is given.
struct SharedItem {
  std::string body, subject, url, mimeType;
  bool chooser = false;
  std::string chooserText;
};

/// The maker's plugin on the device. A failure on its side is thrown. Its app-open ads are OpenAdPlugin's.
class DevicePlugin : public OutsideService<DevicePlugin> {
 public:
  /// The scene object that gets its messages.
  static constexpr const char* kReceiver = "GameHelper";

  virtual std::string DeviceId() = 0;
  /// The bare code, such as "en".
  virtual std::string getLanguageCode() = 0;
  /// Also answers with the message "HandleGetCountryCode".
  virtual std::string getCountryCode(bool isRequestPermission) = 0;
  /// Answers with the message "HandleGetAdsIdentify".
  virtual void getAdsIdentify() = 0;

  /// The plugin's own clock, in milliseconds since 1970 UTC.
  virtual std::int64_t getTimeLocal() = 0;
  virtual void setTimeLocal(std::int64_t milliseconds) = 0;

  virtual void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) = 0;
  /// Replaces the scheduled notifications by those of a JSON array.
  virtual void setupPushNotify(const std::string& dataNoti) = 0;

  virtual void appReview() = 0;
  /// Opens a deep link of the platform's store.
  virtual void OpenStorePage(const std::string& link) = 0;
  virtual void Share(const SharedItem& item) = 0;
  virtual void vibrate(int amplitude, int milliseconds) = 0;
  virtual void switchFlash(bool isOn) = 0;
  virtual void ScreenInfo() = 0;
  /// In megabytes.
  virtual int getFreeMem() = 0;
};

}  // namespace engine
