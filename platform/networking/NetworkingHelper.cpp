#include "platform/networking/NetworkingHelper.h"

#include "platform/foundation/UUID.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <charconv>

namespace networking {

NetworkingHelper::NetworkingHelper(std::string systemName, std::string systemVersion)
    : systemName_(std::move(systemName)), systemVersion_(std::move(systemVersion)) {}

std::string NetworkingHelper::getUUID(const std::optional<std::string>& identifier,
                                      const std::string& randomNumber) const {
  static const std::string processIdentifier = foundation::UUID().uuidString();
  return (identifier && !identifier->empty() ? *identifier : processIdentifier) + randomNumber;
}

std::string NetworkingHelper::getDeviceName() const {
  utsname names{};
  if (uname(&names) != 0) {
    return "unknown";
  }
  return names.machine;
}

std::string NetworkingHelper::getOperatingSystem() const {
  return systemName_ + " " + systemVersion_;
}

std::optional<int> NetworkingHelper::osVersion() const {
  int major = 0;
  const char* begin = systemVersion_.data();
  const char* end = begin + systemVersion_.size();
  auto [next, error] = std::from_chars(begin, end, major);
  if (error != std::errc() || next == begin || (next != end && *next != '.')) {
    return std::nullopt;
  }
  return major;
}

std::optional<std::string> NetworkingHelper::ipAddress() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  for (ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) {
      continue;
    }
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if ((ntohl(address->sin_addr.s_addr) >> 24) == 127) {
      continue;
    }
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
      found = text;
    }
  }
  freeifaddrs(list);
  return found;
}

} // namespace networking
