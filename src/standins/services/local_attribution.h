#pragma once

#include "platform/outside/attribution.h"
#include "standins/services/service_stand_in.h"

namespace quillmar {

/// Both attribution services, writing to the local event file. They start with any key, and never record one.
class LocalAttribution : public ServiceStandIn, public engine::TokenAttribution, public engine::InstallAttribution {
 public:
  void Start(const TokenAttribution::Config& config) override;
  void SetPaused(bool paused) override;
  void TrackEvent(const std::string& token, const engine::TextPairs& partnerParameters) override;

  void StartAdRevenue() override;
  void Start(const InstallAttribution::Config& config) override;
  void SendEvent(const std::string& name, const engine::TextPairs& parameters) override;
  void LogAdRevenue(const AdRevenue& revenue) override;
  void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                    const engine::TextPairs& parameters) override;
  /// Only records the click.
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const engine::TextPairs& parameters) override;
  engine::TextPairs CallbackStringToDictionary(const std::string& text) override;
  void Log(const std::string& method, const std::string& text) override;
};

}  // namespace quillmar
