// The login mode, and the states of a sign-in as the login screen sees them.
#pragma once

#include <string>
#include <variant>

namespace vorara {

enum class LoginType { app, resetPasscode };

struct LoginAPIState {
  /// The service sent an OTP: open the OTP screen with this state and message.
  struct Otp {
    std::string state;
    std::string displayMessage;
    bool operator==(const Otp&) const = default;
  };
  /// A code is at hand; the token exchange runs.
  struct Auth {
    std::string code;
    bool operator==(const Auth&) const = default;
  };
  /// The session is stored; the passcode check runs. The token is a secret: never log it.
  struct Access {
    std::string accessToken;
    std::string userID;
    bool operator==(const Access&) const = default;
  };
  /// The passcode check answered.
  struct Passcode {
    bool isExisting = false;
    std::string displayMessage;
    bool operator==(const Passcode&) const = default;
  };
  /// The token exchange succeeded without a passcode step (the forgotten-passcode flow).
  struct Success {
    std::string message;
    bool operator==(const Success&) const = default;
  };
  struct Error {
    std::string message;
    bool operator==(const Error&) const = default;
  };
  struct Loading {
    bool operator==(const Loading&) const = default;
  };
  using Value = std::variant<Otp, Auth, Access, Passcode, Success, Error, Loading>;

  Value value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  template <class Case>
  const Case* as() const {
    return std::get_if<Case>(&value);
  }
  bool operator==(const LoginAPIState&) const = default;
};

} // namespace vorara
