/*
 * Declares the coloured log calls, which share one default colour.
 */
#pragma once

#include <string_view>

#include "foundation/sdk.h"
#include "platform/core/color.h"
#include "platform/text/format.h"

namespace vormeg::sdk {

/// Debug lines in colour tags.
class LogHelper {
 public:
  // Full green, written as 00FF00 in the tag; the fourth value is not written.
  static constexpr engine::Color defaultColor{0, 1, 0, 1};

  static void Log(const engine::FormatArg& obj, std::string_view description, engine::Color color = defaultColor);
  static void LogMessage(std::string_view message, engine::Color color = defaultColor);
};

}  // namespace vormeg::sdk
