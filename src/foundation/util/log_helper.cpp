/*
 * Formats log lines with a colour tag; Log puts a description in front and hands over to
 * LogMessage.
 */
#include "foundation/util/log_helper.h"

#include "platform/core/log.h"

namespace vormeg::sdk {

void LogHelper::Log(const engine::FormatArg& obj, std::string_view description, engine::Color color) {
  LogMessage(fmt::format("{}: {}", description, obj.ToString()), color);
}

void LogHelper::LogMessage(std::string_view message, engine::Color color) {
  // Clamping keeps each channel at two hex digits: 0.5 becomes 128, written 80, and 2 becomes FF.
  const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
  engine::LogInfo("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), message);
}

}  // namespace vormeg::sdk
