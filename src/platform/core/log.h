#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

/// An error is a fault of the program or its content, and fails a playtest. What the outside world may do to a sound
/// game (a server that is down, a spoiled save) is a warning.
enum class LogLevel { kInfo, kWarning, kError };

void WriteLog(LogLevel level, std::string_view line);
/// Lines below this level are not printed; at first that hides kInfo, unless QUILLMAR_VERBOSE is set.
void SetPrintedLogLevel(LogLevel level);
/// Also hands every line, printed or not, to `listener`; replaces the previous one.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... A>
void LogInfo(fmt::format_string<A...> format, A&&... arguments) {
  WriteLog(LogLevel::kInfo, fmt::format(format, std::forward<A>(arguments)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> format, A&&... arguments) {
  WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<A>(arguments)...));
}
template <class... A>
void LogError(fmt::format_string<A...> format, A&&... arguments) {
  WriteLog(LogLevel::kError, fmt::format(format, std::forward<A>(arguments)...));
}

/// Runs `work`; an exception is logged as an error under `what` and goes no further.
template <class F>
void Guarded(std::string_view what, F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogError("{}: {}", what, error.what());
  }
}

}  // namespace engine
