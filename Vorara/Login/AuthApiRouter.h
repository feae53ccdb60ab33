// The five calls of the login API as cases, and the router that turns a case into its route.
#pragma once

#include "Vorara/Login/AuthRoutes.h"
#include "Vorara/Login/OTPRoutes.h"
#include "platform/networking/APIClientConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vorara {

struct AuthRoutes {
  struct Authorize {
    Credentials credentials;
  };
  struct Token {
    std::string code;
  };
  struct ValidateOTP {
    std::string otp;
    std::string state;
  };
  struct ResendOTP {
    std::string state;
    ResendOTPType type = ResendOTPType::normal;
  };
  struct Logout {
    std::string accessToken;
  };
  using Value = std::variant<Authorize, Token, ValidateOTP, ResendOTP, Logout>;

  static AuthRoutes authorize(Credentials credentials) { return {Authorize{std::move(credentials)}}; }
  static AuthRoutes token(std::string code) { return {Token{std::move(code)}}; }
  static AuthRoutes validateOTP(std::string otp, std::string state) {
    return {ValidateOTP{std::move(otp), std::move(state)}};
  }
  static AuthRoutes resendOTP(std::string state, ResendOTPType type) { return {ResendOTP{std::move(state), type}}; }
  static AuthRoutes logout(std::string accessToken) { return {Logout{std::move(accessToken)}}; }

  Value value;
};

/// One route of the login API as a copyable request: answers every member as the route does.
class AuthRequest final : public networking::APIRequestable {
public:
  explicit AuthRequest(std::shared_ptr<const networking::APIRequestable> route) : route_(std::move(route)) {}

  /// The route itself, e.g. to read its members in a test.
  const networking::APIRequestable& route() const { return *route_; }

  std::string endpoint() const override { return route_->endpoint(); }
  std::string loggableEndpoint() const override { return route_->loggableEndpoint(); }
  networking::APIRequestType requestType() const override { return route_->requestType(); }
  networking::HTTPMethod method() const override { return route_->method(); }
  networking::NetworkServiceType networkServiceQoS() const override { return route_->networkServiceQoS(); }
  std::map<std::string, std::string> headers() const override { return route_->headers(); }
  std::string customHost() const override { return route_->customHost(); }
  double timeout() const override { return route_->timeout(); }
  std::optional<networking::APIRequestCustom> custom() const override { return route_->custom(); }

private:
  std::shared_ptr<const networking::APIRequestable> route_;
};

/// Holds what every call shares; each request is built anew from it.
class AuthApiRouter {
public:
  explicit AuthApiRouter(AuthQueryParams authQueryParams = AuthQueryParams(), AuthMeta authMeta = AuthMeta(),
                         std::optional<networking::APIClientConfig> config = std::nullopt);

  /// The route of `route`; only the authorise route carries the metadata. The token route reads the client
  /// secret from the configuration now, and needs one (a router without it stops the program).
  AuthRequest request(const AuthRoutes& route) const;

  const AuthQueryParams& authQueryParams() const { return authQueryParams_; }
  const AuthMeta& authMeta() const { return authMeta_; }
  const std::optional<networking::APIClientConfig>& config() const { return config_; }

private:
  AuthQueryParams authQueryParams_;
  AuthMeta authMeta_;
  std::optional<networking::APIClientConfig> config_;
};

} // namespace vorara
