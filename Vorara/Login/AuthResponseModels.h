// The bare JSON replies of the login API. Every member is optional; each record describes itself as an error
// with a fixed fallback text.
#pragma once

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/networking/APIClientError.h"
#include "platform/networking/APIClientResponseModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorara {

/// The reply to the authorisation with the user's credentials.
struct AuthorizeResponseModel : networking::LocalizedError {
  std::optional<std::string> code;
  std::optional<std::string> state;
  std::optional<std::string> statusCode;
  std::optional<std::string> statusMessage;
  std::optional<std::string> displayMessage;

  static AuthorizeResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  /// `displayMessage`, else "We have sent an OTP to your number".
  std::optional<std::string> errorDescription() const override;
};

/// The reply to the validation of an OTP.
struct VerifyOtpResponseModel : networking::LocalizedError {
  std::optional<std::string> code;
  std::optional<std::string> status;
  std::optional<std::string> responseCode;
  std::optional<std::string> message;

  static VerifyOtpResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  /// `message`, else the generic text.
  std::optional<std::string> errorDescription() const override;
};

/// The reply to a request to send the OTP again.
struct ResendOtpResponseModel : networking::LocalizedError {
  std::optional<std::string> status;
  std::optional<std::string> message;
  std::optional<std::string> responseCode;
  std::optional<std::string> state;

  static ResendOtpResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  /// `message`, else the generic text.
  std::optional<std::string> errorDescription() const override;
};

/// The token of a signed-in user ("access_token" on the wire). The token is a secret: never log it.
struct TokenModel : networking::LocalizedError {
  std::optional<std::string> resourceOwnerId;
  std::optional<std::string> accessToken;
  std::optional<double> expires;
  std::optional<std::string> scope;

  static TokenModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  /// Always the generic text.
  std::optional<std::string> errorDescription() const override;
};

/// The reply of the logout call; may come with an empty body.
struct TokenResponseModel : networking::LocalizedError, networking::SelfInitializable {
  std::optional<std::string> scope;
  std::optional<std::string> resourceOwnerId;
  std::optional<std::string> access_token;
  std::optional<std::int64_t> expires;
  std::optional<std::string> error;
  std::optional<std::string> error_description;

  static TokenResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  /// `error_description`, else the logout failure text.
  std::optional<std::string> errorDescription() const override;
};

} // namespace vorara
