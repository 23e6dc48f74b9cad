#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/outside/service.h"

namespace engine {

/// Names and values, in the order they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The first install-attribution service, which knows events by their tokens.
class TokenAttribution : public OutsideService<TokenAttribution> {
 public:
  struct Config {
    std::string appToken;
    int environment = 1, logLevel = 3;
    bool allowSuppressLogLevel = false, sendInBackground = false, eventBuffering = false, launchDeferredDeeplink = true;
  };

  virtual void Start(const Config& config) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void TrackEvent(const std::string& token, const TextPairs& partnerParameters) = 0;
};

/// Hears where the install came from.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The second install-attribution service, which also takes ad revenue and cross-promotion.
class InstallAttribution : public OutsideService<InstallAttribution> {
 public:
  enum class NetworkKind { kPlugin, kMediation, kThird };

  struct Config {
    std::string host;  ///< Empty for the service's public default.
    std::string devKey, appId;
    bool isDebug = false;
    Ref<ConversionListener> listener;
  };

  struct AdRevenue {
    std::string network;
    NetworkKind kind = NetworkKind::kPlugin;
    double revenue = 0;
    std::string currency;
    TextPairs extra;
  };

  virtual void StartAdRevenue() = 0;
  virtual void Start(const Config& config) = 0;
  virtual void SendEvent(const std::string& name, const TextPairs& parameters) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                            const TextPairs& parameters) = 0;
  virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                     const TextPairs& parameters) = 0;
  /// The entries of the text that a ConversionListener gets.
  virtual TextPairs CallbackStringToDictionary(const std::string& text) = 0;
  /// The service's own log.
  virtual void Log(const std::string& method, const std::string& text) = 0;
};

}  // namespace engine
