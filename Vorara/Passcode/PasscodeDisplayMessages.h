// Every fixed text of the passcode screens, and the passcode service's codes the flows react to.
#pragma once

#include <string_view>

namespace vorara {

struct PasscodeCoreDisplayMessages {
  struct CheckIfPasscodeExists {
    static constexpr std::string_view success = "Please validate Passcode to continue";
    static constexpr std::string_view failure = "Please create a Passcode to continue";
  };
  struct Verify {
    static constexpr std::string_view welcome = "Hi There!";
    static constexpr std::string_view hint = "Enter your Passcode";
    static constexpr std::string_view next = "Next";
    static constexpr std::string_view faceID = "Verify using Face ID";
    static constexpr std::string_view touchID = "Verify using Touch ID";
    static constexpr std::string_view unknownBiometricID = "Verify using Biometrics";
    static constexpr std::string_view faceIDFailure = "Face ID is not configured, Enter Passcode";
    static constexpr std::string_view success = "Great! Your Passcode is verified successfully.";
    static constexpr std::string_view failure = "Oops! Unable to verify your Passcode at this moment";
    static constexpr std::string_view expired = "Your session has expired, please verify Passcode to continue";
    static constexpr std::string_view unknown = "Something went wrong, please try again later";
  };
  struct Create {
    static constexpr std::string_view hint = "Set your Passcode";
    static constexpr std::string_view hintDescription =
        "Please set 4 digit passcode for enhanced security & authentication on Duduv Money.";
    static constexpr std::string_view proceed = "Proceed";
  };
  struct Confirm {
    static constexpr std::string_view hint = "Confirm Passcode";
    static constexpr std::string_view hintDescription =
        "Please set 4 digit passcode for enhanced security & authentication on Duduv Money.";
    static constexpr std::string_view proceed = "Submit";
    static constexpr std::string_view mismatch = "Passcode and confirm passcode do not match";
    static constexpr std::string_view success = "Great! Your Passcode is set up successfully.";
    static constexpr std::string_view failure = "Oops! Unable to set up your Passcode at this moment";
  };
  struct VerifyOTP {
    static constexpr std::string_view proceed = "Proceed";
    static constexpr std::string_view hint = "Hi There!";
    static constexpr std::string_view hintDescription = "Verify request via OTP";
    static constexpr std::string_view success = "OTP verified successfully.";
    static constexpr std::string_view failure = "Oops! Please enter correct OTP";
  };
};

/// Codes are compared by exact, case-sensitive equality.
struct PasscodeServiceConstants {
  static constexpr std::string_view somethingWentWrongDisplayMessage = "Something went wrong, please try again later";
  struct VerifyPasscode {
    static constexpr std::string_view maximumLoginExpiryCode = "ZM_PC_EC_106";
    static constexpr std::string_view expiryCode = "ZM_PC_EC_108";
  };
  struct VerifyPasscodeOTP {
    static constexpr std::string_view maxAttemptsReached = "ZM_OTP_EC_400403";
  };
  struct ForgotPasscode {
    static constexpr std::string_view match = "ZM_PC_EC_113";
  };
};

} // namespace vorara
