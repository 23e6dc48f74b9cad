#pragma once

#include <string>

#include "foundation/scene/singleton.h"
#include "platform/outside/attribution.h"

namespace vormeg::sdk {

/// Starts the second attribution service, learns from it where the install came from, and tells it of purchases.
class AppsFlyerHelperScript : public FirstInstance<AppsFlyerHelperScript>, public engine::ConversionListener {
 public:
  static void logPurchase(const std::string& sku, const std::string& value, const std::string& currency);
  static void logEvent(const std::string& eventName, const engine::TextPairs& parameters);

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  bool isDebug = false, getConversionData = false;
  /// How many more times the conversion data is copied to the server's event log.
  int isLogCon = 0;
};

}  // namespace vormeg::sdk
