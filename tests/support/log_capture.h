/*
 * Registers a listener with the engine's log that sorts lines into two lists by level and drops
 * the other levels.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace testing_support {

/// Collects the warnings and errors logged while it exists.
class LogCapture {
 public:
  LogCapture() {
    engine::SetLogListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::kError) errors.emplace_back(line);
      if (level == engine::LogLevel::kWarning) warnings.emplace_back(line);
    });
  }
  // The listener holds this object's address, so a copy would not receive any lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { engine::SetLogListener({}); }

  std::vector<std::string> errors, warnings;
};

}  // namespace testing_support
