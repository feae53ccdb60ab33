// The authorise, token and logout routes of the login API, and the credentials the authorise call carries.
#pragma once

#include "Vorara/Login/AuthAPIRequestable.h"

#include <string>

namespace vorara {

/// User name and password; encoded as {"username", "password"}.
struct Credentials {
  std::string username;
  std::string password;

  void encode(foundation::KeyedEncodingContainer& c) const;
};

/// POST the credentials for an authorisation code (or an OTP step).
class LoginRoute final : public AccountsPostRoute {
public:
  LoginRoute(BaseAuthParams baseAuthParams, Credentials credentials);

  const Credentials& credentials() const { return credentials_; }

  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;

private:
  Credentials credentials_;
};

/// POST the authorisation code for an access token (authorization-code grant). Holds the client secret: never log.
class TokenRoute final : public AccountsPostRoute {
public:
  TokenRoute(BaseAuthParams baseAuthParams, std::string code, std::string secret);

  const std::string& code() const { return code_; }
  const std::string& secret() const { return secret_; }

  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;

private:
  std::string code_;
  std::string secret_;
};

/// DELETE the session of an access token; the token is one percent-encoded path segment and never logged.
class LogoutRoute final : public networking::APIRequestable {
public:
  explicit LogoutRoute(std::string accessToken);

  const std::string& accessToken() const { return accessToken_; }

  std::string endpoint() const override;
  std::string loggableEndpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::delete_; }
  std::string customHost() const override;

private:
  std::string accessToken_;
};

} // namespace vorara
