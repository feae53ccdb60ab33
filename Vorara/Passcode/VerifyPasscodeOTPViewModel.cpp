#include "Vorara/Passcode/VerifyPasscodeOTPViewModel.h"

#include "Vorara/Login/APIClientErrorDisplay.h"
#include "Vorara/Login/AuthDisplayMessages.h"
#include "Vorara/Login/DigitBoxes.h"
#include "Vorara/Login/RequestResult.h"
#include "Vorara/Passcode/PasscodeDisplayMessages.h"
#include "Vorara/Passcode/PasscodeReplies.h"
#include "platform/foundation/Check.h"

namespace vorara {

using State = VerifyPasscodeOTPAPIState;
using Reply = networking::APIClientResponseModel<std::string>;

namespace {

/// The send reply's code that says the OTP went out again.
constexpr std::string_view resendSuccessCode = "ZM_OTP_SC_200";

State validationState(const APIResult<Reply>& result) {
  if (result) {
    return State{State::Success{passcode_reply::messageOr(*result, PasscodeCoreDisplayMessages::VerifyOTP::success)}};
  }
  if (passcode_reply::hasServerCode(result.error(), PasscodeServiceConstants::VerifyPasscodeOTP::maxAttemptsReached)) {
    return State{State::MaxAttemptsReached{result.error().localizedDescription()}};
  }
  return State{State::Error{api_client_error::getDisplayMessage(result.error())}};
}

State resendState(const SendPasscodeOTPResult& result) {
  if (!result) {
    return State{State::ResendOTPFailure{api_client_error::getDisplayMessage(result.error())}};
  }
  const std::string description = result->errorDescription().value_or("");
  if (result->meta && result->meta->code == std::string(resendSuccessCode)) {
    return State{State::ResendOTPSuccess{description}};
  }
  if (!description.empty()) {
    return State{State::ResendOTPFailure{description}};
  }
  return State{State::ResendOTPFailure{
      result->displayMessage.value_or(std::string(AuthServiceDisplayMessages::Login::genericErrorDisplayMessage))}};
}

} // namespace

VerifyPasscodeOTPViewModel::VerifyPasscodeOTPViewModel(std::shared_ptr<const AnyServiceable> anyService,
                                                       std::string userID)
    : anyService_(anyService ? std::move(anyService) : std::make_shared<AnyService>()), userID_(std::move(userID)) {}

rx::Driver<SendPasscodeOTPResult> VerifyPasscodeOTPViewModel::sendOTP() const {
  return requestResult<SendPasscodeOTPResult::value_type>(anyService_, SendPasscodeOTPRoute(userID_));
}

VerifyPasscodeOTPViewModel::Output VerifyPasscodeOTPViewModel::transform(const Input& input) const {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto boxes = latestBoxTexts(input.otpTextOne, input.otpTextTwo, input.otpTextThree, input.otpTextFour,
                                    input.otpTextFive, input.otpTextSix);
  const auto otp = boxes.map(joinedBoxTexts);

  const auto loading = input.verifyButtonAction.map([](rx::Unit) { return State{State::Loading{}}; });
  const auto validation = input.verifyButtonAction.withLatestFrom(otp)
                              .flatMapLatest([service = anyService_, userID = userID_](const std::string& code) {
                                return requestResult<Reply>(service, VerifyPasscodeOTPRoute(userID, code));
                              })
                              .map(validationState);
  const auto self = *this;
  const auto resent = input.resendOTPAction.flatMapLatest([self](rx::Unit) { return self.sendOTP(); }).map(resendState);
  const auto apiResponse = rx::merge(loading, validation, resent);
  const auto busy = apiResponse.map([](const State& s) { return s.is<State::Loading>(); });
  const OTPCountdown countdown(input.resendOTPAction);

  Output output;
  output.sendOTPAPIResponse = input.viewDidLoad.flatMap([self](rx::Unit) { return self.sendOTP(); });
  output.verifyButtonState = boxes.map(allBoxesFilled);
  output.verifyButtonDidTap = input.verifyButtonAction;
  output.activityIndicatorState = busy;
  output.isUserInteractionEnabled = busy.map([](bool b) { return !b; });
  output.apiResponse = apiResponse;
  output.otpActionHint = countdown.otpActionHint;
  output.timerHint = countdown.timerHint;
  output.timerLabelState = countdown.timerLabelState;
  output.resendOTPButtonState = countdown.resendOTPButtonState;
  return output;
}

} // namespace vorara
