// The logic behind the login screen: field checks, the OAuth authorisation-code sign-in (authorise, OTP when asked,
// token), storing the session and asking whether the user has a passcode.
#pragma once

#include "Vorara/Login/AuthApiRouter.h"
#include "Vorara/Login/LoginAPIState.h"
#include "Vorara/Request/AnyService.h"
#include "platform/networking/APIClientConfig.h"
#include "platform/rx/Rx.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace vorara {

struct LoginViewModelInput {
  rx::Driver<std::optional<std::string>> usernameDidChange;
  rx::Driver<std::optional<std::string>> passwordDidChange;
  rx::Driver<rx::Unit> usernameDidEnd;
  rx::Driver<rx::Unit> manualLoginButtonDidTap;
  rx::Driver<rx::Unit> programmaticLoginButtonDidTap;
  /// The code the OTP screen hands back after a valid OTP.
  rx::Driver<std::string> didValidateOTPWithAuthCode;
};

struct LoginViewModelOutput {
  rx::Driver<bool> shouldHideUsernameTextField;
  rx::Driver<ui::AttributedString> title;
  rx::Driver<std::string> description;
  rx::Driver<bool> isDescriptionLabelHidden;
  rx::Driver<std::string> loginButtonTitle;
  rx::Driver<std::optional<ui::Image>> footerImage;
  /// Absent: no error.
  rx::Driver<std::optional<std::string>> usernameError;
  rx::Driver<std::optional<std::string>> passwordError;
  rx::Driver<rx::Unit> usernameDidEnd;
  rx::Driver<bool> loginButtonState;
  rx::Driver<rx::Unit> manualLoginButtonDidTap;
  rx::Driver<bool> activityIndicatorState;
  rx::Driver<bool> isUserInteractionEnabled;
  rx::Driver<LoginAPIState> apiResponse;
};

class LoginViewModel {
public:
  using Input = LoginViewModelInput;
  using Output = LoginViewModelOutput;

  /// Without a service: one over a new client on the shared URL session.
  LoginViewModel(std::shared_ptr<const AnyServiceable> anyService, networking::APIClientConfig config,
                 LoginType type = LoginType::app, bool shouldValidatePasscode = true,
                 bool shouldValidateUsername = true);

  /// Builds every output from the inputs; requests go out only while the outputs are subscribed.
  Output transform(const Input& input) const;

  LoginType type() const { return type_; }
  bool shouldValidatePasscode() const { return shouldValidatePasscode_; }
  bool shouldValidateUsername() const { return shouldValidateUsername_; }

private:
  rx::Driver<LoginAPIState> authorise(const rx::Driver<Credentials>& credentials) const;
  rx::Driver<LoginAPIState> exchangeToken(const rx::Driver<LoginAPIState>& codes) const;
  rx::Driver<LoginAPIState> checkPasscode(const rx::Driver<LoginAPIState>& access) const;

  std::shared_ptr<const AnyServiceable> anyService_;
  AuthApiRouter router_;
  LoginType type_;
  bool shouldValidatePasscode_;
  bool shouldValidateUsername_;
};

} // namespace vorara
