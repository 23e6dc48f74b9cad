/*
 * Sends each log line to stderr if its level reaches the printed threshold, and to the listener,
 * if one is set, whatever its level. All functions share one Log, created on first use and never
 * destroyed.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct Log {
  Log() { printer.set_pattern("%^%l%$: %v"); }

  // Recursive because WriteLog holds it while the listener runs, and a listener that logs would
  // otherwise deadlock on its own thread.
  std::recursive_mutex mutex;
  spdlog::logger printer{"quillmar", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  LogLevel printed = std::getenv("QUILLMAR_VERBOSE") ? LogLevel::kInfo : LogLevel::kWarning;
  std::function<void(LogLevel, std::string_view)> listener;
};

Log& TheLog() {
  static auto& log = *new Log;  // destructors of other statics may still log
  return log;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  // Indexed by LogLevel, so the order must follow that enum.
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  if (level >= log.printed) log.printer.log(kLevels[static_cast<int>(level)], line);
  if (log.listener) log.listener(level, line);
}

void SetPrintedLogLevel(LogLevel level) { TheLog().printed = level; }

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  TheLog().listener = std::move(listener);
}

}  // namespace engine
