#pragma once

#include "platform/outside/device_plugin.h"
#include "platform/text/date_time.h"
#include "standins/services/service_stand_in.h"

namespace quillmar {

/// The device plugin on a desktop. What a phone would show becomes a toast, and what it would do a line in the log.
class LocalDevice : public ServiceStandIn, public engine::DevicePlugin {
 public:
  std::string DeviceId() override;
  std::string getLanguageCode() override;
  std::string getCountryCode(bool isRequestPermission) override;
  void getAdsIdentify() override;
  std::int64_t getTimeLocal() override;
  void setTimeLocal(std::int64_t milliseconds) override;
  void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) override;
  void setupPushNotify(const std::string& dataNoti) override;
  void appReview() override;
  void OpenStorePage(const std::string& link) override;
  void Share(const engine::SharedItem& item) override;
  void vibrate(int amplitude, int milliseconds) override;
  void switchFlash(bool isOn) override;
  void ScreenInfo() override;
  int getFreeMem() override;

  void OnStart() override;

 private:
  void SendLater(const char* message, std::string text);
  /// Shows the notifications whose time has come since the last look.
  void ShowDueNotifications();

  std::int64_t clockOffset = 0;
  engine::DateTime lastLook;
};

}  // namespace quillmar
