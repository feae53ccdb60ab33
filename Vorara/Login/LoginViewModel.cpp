#include "Vorara/Login/LoginViewModel.h"

#include "Vorara/Login/APIClientErrorDisplay.h"
#include "Vorara/Login/AuthDisplayMessages.h"
#include "Vorara/Login/AuthResponseModels.h"
#include "Vorara/Login/AuthValidators.h"
#include "Vorara/Login/LoginTitleStyle.h"
#include "Vorara/Login/RequestResult.h"
#include "Vorara/Passcode/PasscodeDisplayMessages.h"
#include "Vorara/Passcode/PasscodeRoutes.h"
#include "Vorara/Passcode/UserPasscodeState.h"
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/UserData/UserData.h"
#include "platform/networking/APIClient.h"

#include "platform/foundation/Check.h"
#include <charconv>
#include <chrono>

namespace vorara {

using namespace std::chrono_literals;
using networking::APIClientResponseModel;
using State = LoginAPIState;

namespace {

using Text = std::optional<std::string>;

// A field as the checks see it: the first two values ignored, then a value once typing has paused a second.
rx::Driver<Text> settled(const rx::Driver<Text>& field) {
  return field.skip(2).debounce(1s).distinctUntilChanged();
}

bool isValidUsername(const Text& name) {
  return AuthValidator(ValidationType::email).validate(name) || AuthValidator(ValidationType::phone).validate(name);
}

// The stored user's mobile number, else e-mail: the reset mode signs in the known user.
Text storedUsername() {
  const auto details = UserData::shared()->personalDetails().value();
  if (!details) {
    return std::nullopt;
  }
  return details->mobileNumber ? details->mobileNumber : details->email;
}

std::optional<std::int64_t> decimalInt64(const std::string& text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return value;
}

State errorState(std::string_view message) {
  return State{State::Error{std::string(message)}};
}

State authoriseState(const APIResult<AuthorizeResponseModel>& result) {
  using Texts = AuthServiceDisplayMessages::Login;
  if (!result) {
    return errorState(api_client_error::getDisplayMessage(result.error()));
  }
  const AuthorizeResponseModel& reply = *result;
  if (reply.code && !reply.code->empty() && !reply.state && reply.statusCode != std::string(Texts::errorStatusCode)) {
    return State{State::Auth{*reply.code}};
  }
  if (reply.statusCode && *reply.statusCode == Texts::statusCode && reply.state) {
    return State{
        State::Otp{*reply.state, reply.displayMessage.value_or(std::string(Texts::otpVerifyMessageSentGenericText))}};
  }
  return errorState(reply.statusMessage.value_or(std::string(Texts::genericErrorDisplayMessage)));
}

// Stores the session of a first sign-in and hands it to every API client.
void storeSession(const std::string& accessToken, std::int64_t userID) {
  const networking::UserMeta user{accessToken, userID};
  AuthUserData::shared()->save(user);
  networking::APIClient(networking::APIClient::sharedURLSession(), std::make_shared<networking::NetworkingHelper>())
      .setUserMeta(user);
}

State passcodeState(const APIResult<APIClientResponseModel<CheckIfPasscodeExistsResponse>>& result) {
  if (!result) {
    return errorState(api_client_error::getDisplayMessage(result.error()));
  }
  if (!result->data) {
    return errorState(PasscodeServiceConstants::somethingWentWrongDisplayMessage);
  }
  const bool exists = result->data->exists;
  AuthUserData::shared()->setUserPasscodeState(
      std::string(rawValue(exists ? UserPasscodeState::set : UserPasscodeState::notSet)));
  const auto fallback = exists ? PasscodeCoreDisplayMessages::CheckIfPasscodeExists::success
                               : PasscodeCoreDisplayMessages::CheckIfPasscodeExists::failure;
  return State{State::Passcode{exists, result->errorDescription().value_or(std::string(fallback))}};
}

ui::AttributedString titleFor(LoginType type) {
  if (type == LoginType::app) {
    return ui::AttributedString(std::string(AuthCoreDisplayMessages::Login::title), loginTitleAttributes());
  }
  ui::AttributedString title(std::string(AuthCoreDisplayMessages::Login::ResetPasscode::title), loginTitleAttributes());
  title.append(ui::AttributedString(" "));
  title.append(
      ui::AttributedString::withAttachment(ui::TextAttachment{ui::Image::named("mother_profile_duduv_logo"), {}}));
  return title;
}

} // namespace

LoginViewModel::LoginViewModel(std::shared_ptr<const AnyServiceable> anyService, networking::APIClientConfig config,
                               LoginType type, bool shouldValidatePasscode, bool shouldValidateUsername)
    : anyService_(anyService ? std::move(anyService) : std::make_shared<AnyService>()),
      router_(AuthQueryParams(), AuthMeta(), std::move(config)), type_(type),
      shouldValidatePasscode_(shouldValidatePasscode), shouldValidateUsername_(shouldValidateUsername) {}

LoginViewModel::Output LoginViewModel::transform(const Input& input) const {
  DUDUV_DCHECK_MAIN_THREAD();
  // Without a stored user to sign in, the reset mode asks for the user name like the first sign-in.
  const Text stored = shouldValidateUsername_ ? Text() : storedUsername();
  const bool typesUsername = shouldValidateUsername_ || !stored;
  const auto username = typesUsername ? settled(input.usernameDidChange) : rx::Driver<Text>::just(stored);
  const auto password = settled(input.passwordDidChange);

  const auto usernameValid = username.map([](const Text& name) { return isValidUsername(name); });
  const auto passwordValid =
      password.map([](const Text& text) { return AuthValidator(ValidationType::password).validate(text); });
  const auto errorUnless = [](std::string_view text) {
    return [text](bool valid) { return valid ? Text() : Text(std::string(text)); };
  };
  const auto loginButtonState =
      rx::combineLatest(usernameValid, passwordValid, [](bool a, bool b) { return a && b; }).startWith(false);

  const auto credentials =
      rx::combineLatest(username.skipNil(), password.skipNil(), [](const std::string& name, const std::string& secret) {
        return Credentials{name, secret};
      });
  const auto taps = rx::merge(input.manualLoginButtonDidTap, input.programmaticLoginButtonDidTap)
                        .withLatestFrom(loginButtonState)
                        .filter([](bool enabled) { return enabled; });
  const auto loading = taps.map([](bool) { return State{State::Loading{}}; });
  const auto authStates = authorise(taps.withLatestFrom(credentials));
  const auto codeStates =
      input.didValidateOTPWithAuthCode.map([](const std::string& code) { return State{State::Auth{code}}; });
  const auto tokenStates = exchangeToken(rx::merge(authStates, codeStates));
  const auto passcodeStates = shouldValidatePasscode_ ? checkPasscode(tokenStates) : rx::Driver<State>::empty();

  const auto apiResponse = rx::merge(loading, authStates, tokenStates, passcodeStates);
  const auto busy = apiResponse.map(
      [](const State& s) { return s.is<State::Loading>() || s.is<State::Auth>() || s.is<State::Access>(); });

  const bool reset = type_ == LoginType::resetPasscode;
  Output output;
  output.shouldHideUsernameTextField = rx::Driver<bool>::just(!typesUsername);
  output.title = rx::Driver<ui::AttributedString>::just(titleFor(type_));
  output.description =
      reset ? rx::Driver<std::string>::just(std::string(AuthCoreDisplayMessages::Login::ResetPasscode::description))
            : rx::Driver<std::string>::empty();
  output.isDescriptionLabelHidden = rx::Driver<bool>::just(!reset);
  output.loginButtonTitle =
      rx::Driver<std::string>::just(std::string(reset ? AuthCoreDisplayMessages::Login::ResetPasscode::loginButtonTitle
                                                      : AuthCoreDisplayMessages::Login::loginButtonTitle));
  output.footerImage =
      rx::Driver<std::optional<ui::Image>>::just(reset ? std::nullopt : ui::Image::named("appThemeIllustration"));
  output.usernameError = usernameValid.map(errorUnless(AuthCoreDisplayMessages::Login::usernameError));
  output.passwordError = passwordValid.map(errorUnless(AuthCoreDisplayMessages::Login::passwordError));
  output.usernameDidEnd = input.usernameDidEnd;
  output.loginButtonState = loginButtonState;
  output.manualLoginButtonDidTap = input.manualLoginButtonDidTap;
  output.activityIndicatorState = busy;
  output.isUserInteractionEnabled = busy.map([](bool b) { return !b; });
  output.apiResponse = apiResponse;
  return output;
}

rx::Driver<State> LoginViewModel::authorise(const rx::Driver<Credentials>& credentials) const {
  return credentials
      .flatMapLatest([service = anyService_, router = router_](const Credentials& c) {
        return requestResult<AuthorizeResponseModel>(service, router.request(AuthRoutes::authorize(c)));
      })
      .map(authoriseState);
}

rx::Driver<State> LoginViewModel::exchangeToken(const rx::Driver<State>& codes) const {
  const bool withPasscode = shouldValidatePasscode_;
  return codes.filter([](const State& s) { return s.is<State::Auth>(); })
      .flatMapLatest([service = anyService_, router = router_](const State& s) {
        const auto* auth = s.as<State::Auth>();
        if (!auth) {
          std::fputs("Shouldn't get called\n", stderr);
          std::abort();
        }
        return requestResult<TokenModel>(service, router.request(AuthRoutes::token(auth->code)));
      })
      .map([withPasscode](const APIResult<TokenModel>& result) {
        if (!result) {
          return errorState(api_client_error::getDisplayMessage(result.error()));
        }
        const auto& token = result->accessToken;
        const auto& owner = result->resourceOwnerId;
        if (!token || token->empty() || !owner || owner->empty()) {
          return errorState(AuthServiceDisplayMessages::Login::genericErrorDisplayMessage);
        }
        if (!withPasscode) {
          return State{State::Success{std::string(AuthServiceDisplayMessages::Login::success)}};
        }
        const auto userID = decimalInt64(*owner);
        if (!userID) {
          // A session without its user id cannot be kept or checked: the sign-in fails.
          return errorState(AuthServiceDisplayMessages::Login::genericErrorDisplayMessage);
        }
        storeSession(*token, *userID);
        return State{State::Access{*token, *owner}};
      });
}

rx::Driver<State> LoginViewModel::checkPasscode(const rx::Driver<State>& states) const {
  return states.filter([](const State& s) { return s.is<State::Access>(); })
      .flatMapLatest([service = anyService_](const State& s) {
        const auto* access = s.as<State::Access>();
        if (!access) {
          std::fputs("Shouldn't get called\n", stderr);
          std::abort();
        }
        return requestResult<APIClientResponseModel<CheckIfPasscodeExistsResponse>>(
            service, CheckIfPasscodeExistsRoute(access->userID));
      })
      .map(passcodeState);
}

} // namespace vorara
