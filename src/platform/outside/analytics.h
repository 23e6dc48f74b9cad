#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/outside/service.h"

// An event's parameters are a JSON object of texts and numbers, in the order they are sent.

namespace engine {

/// The mobile analytics service, with its push messages.
class Analytics : public OutsideService<Analytics> {
 public:
  static constexpr int kAvailable = 0, kUnavailableOther = 7;
  // The service's predefined names.
  static constexpr const char *kEventLogin = "login", *kValue = "value", *kCurrency = "currency",
                              *kAdPlatform = "ad_platform", *kAdSource = "ad_source", *kAdUnitName = "ad_unit_name",
                              *kAdFormat = "ad_format";

  /// Either may be called on any thread.
  struct PushHandlers {
    std::function<void(const std::string& token)> onToken;
    std::function<void(const std::string& from, const Json& data)> onMessage;
  };

  /// Answers on any thread.
  virtual void CheckDependencies(std::function<void(int status)> answer) = 0;
  /// Registers for a push token. Empty handlers detach the old ones.
  virtual void SetPushHandlers(PushHandlers handlers) = 0;
  virtual void LogEvent(std::string_view name, const Json& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The engine's own analytics, which need no start.
class EngineAnalytics : public OutsideService<EngineAnalytics> {
 public:
  virtual void CustomEvent(std::string_view name, const Json& parameters) = 0;
};

/// The analytics service's remote key set. Its answers come on the main thread.
class RemoteConfig : public OutsideService<RemoteConfig> {
 public:
  enum class TaskEnd { kCompleted, kCanceled, kFaulted };
  enum class FetchStatus { kSuccess, kFailure, kPending };
  enum class FailureReason { kNone, kThrottled, kError };

  /// Times are milliseconds since 1970 UTC.
  struct FetchInfo {
    TaskEnd end = TaskEnd::kCompleted;
    FetchStatus status = FetchStatus::kPending;
    FailureReason reason = FailureReason::kNone;
    std::int64_t fetchTime = 0, throttledEndTime = 0;
  };

  /// Ignores any cached values.
  virtual void Fetch(std::function<void(const FetchInfo&)> done) = 0;
  /// Makes the fetched values readable.
  virtual void Activate(std::function<void()> done) = 0;
  /// Empty for an absent key.
  virtual std::string Text(std::string_view key) const = 0;
  /// Throws when the value is no integer.
  virtual std::int64_t Integer(std::string_view key) const = 0;
};

}  // namespace engine
