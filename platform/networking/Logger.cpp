#include "platform/networking/Logger.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace networking {

namespace {

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}
Logger::Sink& testSink() {
  static Logger::Sink sink;
  return sink;
}

std::shared_ptr<spdlog::logger> networkingLogger() {
  static const std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::get("networking");
    return made ? made : spdlog::stderr_color_mt("networking");
  }();
  return logger;
}

spdlog::level::level_enum level(LogType type) {
  switch (type) {
  case LogType::debug:
    return spdlog::level::debug;
  case LogType::error:
    return spdlog::level::err;
  case LogType::fault:
    return spdlog::level::critical;
  case LogType::defaultType:
  case LogType::info:
    return spdlog::level::info;
  }
  return spdlog::level::info;
}

} // namespace

void Logger::print(std::string_view message, LogType type) {
  {
    std::lock_guard lock(sinkMutex());
    if (testSink()) {
      testSink()(type, message);
      return;
    }
  }
  networkingLogger()->log(level(type), "{}", message);
}

bool Logger::isEnabled(LogType type) {
  {
    std::lock_guard lock(sinkMutex());
    if (testSink()) {
      return true;
    }
  }
  return networkingLogger()->should_log(level(type));
}

void Logger::setSinkForTesting(Sink sink) {
  std::lock_guard lock(sinkMutex());
  testSink() = std::move(sink);
}

} // namespace networking
