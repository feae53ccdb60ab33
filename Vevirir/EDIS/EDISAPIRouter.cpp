#include "Vevirir/EDIS/EDISAPIRouter.h"

#include "platform/networking/APIClient.h"
#include "platform/networking/Logger.h"

#include <mutex>

namespace vevirir {

namespace {

struct ResetUrlStore {
  std::mutex mutex;
  std::optional<std::string> value;
};

ResetUrlStore& store() {
  static ResetUrlStore s;
  return s;
}

} // namespace

std::string EDISAPIRouter::Constants::resetUrlFor(std::optional<networking::APIClientEnvironment> environment) {
  if (!environment) {
    // The environment must be configured before anything reads the address.
    networking::Logger::print("", networking::LogType::fault);
    return {};
  }
  switch (*environment) {
  case networking::APIClientEnvironment::production:
  case networking::APIClientEnvironment::preprod:
    return "https://" + std::string(productionEDISHost) + std::string(resetPath);
  case networking::APIClientEnvironment::staging:
  case networking::APIClientEnvironment::develop:
    return "https://" + std::string(mockEDISHost) + std::string(resetPath);
  }
  return {};
}

std::string EDISAPIRouter::Constants::resetUrl() {
  auto& s = store();
  const std::lock_guard lock(s.mutex);
  if (!s.value) {
    s.value = resetUrlFor(networking::APIClient::getEnvironment());
  }
  return *s.value;
}

void EDISAPIRouter::Constants::resetForTesting() {
  auto& s = store();
  const std::lock_guard lock(s.mutex);
  s.value.reset();
}

} // namespace vevirir
