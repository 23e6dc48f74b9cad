#pragma once

#include <string>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/core/json.h"

namespace vormeg::sdk {

/// In this range of levels, an interstitial shows at every `deltal4Show`-th opportunity.
struct IntervalLevelShowfull {
  explicit IntervalLevelShowfull(std::string_view text) { fromStringData(text); }
  /// Reads "start,end,every".
  void fromStringData(std::string_view text);

  int startlevel = 0;
  int endLevel = 0;
  int deltal4Show = -1;  ///< Below 0 in a row that is not used.
};

/// Other network orders and another gap between interstitials, for a range of sessions or of play time.
struct SpecialConditionShow {
  explicit SpecialConditionShow(const engine::Json& object) { fromStringData(object); }
  /// Throws JsonError for anything but an object. A bad member is logged, and ends the reading.
  void fromStringData(const engine::Json& object);
  std::string toJsonOb() const;

  bool HasStepFull() const { return stepFull.size() >= kShortestStepText; }
  bool HasStepGift() const { return stepGift.size() >= kShortestStepText; }

  int startCon = 0;
  int endCon = 0;       ///< The first value past the range.
  int deltal4Show = 0;  ///< Milliseconds; 1 or less leaves the usual gap.
  std::string stepFull, stepGift;

 private:
  static constexpr std::size_t kShortestStepText = 4;
};

}  // namespace vormeg::sdk
