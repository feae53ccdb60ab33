// The logic behind the verify-passcode screen: greeting and picture, the four boxes (a valid entry submits itself),
// the passcode check, Touch ID / Face ID, and recording every success for the expiry rule.
#pragma once

#include "Vorara/Passcode/BiometricIDAuth.h"
#include "Vorara/Request/AnyService.h"
#include "Vorara/Storage/AnyKeychainStore.h"
#include "platform/rx/Rx.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vorara {

struct VerifyPasscodeAPIState {
  struct Success {
    std::string displayMessage;
    bool operator==(const Success&) const = default;
  };
  struct Expired {
    std::string displayMessage;
    bool operator==(const Expired&) const = default;
  };
  struct Error {
    std::string message;
    bool operator==(const Error&) const = default;
  };
  struct BiometricError {
    std::string message;
    bool operator==(const BiometricError&) const = default;
  };
  struct Loading {
    bool operator==(const Loading&) const = default;
  };
  struct PasscodeFallbackFromBiometric {
    bool operator==(const PasscodeFallbackFromBiometric&) const = default;
  };
  using Value = std::variant<Success, Expired, Error, BiometricError, Loading, PasscodeFallbackFromBiometric>;

  Value value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  bool operator==(const VerifyPasscodeAPIState&) const = default;
};

/// The picture at an address, or the name to draw initials from.
struct PasscodeProfileImageType {
  struct ImageURL {
    std::optional<std::string> urlString;
    bool operator==(const ImageURL&) const = default;
  };
  struct Initials {
    std::string text;
    bool operator==(const Initials&) const = default;
  };
  std::variant<ImageURL, Initials> value;
  bool operator==(const PasscodeProfileImageType&) const = default;
};

struct BiometricHint {
  std::optional<std::string> imageName;
  std::string title;
  bool operator==(const BiometricHint&) const = default;
};

struct VerifyPasscodeViewModelInput {
  rx::Driver<rx::Unit> viewDidLoad;
  rx::Driver<std::optional<std::string>> passcodeTextOne;
  rx::Driver<std::optional<std::string>> passcodeTextTwo;
  rx::Driver<std::optional<std::string>> passcodeTextThree;
  rx::Driver<std::optional<std::string>> passcodeTextFour;
  rx::Driver<rx::Unit> verifyButtonAction;
  rx::Driver<rx::Unit> faceIDButtonAction;
  rx::Driver<rx::Unit> switchAccountAction;
  rx::Driver<rx::Unit> forgotPasscodeAction;
};

struct VerifyPasscodeViewModelOutput {
  rx::Driver<PasscodeProfileImageType> profileImage;
  rx::Driver<std::string> welcomeText;
  rx::Driver<bool> verifyButtonState;
  rx::Driver<BiometricHint> biometricHint;
  rx::Driver<bool> activityIndicatorState;
  rx::Driver<bool> isUserInteractionEnabled;
  rx::Driver<VerifyPasscodeAPIState> apiResponse;
  rx::Driver<rx::Unit> switchAccountAction;
  rx::Driver<rx::Unit> forgotPasscodeAction;
};

class VerifyPasscodeViewModel {
public:
  using Input = VerifyPasscodeViewModelInput;
  using Output = VerifyPasscodeViewModelOutput;

  /// Without a service: one over a new client; without a keychain: a new `AnyKeychainStore`. The secret is handed
  /// to the request body, which does not keep it.
  VerifyPasscodeViewModel(std::shared_ptr<const AnyServiceable> anyService, std::string secret, std::string userID,
                          std::shared_ptr<AnyKeychainStorage> keychain = nullptr);

  Output transform(const Input& input) const;

private:
  rx::Driver<VerifyPasscodeAPIState> checkPasscode(const rx::Driver<rx::Unit>& triggers,
                                                   const std::shared_ptr<std::string>& latestPasscode) const;
  rx::Driver<VerifyPasscodeAPIState> checkBiometrics(const Input& input) const;

  std::shared_ptr<const AnyServiceable> anyService_;
  std::string secret_;
  std::string userID_;
  std::shared_ptr<AnyKeychainStorage> keychain_;
  std::shared_ptr<BiometricIDAuth> biometricIDAuth_;
};

} // namespace vorara
