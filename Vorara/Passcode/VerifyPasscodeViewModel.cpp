#include "Vorara/Passcode/VerifyPasscodeViewModel.h"

#include "Vorara/Login/APIClientErrorDisplay.h"
#include "Vorara/Login/DigitBoxes.h"
#include "Vorara/Login/RequestResult.h"
#include "Vorara/Passcode/PasscodeDates.h"
#include "Vorara/Passcode/PasscodeDisplayMessages.h"
#include "Vorara/Passcode/PasscodeReplies.h"
#include "Vorara/Passcode/PasscodeRoutes.h"
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/UserData/UserData.h"

#include "platform/foundation/Check.h"
#include <algorithm>

namespace vorara {

using State = VerifyPasscodeAPIState;
using Texts = PasscodeCoreDisplayMessages::Verify;
using Reply = networking::APIClientResponseModel<std::string>;

namespace {

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string greeting(const std::optional<UserPersonalDetails>& details) {
  if (details && details->displayName && !details->displayName->empty()) {
    // The capitalised display name; a blank one stays as it is.
    return "Welcome, " + (isBlank(*details->displayName) ? *details->displayName : details->getName());
  }
  if (details && details->firstName && !details->firstName->empty()) {
    return "Welcome, " + details->getFirstName();
  }
  return std::string(Texts::welcome);
}

PasscodeProfileImageType profileImageOf(const std::optional<UserPersonalDetails>& details) {
  if (details && details->displayPicLocation && !details->displayPicLocation->empty()) {
    return {PasscodeProfileImageType::ImageURL{details->displayPicLocation}};
  }
  return {PasscodeProfileImageType::Initials{details ? details->getName() : "Hello Investor!"}};
}

BiometricHint hintFor(BiometricIDAuth::BiometricType type) {
  switch (type) {
  case BiometricIDAuth::BiometricType::touchID:
    return {"fingerprint1", std::string(Texts::touchID)};
  case BiometricIDAuth::BiometricType::faceID:
    return {"faceId", std::string(Texts::faceID)};
  case BiometricIDAuth::BiometricType::unknown:
    break;
  }
  return {std::nullopt, std::string(Texts::unknownBiometricID)};
}

State passcodeOutcome(const APIResult<Reply>& result) {
  if (result) {
    return State{State::Success{passcode_reply::messageOr(*result, Texts::success)}};
  }
  const auto code = passcode_reply::serverCode(result.error());
  if (code && (*code == PasscodeServiceConstants::VerifyPasscode::maximumLoginExpiryCode ||
               *code == PasscodeServiceConstants::VerifyPasscode::expiryCode)) {
    return State{State::Expired{result.error().localizedDescription()}};
  }
  return State{State::Error{api_client_error::getDisplayMessage(result.error())}};
}

State biometricOutcome(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const BiometricIDAuth::BiometricError& biometric) {
    if (auto text = biometric.errorDescription()) {
      return State{State::BiometricError{*text}};
    }
  } catch (...) {
  }
  return State{State::PasscodeFallbackFromBiometric{}};
}

} // namespace

VerifyPasscodeViewModel::VerifyPasscodeViewModel(std::shared_ptr<const AnyServiceable> anyService, std::string secret,
                                                 std::string userID, std::shared_ptr<AnyKeychainStorage> keychain)
    : anyService_(anyService ? std::move(anyService) : std::make_shared<AnyService>()), secret_(std::move(secret)),
      userID_(std::move(userID)), keychain_(keychain ? std::move(keychain) : std::make_shared<AnyKeychainStore>()),
      biometricIDAuth_(BiometricIDAuth::make()) {}

VerifyPasscodeViewModel::Output VerifyPasscodeViewModel::transform(const Input& input) const {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto latestPasscode = std::make_shared<std::string>();
  const auto joined =
      latestBoxTexts(input.passcodeTextOne, input.passcodeTextTwo, input.passcodeTextThree, input.passcodeTextFour)
          .map([latestPasscode](const std::vector<std::string>& texts) {
            *latestPasscode = joinedBoxTexts(texts);
            return isValidPasscode(*latestPasscode);
          });
  // Typing the fourth digit of a valid passcode submits it.
  const auto submissions = joined.filter([](bool valid) { return valid; }).mapToUnit();
  const auto triggers = rx::merge(input.verifyButtonAction, submissions);
  const auto loading = triggers.map([](rx::Unit) { return State{State::Loading{}}; });

  const auto keychain = keychain_;
  const auto apiResponse =
      rx::merge(loading, checkPasscode(triggers, latestPasscode), checkBiometrics(input))
          .do_([keychain](const State& s) {
            if (s.is<State::Success>()) {
              AuthUserData::shared()->setIsPasscodeSessionExpired(false);
              passcode_dates::save(*keychain, KeychainStorageConstants::Passcode::lastVerifiedPasscodeDateKey,
                                   foundation::Date::now());
            }
          });
  const auto busy = apiResponse.map([](const State& s) { return s.is<State::Loading>(); });
  const auto personalDetails = UserData::shared()->personalDetails();

  Output output;
  output.profileImage = personalDetails.asDriver().map(profileImageOf);
  output.welcomeText = rx::Driver<std::string>::just(greeting(personalDetails.value()));
  output.verifyButtonState = joined;
  output.biometricHint = biometricIDAuth_->biometricType()
                             .asObservable()
                             .asDriverOnErrorJustReturn(BiometricIDAuth::BiometricType::unknown)
                             .map(hintFor);
  output.activityIndicatorState = busy;
  output.isUserInteractionEnabled = busy.map([](bool b) { return !b; });
  output.apiResponse = apiResponse;
  output.switchAccountAction = input.switchAccountAction;
  output.forgotPasscodeAction = input.forgotPasscodeAction;
  return output;
}

rx::Driver<State> VerifyPasscodeViewModel::checkPasscode(const rx::Driver<rx::Unit>& triggers,
                                                         const std::shared_ptr<std::string>& latestPasscode) const {
  return triggers
      .flatMapLatest([service = anyService_, secret = secret_, userID = userID_, latestPasscode](rx::Unit) {
        return requestResult<Reply>(service, VerifyPasscodeRoute(userID, VerifyPasscodeBody(*latestPasscode, secret)));
      })
      .map(passcodeOutcome);
}

rx::Driver<State> VerifyPasscodeViewModel::checkBiometrics(const Input& input) const {
  const auto trigger = rx::combineLatest(input.viewDidLoad, input.faceIDButtonAction.startWith(rx::Unit{}),
                                         [](rx::Unit, rx::Unit) { return rx::Unit{}; });
  return trigger.flatMap([auth = biometricIDAuth_](rx::Unit) {
    return auth->verify()
        .asObservable()
        .map([](bool passed) {
          return passed ? State{State::Success{std::string(Texts::success)}}
                        : State{State::BiometricError{std::string(Texts::faceIDFailure)}};
        })
        .asDriverOnErrorRecover(
            [](std::exception_ptr error) { return rx::Driver<State>::just(biometricOutcome(error)); });
  });
}

} // namespace vorara
