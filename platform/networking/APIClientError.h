// The API client's error, and the localized-error role of reply records.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/JSONDecoder.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace networking {

/// A value that describes itself as an error for the user.
class LocalizedError {
public:
  virtual ~LocalizedError() = default;
  virtual std::optional<std::string> errorDescription() const = 0;
  /// `errorDescription()`, or a generic text when there is none.
  std::string localizedDescription() const;
};

namespace detail {
/// Holds a decoded error reply of any record type.
template <class T>
class ServerReplyBox final : public LocalizedError {
public:
  explicit ServerReplyBox(T v) : value(std::move(v)) {}
  std::optional<std::string> errorDescription() const override {
    if constexpr (std::is_base_of_v<LocalizedError, T>) {
      return static_cast<const LocalizedError&>(value).errorDescription();
    } else {
      return std::nullopt;
    }
  }
  T value;
};
} // namespace detail

class APIClientError : public std::exception {
public:
  enum class Kind {
    /// The server's error reply (a status outside 2xx), decoded into the caller's response type.
    serverError,
    message,
    /// Wraps an error that is not an API client error; never wraps an `APIClientError`.
    apiClientError,
    /// Wraps a failure below the client: a reply that does not decode, a transport failure.
    underlyingError,
    apiClientConfigNotSetup,
    requestTimedOut,
    /// The server's certificate or key was refused (pinning, untrusted certificate, plain HTTP off loopback).
    securityBreached,
    somethingWentWrong,
    /// The server rejected the session (HTTP 401).
    tokenExpired,
    noInternetConnection,
  };

  template <class T>
  static APIClientError serverError(T reply, int statusCode, foundation::Data body) {
    APIClientError error(Kind::serverError);
    error.reply_ = std::make_shared<const detail::ServerReplyBox<T>>(std::move(reply));
    error.statusCode_ = statusCode;
    error.body_ = std::move(body);
    error.describe();
    return error;
  }
  static APIClientError message(std::string text);
  /// The error itself when it is an `APIClientError`, otherwise the error wrapped.
  static APIClientError apiClientError(std::exception_ptr error);
  static APIClientError underlyingError(std::exception_ptr error);
  static APIClientError apiClientConfigNotSetup() { return APIClientError(Kind::apiClientConfigNotSetup); }
  static APIClientError requestTimedOut() { return APIClientError(Kind::requestTimedOut); }
  static APIClientError securityBreached() { return APIClientError(Kind::securityBreached); }
  static APIClientError somethingWentWrong() { return APIClientError(Kind::somethingWentWrong); }
  static APIClientError tokenExpired() { return APIClientError(Kind::tokenExpired); }
  static APIClientError noInternetConnection() { return APIClientError(Kind::noInternetConnection); }

  Kind kind() const { return kind_; }

  /// serverError: the decoded reply as its own type, when it is `T`.
  template <class T>
  const T* serverReply() const {
    auto box = dynamic_cast<const detail::ServerReplyBox<T>*>(reply_.get());
    return box ? &box->value : nullptr;
  }
  /// serverError: the reply's body decoded anew as `T` (e.g. an envelope with a text payload to read its code).
  template <class T>
  std::optional<T> decodeServerReply() const {
    if (kind_ != Kind::serverError) {
      return std::nullopt;
    }
    auto decoded = foundation::JSONDecoder::decode<T>(body_);
    return decoded ? std::optional<T>(std::move(*decoded)) : std::nullopt;
  }
  /// serverError: the HTTP status and body of the reply.
  std::optional<int> statusCode() const { return statusCode_; }
  const foundation::Data& responseBody() const { return body_; }
  /// message: the text.
  const std::string* messageText() const { return kind_ == Kind::message ? &text_ : nullptr; }
  /// apiClientError, underlyingError: the wrapped error.
  std::exception_ptr underlying() const { return underlying_; }

  /// The text for the user: the reply's own description, the message, the wrapped error's text, or a fixed text
  /// per case.
  std::string localizedDescription() const;
  const char* what() const noexcept override { return description_.c_str(); }

private:
  explicit APIClientError(Kind kind);
  void describe();
  Kind kind_;
  std::shared_ptr<const LocalizedError> reply_;
  std::optional<int> statusCode_;
  foundation::Data body_;
  std::string text_;
  std::exception_ptr underlying_;
  std::string description_;
};

std::string_view caseName(APIClientError::Kind kind);

} // namespace networking
