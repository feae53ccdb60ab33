// The fixed texts of the login screen, and the texts and status codes that go with the login API's replies.
#pragma once

#include <string_view>

namespace vorara {

struct AuthCoreDisplayMessages {
  struct Login {
    static constexpr std::string_view title = "Login and Start Investing:";
    static constexpr std::string_view usernamePlaceholder = "Registered Mobile or Email on Duduv";
    static constexpr std::string_view passwordPlaceholder = "Password";
    static constexpr std::string_view loginButtonTitle = "Login";
    static constexpr std::string_view usernameError = "Please enter a valid Email or Phone";
    /// Shown below 5 characters; a password of exactly 5 passes.
    static constexpr std::string_view passwordError = "Password should be more than 5 characters";
    struct ResetPasscode {
      static constexpr std::string_view title = "Login with";
      static constexpr std::string_view description = "Please enter your Duduv Password.";
      static constexpr std::string_view loginButtonTitle = "Proceed";
    };
  };
};

struct AuthServiceDisplayMessages {
  struct Login {
    static constexpr std::string_view genericErrorDisplayMessage = "Something went wrong, please try again later";
    static constexpr std::string_view otpVerifyMessageSentGenericText = "We have sent an OTP to your number";
    /// The authorise reply's status code of a failed authorisation.
    static constexpr std::string_view errorStatusCode = "ERROR";
    /// The authorise reply's status code that says an OTP was sent.
    static constexpr std::string_view statusCode = "01";
    static constexpr std::string_view success = "Logged in Successfully";
  };
  struct OTP {
    /// The verify reply's response code of an exhausted attempts limit.
    static constexpr std::string_view responseCode = "708";
  };
  struct Logout {
    static constexpr std::string_view success = "Logged out successfully";
    static constexpr std::string_view failure = "Something went wrong, please try again later";
  };
};

} // namespace vorara
