// One log line per call; the API client's diagnostics go here. Never pass secrets.
#pragma once

#include <functional>
#include <string_view>

namespace networking {

enum class LogType { defaultType, info, debug, error, fault };

class Logger {
public:
  static void print(std::string_view message, LogType type = LogType::info);
  /// Whether a line of `type` would be written anywhere; lets callers skip composing lines nobody reads.
  static bool isEnabled(LogType type);

  using Sink = std::function<void(LogType, std::string_view)>;
  /// Test hook: every line goes to `sink` instead of the log; an empty sink restores the log.
  static void setSinkForTesting(Sink sink);
};

} // namespace networking
