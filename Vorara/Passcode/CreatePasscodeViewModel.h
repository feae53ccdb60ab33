// The two-step passcode creation (set, then confirm) and its variant that replaces a forgotten passcode.
#pragma once

#include "Vorara/Request/AnyService.h"
#include "platform/rx/Rx.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vorara {

struct CreatePasscodeScreenType {
  /// The confirm step, with the set step's entry and the signed-in user.
  struct Confirm {
    std::string passcode;
    std::string userID;
    bool operator==(const Confirm&) const = default;
  };
  struct Set {
    bool operator==(const Set&) const = default;
  };
  std::variant<Confirm, Set> value;

  static CreatePasscodeScreenType confirm(std::string passcode, std::string userID) {
    return {Confirm{std::move(passcode), std::move(userID)}};
  }
  static CreatePasscodeScreenType set() { return {Set{}}; }
  bool operator==(const CreatePasscodeScreenType&) const = default;
};

struct CreatePasscodeAPIState {
  /// The set step's entry: open the confirm step with it.
  struct Confirm {
    std::string passcode;
    bool operator==(const Confirm&) const = default;
  };
  struct Mismatch {
    std::string message;
    bool operator==(const Mismatch&) const = default;
  };
  struct Loading {
    std::string passcode;
    std::string userID;
    bool operator==(const Loading&) const = default;
  };
  struct Success {
    std::string displayMessage;
    bool operator==(const Success&) const = default;
  };
  struct Error {
    std::string message;
    bool operator==(const Error&) const = default;
  };
  using Value = std::variant<Confirm, Mismatch, Loading, Success, Error>;

  Value value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  bool operator==(const CreatePasscodeAPIState&) const = default;
};

struct CreatePasscodeViewModelInput {
  rx::Driver<std::optional<std::string>> passcodeTextOne;
  rx::Driver<std::optional<std::string>> passcodeTextTwo;
  rx::Driver<std::optional<std::string>> passcodeTextThree;
  rx::Driver<std::optional<std::string>> passcodeTextFour;
  rx::Driver<rx::Unit> verifyButtonAction;
};

struct CreatePasscodeViewModelOutput {
  rx::Driver<std::string> hint;
  rx::Driver<std::string> hintDescription;
  rx::Driver<std::string> verifyButtonTitle;
  rx::Driver<bool> verifyButtonState;
  rx::Driver<rx::Unit> verifyButtonDidTap;
  rx::Driver<bool> activityIndicatorState;
  rx::Driver<bool> isUserInteractionEnabled;
  rx::Driver<CreatePasscodeAPIState> apiResponse;
};

/// Sets the first passcode through the create route.
class CreatePasscodeViewModel {
public:
  using Input = CreatePasscodeViewModelInput;
  using Output = CreatePasscodeViewModelOutput;

  /// Without a service: one over a new client. The secret goes to the request body, which does not keep it.
  CreatePasscodeViewModel(std::shared_ptr<const AnyServiceable> anyService, CreatePasscodeScreenType screenType,
                          std::string secret);

  Output transform(const Input& input) const;
  const CreatePasscodeScreenType& screenType() const { return screenType_; }

private:
  std::shared_ptr<const AnyServiceable> anyService_;
  CreatePasscodeScreenType screenType_;
  std::string secret_;
};

/// The same steps after a forgotten passcode: the reset route, and the server's "ZM_PC_EC_113" as a mismatch.
class ForgotPasscodeViewModel {
public:
  using Input = CreatePasscodeViewModelInput;
  using Output = CreatePasscodeViewModelOutput;

  ForgotPasscodeViewModel(std::shared_ptr<const AnyServiceable> anyService, CreatePasscodeScreenType screenType,
                          std::string secret);

  Output transform(const Input& input) const;
  const CreatePasscodeScreenType& screenType() const { return screenType_; }

private:
  std::shared_ptr<const AnyServiceable> anyService_;
  CreatePasscodeScreenType screenType_;
  std::string secret_;
};

} // namespace vorara
