#include "Vevirir/Margin/MarginCalculatorAPIRouter.h"

#include "platform/networking/APIClient.h"

namespace vevirir {

std::optional<networking::APIRequestCustom> MarginCalculatorAPIRouter::custom() const {
  const auto environment = networking::APIClient::getEnvironment();
  if (!environment) {
    return std::nullopt;
  }
  std::string_view host;
  switch (*environment) {
  case networking::APIClientEnvironment::production:
    host = Constants::productionHost;
    break;
  case networking::APIClientEnvironment::staging:
    host = Constants::stagingHost;
    break;
  case networking::APIClientEnvironment::develop:
    host = Constants::developmentHost;
    break;
  case networking::APIClientEnvironment::preprod:
    host = Constants::preProductionHost;
    break;
  }
  return networking::APIRequestCustom{
      foundation::URL::fromString("https://" + std::string(host) + std::string(Constants::path)), true};
}

} // namespace vevirir
