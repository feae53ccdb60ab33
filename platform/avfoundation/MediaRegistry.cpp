#include "platform/avfoundation/MediaRegistry.h"

#include <map>
#include <mutex>

namespace avfoundation {

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, MediaInfo> media;
};
Registry& registry() {
  static Registry r;
  return r;
}
} // namespace

void MediaRegistry::registerMedia(const std::string& address, MediaInfo info) {
  std::lock_guard lock(registry().mutex);
  registry().media[address] = std::move(info);
}

void MediaRegistry::unregisterMedia(const std::string& address) {
  std::lock_guard lock(registry().mutex);
  registry().media.erase(address);
}

std::optional<MediaInfo> MediaRegistry::info(const std::string& address) {
  std::lock_guard lock(registry().mutex);
  const auto it = registry().media.find(address);
  return it == registry().media.end() ? std::nullopt : std::optional(it->second);
}

void MediaRegistry::removeAll() {
  std::lock_guard lock(registry().mutex);
  registry().media.clear();
}

} // namespace avfoundation
