#include "Vorara/Login/APIClientErrorDisplay.h"

namespace vorara::api_client_error {

namespace {
constexpr const char* genericText = "Something went wrong, please try again later";
}

std::string getDisplayMessage(const networking::APIClientError& error) {
  using Kind = networking::APIClientError::Kind;
  switch (error.kind()) {
  case Kind::serverError: {
    std::string text = error.localizedDescription();
    return text.empty() ? genericText : text;
  }
  case Kind::requestTimedOut:
    return "The request timed out. Please try again.";
  case Kind::noInternetConnection:
    return "No internet connection. Please check your network and try again.";
  case Kind::tokenExpired:
    return "Your session has expired. Please log in again.";
  case Kind::securityBreached:
    return "We could not connect securely. Please try again later.";
  case Kind::message:
  case Kind::apiClientError:
  case Kind::underlyingError:
  case Kind::apiClientConfigNotSetup:
  case Kind::somethingWentWrong:
    return genericText;
  }
  return genericText;
}

} // namespace vorara::api_client_error
