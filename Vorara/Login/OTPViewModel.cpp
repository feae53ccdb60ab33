#include "Vorara/Login/OTPViewModel.h"

#include "Vorara/Login/APIClientErrorDisplay.h"
#include "Vorara/Login/AuthDisplayMessages.h"
#include "Vorara/Login/AuthResponseModels.h"
#include "Vorara/Login/DigitBoxes.h"
#include "Vorara/Login/RequestResult.h"

#include "platform/foundation/Check.h"
#include <tuple>

namespace vorara {

using State = OTPAPIState;

namespace {

State verifyState(const APIResult<VerifyOtpResponseModel>& result) {
  if (!result) {
    return State{State::Error{api_client_error::getDisplayMessage(result.error())}};
  }
  const VerifyOtpResponseModel& reply = *result;
  if (reply.responseCode && *reply.responseCode == AuthServiceDisplayMessages::OTP::responseCode) {
    return State{State::MaxAttemptsReached{*reply.errorDescription()}};
  }
  if (reply.code && !reply.code->empty()) {
    return State{State::Success{*reply.code}};
  }
  return State{State::Error{*reply.errorDescription()}};
}

State resendState(const APIResult<ResendOtpResponseModel>& result) {
  if (!result) {
    return State{State::ResendOTPFailure{api_client_error::getDisplayMessage(result.error())}};
  }
  const auto& message = result->message;
  if (message && !message->empty()) {
    return State{State::ResendOTPSuccess{*message}};
  }
  return State{State::ResendOTPFailure{
      message.value_or(std::string(AuthServiceDisplayMessages::Login::genericErrorDisplayMessage))}};
}

} // namespace

OTPViewModel::OTPViewModel(std::shared_ptr<const AnyServiceable> anyService, networking::APIClientConfig config,
                           std::string displayMessage)
    : anyService_(anyService ? std::move(anyService) : std::make_shared<AnyService>()),
      router_(AuthQueryParams(), AuthMeta(), std::move(config)), displayMessage_(std::move(displayMessage)) {}

OTPViewModel::Output OTPViewModel::transform(const Input& input) const {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto boxes = latestBoxTexts(input.otpTextOne, input.otpTextTwo, input.otpTextThree, input.otpTextFour,
                                    input.otpTextFive, input.otpTextSix);
  const auto otpAndState = rx::combineLatest(boxes.map(joinedBoxTexts), input.state);

  // A verify tap before the boxes and the state have all reported sends nothing and shows nothing.
  const auto verifyTaps = input.verifyButtonAction.withLatestFrom(otpAndState);
  const auto loading =
      rx::merge(verifyTaps.mapToUnit(), input.resendOTPAction, input.callToVerifyButtonAction).map([](rx::Unit) {
        return State{State::Loading{}};
      });
  const auto verification =
      verifyTaps
          .flatMapLatest([service = anyService_, router = router_](const std::tuple<std::string, std::string>& pair) {
            const auto& [otp, state] = pair;
            return requestResult<VerifyOtpResponseModel>(service, router.request(AuthRoutes::validateOTP(otp, state)));
          })
          .map(verifyState);
  const auto resent = resend(input.resendOTPAction, input.state, ResendOTPType::normal);
  const auto called = resend(input.callToVerifyButtonAction, input.state, ResendOTPType::call);

  const auto apiResponse = rx::merge(loading, verification, resent, called);
  const auto busy = apiResponse.map([](const State& s) { return s.is<State::Loading>(); });
  const OTPCountdown countdown(rx::merge(input.resendOTPAction, input.callToVerifyButtonAction));

  Output output;
  output.displayMessage = rx::Driver<std::string>::just(displayMessage_);
  output.verifyButtonState = boxes.map(allBoxesFilled);
  output.verifyButtonDidTap = input.verifyButtonAction;
  output.activityIndicatorState = busy;
  output.isUserInteractionEnabled = busy.map([](bool b) { return !b; });
  output.apiResponse = apiResponse;
  output.otpActionHint = countdown.otpActionHint;
  output.timerHint = countdown.timerHint;
  output.timerLabelState = countdown.timerLabelState;
  output.resendOTPButtonState = countdown.resendOTPButtonState;
  output.callToVerifyButtonState = countdown.resendOTPButtonState;
  return output;
}

rx::Driver<State> OTPViewModel::resend(const rx::Driver<rx::Unit>& taps, const rx::Driver<std::string>& state,
                                       ResendOTPType type) const {
  return taps.withLatestFrom(state)
      .flatMapLatest([service = anyService_, router = router_, type](const std::string& transaction) {
        return requestResult<ResendOtpResponseModel>(service, router.request(AuthRoutes::resendOTP(transaction, type)));
      })
      .map(resendState);
}

} // namespace vorara
