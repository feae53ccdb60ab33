#include "Dazizo/Video/VideoDiagnostics.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace dazizo::video_diagnostics {

namespace {

std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& kept() {
  static std::vector<std::string> messages;
  return messages;
}

} // namespace

void report(std::string_view message) {
#ifndef NDEBUG
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
#endif
  std::lock_guard guard(lock());
  kept().emplace_back(message);
}

std::vector<std::string> take() {
  std::lock_guard guard(lock());
  return std::exchange(kept(), {});
}

} // namespace dazizo::video_diagnostics
