#pragma once

#include "platform/outside/analytics.h"
#include "standins/services/service_stand_in.h"

namespace quillmar {

/// Both analytics services, writing to the local event file.
class LocalAnalytics : public ServiceStandIn, public engine::Analytics, public engine::EngineAnalytics {
 public:
  void CheckDependencies(std::function<void(int status)> answer) override;
  void SetPushHandlers(PushHandlers handlers) override;
  void LogEvent(std::string_view name, const engine::Json& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void CustomEvent(std::string_view name, const engine::Json& parameters) override;

 private:
  PushHandlers push;
};

/// The remote key set, read from "remote_config.json" in the data folder, or else from a packaged document.
class LocalRemoteConfig : public ServiceStandIn, public engine::RemoteConfig {
 public:
  void Fetch(std::function<void(const FetchInfo&)> done) override;
  void Activate(std::function<void()> done) override;
  std::string Text(std::string_view key) const override;
  std::int64_t Integer(std::string_view key) const override;

 private:
  FetchInfo ReadDocument();

  engine::Json fetched, active;
};

}  // namespace quillmar
