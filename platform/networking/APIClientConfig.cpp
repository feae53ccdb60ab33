#include "platform/networking/APIClientConfig.h"

namespace networking {

int rawValue(APIClientEnvironment environment) {
  return static_cast<int>(environment);
}

std::optional<APIClientEnvironment> apiClientEnvironmentFromRawValue(int value) {
  if (value < 0 || value >= static_cast<int>(allAPIClientEnvironments.size())) {
    return std::nullopt;
  }
  return allAPIClientEnvironments[static_cast<std::size_t>(value)];
}

std::string_view APIClientConstants::defaultHost(APIClientEnvironment environment) {
  switch (environment) {
  case APIClientEnvironment::production:
    return "api.duduv.test";
  case APIClientEnvironment::staging:
    return "api-staging.duduv.test";
  case APIClientEnvironment::develop:
    return "api-develop.duduv.test";
  case APIClientEnvironment::preprod:
    return "api-preprod.duduv.test";
  }
  return "api.duduv.test";
}

APIClientConfig::APIClientConfig(std::string appVersion, std::string clientIdProduction, std::string clientIdDev,
                                 std::string clientSecretProduction, std::string clientSecretDev,
                                 std::string authorizationHeaderDev, std::string authorizationHeaderProduction,
                                 std::string accessGroup, std::string authorizationScope, std::string httpScheme,
                                 std::string platform, std::string zmngxKey, APIClientEnvironment apiClientEnvironment,
                                 std::string moduleName)
    : appVersion(std::move(appVersion)), clientIdProduction(std::move(clientIdProduction)),
      clientIdDev(std::move(clientIdDev)), clientSecretProduction(std::move(clientSecretProduction)),
      clientSecretDev(std::move(clientSecretDev)), authorizationHeaderDev(std::move(authorizationHeaderDev)),
      authorizationHeaderProduction(std::move(authorizationHeaderProduction)), accessGroup(std::move(accessGroup)),
      authorizationScope(std::move(authorizationScope)), httpScheme(std::move(httpScheme)),
      platform(std::move(platform)), zmngxKey(std::move(zmngxKey)), apiClientEnvironment(apiClientEnvironment),
      moduleName(std::move(moduleName)) {}

std::string APIClientConfig::getAuthenticationClientSecret() const {
  return apiClientEnvironment == APIClientEnvironment::production ? clientSecretProduction : clientSecretDev;
}

std::string APIClientConfig::getAuthenticationClientId() const {
  return apiClientEnvironment == APIClientEnvironment::production ? clientIdProduction : clientIdDev;
}

std::string APIClientConfig::getAuthorization() const {
  return apiClientEnvironment == APIClientEnvironment::production ? authorizationHeaderProduction
                                                                  : authorizationHeaderDev;
}

} // namespace networking
