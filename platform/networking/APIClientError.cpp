#include "platform/networking/APIClientError.h"

namespace networking {

namespace {
constexpr const char* genericText = "Something went wrong. Please try again.";
}

std::string LocalizedError::localizedDescription() const {
  auto description = errorDescription();
  return description ? *description : genericText;
}

APIClientError::APIClientError(Kind kind) : kind_(kind) {
  describe();
}

APIClientError APIClientError::message(std::string text) {
  APIClientError error(Kind::message);
  error.text_ = std::move(text);
  error.describe();
  return error;
}

APIClientError APIClientError::apiClientError(std::exception_ptr underlying) {
  try {
    if (underlying) {
      std::rethrow_exception(underlying);
    }
  } catch (const APIClientError& already) {
    return already;
  } catch (...) {
  }
  APIClientError error(Kind::apiClientError);
  error.underlying_ = std::move(underlying);
  error.describe();
  return error;
}

APIClientError APIClientError::underlyingError(std::exception_ptr underlying) {
  APIClientError error(Kind::underlyingError);
  error.underlying_ = std::move(underlying);
  error.describe();
  return error;
}

std::string APIClientError::localizedDescription() const {
  return description_;
}

void APIClientError::describe() {
  switch (kind_) {
  case Kind::serverError:
    description_ = reply_ ? reply_->localizedDescription() : genericText;
    return;
  case Kind::message:
    description_ = text_;
    return;
  case Kind::apiClientError:
  case Kind::underlyingError:
    description_ = genericText;
    try {
      if (underlying_) {
        std::rethrow_exception(underlying_);
      }
    } catch (const std::exception& error) {
      description_ = error.what();
    } catch (...) {
    }
    return;
  case Kind::apiClientConfigNotSetup:
    description_ = "The app is not set up to reach the server.";
    return;
  case Kind::requestTimedOut:
    description_ = "The request timed out.";
    return;
  case Kind::securityBreached:
    description_ = "The server's identity could not be verified.";
    return;
  case Kind::somethingWentWrong:
    description_ = genericText;
    return;
  case Kind::tokenExpired:
    description_ = "Your session has expired. Please log in again.";
    return;
  case Kind::noInternetConnection:
    description_ = "The Internet connection appears to be offline.";
    return;
  }
}

std::string_view caseName(APIClientError::Kind kind) {
  using K = APIClientError::Kind;
  switch (kind) {
  case K::serverError:
    return "serverError";
  case K::message:
    return "message";
  case K::apiClientError:
    return "apiClientError";
  case K::underlyingError:
    return "underlyingError";
  case K::apiClientConfigNotSetup:
    return "apiClientConfigNotSetup";
  case K::requestTimedOut:
    return "requestTimedOut";
  case K::securityBreached:
    return "securityBreached";
  case K::somethingWentWrong:
    return "somethingWentWrong";
  case K::tokenExpired:
    return "tokenExpired";
  case K::noInternetConnection:
    return "noInternetConnection";
  }
  return "unknown";
}

} // namespace networking
