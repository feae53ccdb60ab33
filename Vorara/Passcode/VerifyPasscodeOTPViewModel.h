// The one-time-password step of a passcode reset: send an OTP on load, validate the six boxes, resend with a
// 15-second countdown.
#pragma once

#include "Vorara/Passcode/PasscodeRoutes.h"
#include "Vorara/Request/AnyService.h"
#include "platform/networking/APIClientResponseModel.h"
#include "platform/rx/Rx.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vorara {

struct VerifyPasscodeOTPAPIState {
  struct Success {
    std::string message;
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
  bool operator==(const VerifyPasscodeOTPAPIState&) const = default;
};

struct VerifyPasscodeOTPViewModelInput {
  rx::Driver<rx::Unit> viewDidLoad;
  rx::Driver<std::optional<std::string>> otpTextOne;
  rx::Driver<std::optional<std::string>> otpTextTwo;
  rx::Driver<std::optional<std::string>> otpTextThree;
  rx::Driver<std::optional<std::string>> otpTextFour;
  rx::Driver<std::optional<std::string>> otpTextFive;
  rx::Driver<std::optional<std::string>> otpTextSix;
  rx::Driver<rx::Unit> verifyButtonAction;
  rx::Driver<rx::Unit> resendOTPAction;
};

using SendPasscodeOTPResult = APIResult<networking::APIClientResponseModel<SendPasscodeOTPRouteResponseModel>>;

struct VerifyPasscodeOTPViewModelOutput {
  rx::Driver<SendPasscodeOTPResult> sendOTPAPIResponse;
  rx::Driver<bool> verifyButtonState;
  rx::Driver<rx::Unit> verifyButtonDidTap;
  rx::Driver<bool> activityIndicatorState;
  rx::Driver<bool> isUserInteractionEnabled;
  rx::Driver<VerifyPasscodeOTPAPIState> apiResponse;
  rx::Driver<std::string> otpActionHint;
  rx::Driver<std::string> timerHint;
  rx::Driver<bool> timerLabelState;
  rx::Driver<bool> resendOTPButtonState;
};

class VerifyPasscodeOTPViewModel {
public:
  using Input = VerifyPasscodeOTPViewModelInput;
  using Output = VerifyPasscodeOTPViewModelOutput;

  /// Without a service: one over a new client.
  VerifyPasscodeOTPViewModel(std::shared_ptr<const AnyServiceable> anyService, std::string userID);

  Output transform(const Input& input) const;

private:
  rx::Driver<SendPasscodeOTPResult> sendOTP() const;

  std::shared_ptr<const AnyServiceable> anyService_;
  std::string userID_;
};

} // namespace vorara
