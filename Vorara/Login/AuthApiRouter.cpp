#include "Vorara/Login/AuthApiRouter.h"

#include <cstdio>
#include <cstdlib>

namespace vorara {

AuthApiRouter::AuthApiRouter(AuthQueryParams authQueryParams, AuthMeta authMeta,
                             std::optional<networking::APIClientConfig> config)
    : authQueryParams_(std::move(authQueryParams)), authMeta_(std::move(authMeta)), config_(std::move(config)) {}

AuthRequest AuthApiRouter::request(const AuthRoutes& route) const {
  const BaseAuthParams plain{authQueryParams_, std::nullopt};
  return AuthRequest(std::visit(
      [&](const auto& c) -> std::shared_ptr<networking::APIRequestable> {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, AuthRoutes::Authorize>) {
          return std::make_shared<LoginRoute>(BaseAuthParams{authQueryParams_, authMeta_}, c.credentials);
        } else if constexpr (std::is_same_v<C, AuthRoutes::Token>) {
          if (!config_) {
            std::fputs("TokenRoute needs a config\n", stderr);
            std::abort();
          }
          return std::make_shared<TokenRoute>(plain, c.code, config_->getAuthenticationClientSecret());
        } else if constexpr (std::is_same_v<C, AuthRoutes::ValidateOTP>) {
          return std::make_shared<OTPRoute>(plain, OTPRequestBody{c.otp, c.state});
        } else if constexpr (std::is_same_v<C, AuthRoutes::ResendOTP>) {
          return std::make_shared<ResendOTPRoute>(plain, ResendOTPRequestBody(c.state, c.type));
        } else {
          return std::make_shared<LogoutRoute>(c.accessToken);
        }
      },
      route.value));
}

} // namespace vorara
