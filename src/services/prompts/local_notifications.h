#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/sdk.h"
#include "platform/core/fields.h"
#include "platform/scene/routine.h"

namespace vormeg::sdk {

/// One local notification. `minus` is the minute; what `repeat` means is up to the plugin.
struct NotiData {
  void Describe(engine::Fields& fields);

  int id = 0, hour = 0, minus = 0;
  std::string repeat, titleNoti, msgNoti;
};

/// The packaged set of local notifications.
struct NotifyObject {
  /// A JSON array; empty when there are none.
  std::string data2String() const;
  /// The first of each time of day, by "09:30".
  std::map<std::string, NotiData> getGroupNoti() const;
  void Describe(engine::Fields& fields) { fields("ver", ver)("data", data); }

  int ver = 0;
  std::vector<NotiData> data;
};

/// Waits for the start to settle, then gives the plugin the packaged set unless it has had that version.
engine::Routine HandOverNotifications();

}  // namespace vormeg::sdk
