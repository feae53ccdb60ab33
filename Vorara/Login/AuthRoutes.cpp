#include "Vorara/Login/AuthRoutes.h"

#include "Vorara/Login/AuthUrls.h"
#include "platform/networking/FormURLEncoding.h"

namespace vorara {

using networking::APIRequestType;
using networking::HTTPRequestBodyContentType;

void Credentials::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("username", username);
  c.encode("password", password);
}

LoginRoute::LoginRoute(BaseAuthParams baseAuthParams, Credentials credentials)
    : AccountsPostRoute(std::move(baseAuthParams)), credentials_(std::move(credentials)) {}

std::string LoginRoute::endpoint() const {
  return std::string(AuthUrls::authorize);
}

APIRequestType LoginRoute::requestType() const {
  return APIRequestType::queryParametersAndBody(baseAuthParams().authQueryParams.asQueryParams(),
                                                appendBody(credentials_), HTTPRequestBodyContentType::formURLEncoded);
}

TokenRoute::TokenRoute(BaseAuthParams baseAuthParams, std::string code, std::string secret)
    : AccountsPostRoute(std::move(baseAuthParams)), code_(std::move(code)), secret_(std::move(secret)) {}

std::string TokenRoute::endpoint() const {
  return std::string(AuthUrls::token);
}

APIRequestType TokenRoute::requestType() const {
  const std::string form = networking::dictionary_encoding::formUrlEncodedString({
      {"code", code_},
      {"client_id", "duduv-money"},
      {"grant_type", "authorization_code"},
      {"client_secret", secret_},
  });
  return APIRequestType::queryParametersAndBody(baseAuthParams().authQueryParams.asQueryParams(), form,
                                                HTTPRequestBodyContentType::formURLEncoded);
}

LogoutRoute::LogoutRoute(std::string accessToken) : accessToken_(std::move(accessToken)) {}

std::string LogoutRoute::endpoint() const {
  return AuthUrls::logoutPath(accessToken_);
}

std::string LogoutRoute::loggableEndpoint() const {
  std::string path(AuthUrls::logoutUrl);
  return path.replace(path.find("%@"), 2, "<token>");
}

APIRequestType LogoutRoute::requestType() const {
  return APIRequestType::queryParameters({}, HTTPRequestBodyContentType::json);
}

std::string LogoutRoute::customHost() const {
  return std::string(AuthUrls::accountsHost);
}

} // namespace vorara
