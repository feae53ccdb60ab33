// What the application hands the API client at launch: identity, keys and the environment.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace networking {

enum class APIClientEnvironment { production, staging, develop, preprod };

inline constexpr std::array<APIClientEnvironment, 4> allAPIClientEnvironments{
    APIClientEnvironment::production, APIClientEnvironment::staging, APIClientEnvironment::develop,
    APIClientEnvironment::preprod};

/// Position of the case: production 0, staging 1, develop 2, preprod 3.
int rawValue(APIClientEnvironment environment);
std::optional<APIClientEnvironment> apiClientEnvironmentFromRawValue(int value);

namespace APIClientConstants {
/// The scheme of every API address.
inline constexpr std::string_view httpScheme = "https";
/// The client's own host per environment, used when a router gives an empty custom host. Names under the
/// reserved `.test` domain never resolve on the public internet; the URL session's host map sends them to the
/// sandbox.
std::string_view defaultHost(APIClientEnvironment environment);
} // namespace APIClientConstants

/// The four values the live-price feed reads from the configuration.
class APIClientConfigurationDataSource {
public:
  virtual ~APIClientConfigurationDataSource() = default;
  virtual std::string getAppVersion() const = 0;
  /// The authorisation text of the configured environment.
  virtual std::string getAuthorization() const = 0;
  virtual std::string getPlatform() const = 0;
  virtual std::string getZmngxKey() const = 0;
};

/// Holds client secrets: never log it or any of its fields.
struct APIClientConfig : APIClientConfigurationDataSource {
  std::string appVersion;
  std::string clientIdProduction;
  std::string clientIdDev;
  std::string clientSecretProduction;
  std::string clientSecretDev;
  std::string authorizationHeaderDev;
  std::string authorizationHeaderProduction;
  std::string accessGroup;
  std::string authorizationScope;
  std::string httpScheme{APIClientConstants::httpScheme};
  std::string platform;
  std::string zmngxKey;
  APIClientEnvironment apiClientEnvironment = APIClientEnvironment::production;
  std::string moduleName;

  APIClientConfig() = default;
  APIClientConfig(std::string appVersion, std::string clientIdProduction, std::string clientIdDev,
                  std::string clientSecretProduction, std::string clientSecretDev, std::string authorizationHeaderDev,
                  std::string authorizationHeaderProduction, std::string accessGroup, std::string authorizationScope,
                  std::string httpScheme, std::string platform, std::string zmngxKey,
                  APIClientEnvironment apiClientEnvironment, std::string moduleName);

  /// The OAuth client secret of the configured environment (production's in production, else development's).
  std::string getAuthenticationClientSecret() const;
  std::string getAuthenticationClientId() const;

  std::string getAppVersion() const override { return appVersion; }
  /// Production's authorisation header in production, development's in every other environment.
  std::string getAuthorization() const override;
  std::string getPlatform() const override { return platform; }
  std::string getZmngxKey() const override { return zmngxKey; }
};

} // namespace networking
