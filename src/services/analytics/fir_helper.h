#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/format.h"

namespace vormeg::sdk {

/// The named values of an analytics event, in the order they are sent.
using EventParameters = std::vector<std::pair<std::string, engine::FormatArg>>;

/// An event that waits for the analytics service.
struct QueueLogFir {
  std::string nameevent;
  EventParameters memdic;
};

/// The one sink for the analytics events of every layer.
class FIRhelper {
 public:
  static void logEvent(std::string_view name);
  static void logEvent(std::string_view name, EventParameters parameters);

  /// Events raised before the service is ready, oldest first.
  static inline std::vector<QueueLogFir> listWaitLog;
};

}  // namespace vormeg::sdk
