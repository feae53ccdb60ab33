#include "Vorara/Passcode/CreatePasscodeViewModel.h"

#include "Vorara/Login/APIClientErrorDisplay.h"
#include "Vorara/Login/DigitBoxes.h"
#include "Vorara/Login/RequestResult.h"
#include "Vorara/Passcode/PasscodeDisplayMessages.h"
#include "Vorara/Passcode/PasscodeReplies.h"
#include "Vorara/Passcode/PasscodeRoutes.h"
#include "Vorara/Passcode/UserPasscodeState.h"
#include "Vorara/Session/AuthUserData.h"
#include "platform/foundation/Check.h"

#include <functional>

namespace vorara {

using State = CreatePasscodeAPIState;
using Reply = networking::APIClientResponseModel<std::string>;
using Output = CreatePasscodeViewModelOutput;

namespace {

/// The one request of the confirm step: (confirmation, first entry, user) to a result.
using Submit = std::function<rx::Driver<APIResult<Reply>>(const std::string& confirmation, const std::string& first,
                                                          const std::string& userID)>;
/// Turns a failed result into the state to show.
using FailureState = std::function<State(const networking::APIClientError&)>;

/// The request of `Route` with a `Body` of the confirmation and the first entry; the secret goes to the body only.
template <class Route, class Body>
Submit submitThrough(std::shared_ptr<const AnyServiceable> service, std::string secret) {
  return [service = std::move(service), secret = std::move(secret)](
             const std::string& confirmation, const std::string& first, const std::string& userID) {
    return requestResult<Reply>(service, Route(userID, Body(confirmation, first, secret)));
  };
}

State errorState(const networking::APIClientError& error) {
  return State{State::Error{api_client_error::getDisplayMessage(error)}};
}

Output setStep(const rx::Driver<bool>& valid, const std::shared_ptr<std::string>& remembered,
               const CreatePasscodeViewModelInput& input) {
  using Texts = PasscodeCoreDisplayMessages::Create;
  Output output;
  output.hint = rx::Driver<std::string>::just(std::string(Texts::hint));
  output.hintDescription = rx::Driver<std::string>::just(std::string(Texts::hintDescription));
  output.verifyButtonTitle = rx::Driver<std::string>::just(std::string(Texts::proceed));
  output.verifyButtonState = valid;
  output.verifyButtonDidTap = input.verifyButtonAction;
  output.activityIndicatorState = rx::Driver<bool>::just(false);
  output.isUserInteractionEnabled = rx::Driver<bool>::just(true);
  output.apiResponse =
      input.verifyButtonAction.map([remembered](rx::Unit) { return State{State::Confirm{*remembered}}; });
  return output;
}

Output confirmStep(const rx::Driver<bool>& valid, const std::shared_ptr<std::string>& remembered,
                   const CreatePasscodeViewModelInput& input, const CreatePasscodeScreenType::Confirm& step,
                   Submit submit, FailureState failureState) {
  using Texts = PasscodeCoreDisplayMessages::Confirm;
  const auto decisions = input.verifyButtonAction.map([remembered, step](rx::Unit) {
    return *remembered == step.passcode ? State{State::Loading{step.passcode, step.userID}}
                                        : State{State::Mismatch{std::string(Texts::mismatch)}};
  });
  const auto outcomes = decisions.filter([](const State& s) { return s.is<State::Loading>(); })
                            .flatMapLatest([remembered, step, submit](const State&) {
                              return submit(*remembered, step.passcode, step.userID);
                            })
                            .map([failureState](const APIResult<Reply>& result) {
                              if (!result) {
                                return failureState(result.error());
                              }
                              auto session = AuthUserData::shared();
                              session->setUserPasscodeState(std::string(rawValue(UserPasscodeState::set)));
                              session->setIsPasscodeSessionExpired(false);
                              return State{State::Success{passcode_reply::messageOr(*result, Texts::success)}};
                            });
  const auto apiResponse = rx::merge(decisions, outcomes);
  const auto busy = apiResponse.map([](const State& s) { return s.is<State::Loading>(); });

  Output output;
  output.hint = rx::Driver<std::string>::just(std::string(Texts::hint));
  output.hintDescription = rx::Driver<std::string>::just(std::string(Texts::hintDescription));
  output.verifyButtonTitle = rx::Driver<std::string>::just(std::string(Texts::proceed));
  output.verifyButtonState = valid;
  output.verifyButtonDidTap = input.verifyButtonAction;
  output.activityIndicatorState = busy;
  output.isUserInteractionEnabled = busy.map([](bool b) { return !b; });
  output.apiResponse = apiResponse;
  return output;
}

Output passcodeSteps(const CreatePasscodeScreenType& screenType, const CreatePasscodeViewModelInput& input,
                     Submit submit, FailureState failureState) {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto remembered = std::make_shared<std::string>();
  const auto valid =
      latestBoxTexts(input.passcodeTextOne, input.passcodeTextTwo, input.passcodeTextThree, input.passcodeTextFour)
          .map([remembered](const std::vector<std::string>& texts) {
            *remembered = joinedBoxTexts(texts);
            return isValidPasscode(*remembered);
          });
  if (const auto* step = std::get_if<CreatePasscodeScreenType::Confirm>(&screenType.value)) {
    return confirmStep(valid, remembered, input, *step, std::move(submit), std::move(failureState));
  }
  return setStep(valid, remembered, input);
}

} // namespace

CreatePasscodeViewModel::CreatePasscodeViewModel(std::shared_ptr<const AnyServiceable> anyService,
                                                 CreatePasscodeScreenType screenType, std::string secret)
    : anyService_(anyService ? std::move(anyService) : std::make_shared<AnyService>()),
      screenType_(std::move(screenType)), secret_(std::move(secret)) {}

Output CreatePasscodeViewModel::transform(const Input& input) const {
  return passcodeSteps(screenType_, input, submitThrough<CreatePasscodeRoute, CreatePasscodeBody>(anyService_, secret_),
                       errorState);
}

ForgotPasscodeViewModel::ForgotPasscodeViewModel(std::shared_ptr<const AnyServiceable> anyService,
                                                 CreatePasscodeScreenType screenType, std::string secret)
    : anyService_(anyService ? std::move(anyService) : std::make_shared<AnyService>()),
      screenType_(std::move(screenType)), secret_(std::move(secret)) {}

Output ForgotPasscodeViewModel::transform(const Input& input) const {

  FailureState failureState = [](const networking::APIClientError& error) {
    if (passcode_reply::hasServerCode(error, PasscodeServiceConstants::ForgotPasscode::match)) {
      return State{State::Mismatch{api_client_error::getDisplayMessage(error)}};
    }
    return errorState(error);
  };
  return passcodeSteps(screenType_, input, submitThrough<ForgotPasscodeRoute, ForgotPasscodeBody>(anyService_, secret_),
                       std::move(failureState));
}

} // namespace vorara
