// The logic behind the OTP screen: the six digit boxes, validating the OTP, sending it again (by message or by a
// call) and the countdown that follows.
#pragma once

#include "Vorara/Login/AuthApiRouter.h"
#include "Vorara/Request/AnyService.h"
#include "platform/networking/APIClientConfig.h"
#include "platform/rx/Rx.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vorara {

/// The state of the OTP screen's calls; shared with the other OTP flows.
struct OTPAPIState {
  struct Success {
    std::string authCode;
    bool operator==(const Success&) const = default;
  };
  struct Error {
    std::string message;
    bool operator==(const Error&) const = default;
  };
  struct MaxAttemptsReached {
    std::string displayMessage;
    bool operator==(const MaxAttemptsReached&) const = default;
  };
  struct ResendOTPSuccess {
    std::string message;
    bool operator==(const ResendOTPSuccess&) const = default;
  };
  struct ResendOTPFailure {
    std::string message;
    bool operator==(const ResendOTPFailure&) const = default;
  };
  struct Loading {
    bool operator==(const Loading&) const = default;
  };
  using Value = std::variant<Success, Error, MaxAttemptsReached, ResendOTPSuccess, ResendOTPFailure, Loading>;

  Value value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  bool operator==(const OTPAPIState&) const = default;
};

struct OTPViewModelInput {
  rx::Driver<std::optional<std::string>> otpTextOne;
  rx::Driver<std::optional<std::string>> otpTextTwo;
  rx::Driver<std::optional<std::string>> otpTextThree;
  rx::Driver<std::optional<std::string>> otpTextFour;
  rx::Driver<std::optional<std::string>> otpTextFive;
  rx::Driver<std::optional<std::string>> otpTextSix;
  rx::Driver<rx::Unit> verifyButtonAction;
  /// The OTP transaction's state from the authorise step.
  rx::Driver<std::string> state;
  rx::Driver<rx::Unit> resendOTPAction;
  rx::Driver<rx::Unit> callToVerifyButtonAction;
};

struct OTPViewModelOutput {
  rx::Driver<std::string> displayMessage;
  rx::Driver<bool> verifyButtonState;
  rx::Driver<rx::Unit> verifyButtonDidTap;
  rx::Driver<bool> activityIndicatorState;
  rx::Driver<bool> isUserInteractionEnabled;
  rx::Driver<OTPAPIState> apiResponse;
  rx::Driver<std::string> otpActionHint;
  rx::Driver<std::string> timerHint;
  rx::Driver<bool> timerLabelState;
  rx::Driver<bool> resendOTPButtonState;
  rx::Driver<bool> callToVerifyButtonState;
};

class OTPViewModel {
public:
  using Input = OTPViewModelInput;
  using Output = OTPViewModelOutput;

  /// Without a service: one over a new client on the shared URL session.
  OTPViewModel(std::shared_ptr<const AnyServiceable> anyService, networking::APIClientConfig config,
               std::string displayMessage);

  Output transform(const Input& input) const;

private:
  rx::Driver<OTPAPIState> resend(const rx::Driver<rx::Unit>& taps, const rx::Driver<std::string>& state,
                                 ResendOTPType type) const;

  std::shared_ptr<const AnyServiceable> anyService_;
  AuthApiRouter router_;
  std::string displayMessage_;
};

} // namespace vorara
