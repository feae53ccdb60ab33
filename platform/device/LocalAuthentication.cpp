#include "platform/device/LocalAuthentication.h"

#include "platform/foundation/DispatchQueue.h"

namespace device {
namespace {

const char* describe(LAErrorCode code) {
  switch (code) {
  case LAErrorCode::authenticationFailed:
    return "Authentication failed: the credentials were not recognised.";
  case LAErrorCode::userCancel:
    return "Authentication was cancelled by the user.";
  case LAErrorCode::userFallback:
    return "The user chose the fallback.";
  case LAErrorCode::systemCancel:
    return "Authentication was cancelled by the system.";
  case LAErrorCode::passcodeNotSet:
    return "No passcode is set on the device.";
  case LAErrorCode::biometryNotAvailable:
    return "Biometry is not available on the device.";
  case LAErrorCode::biometryNotEnrolled:
    return "No biometric identity is enrolled.";
  case LAErrorCode::biometryLockout:
    return "Biometry is locked after too many failed attempts.";
  case LAErrorCode::appCancel:
    return "Authentication was cancelled by the application.";
  case LAErrorCode::invalidContext:
    return "The authentication context is no longer valid.";
  }
  return "Authentication error.";
}

} // namespace

std::optional<LAErrorCode> laErrorCodeFromRawValue(int raw) {
  for (LAErrorCode code : allLAErrorCodes) {
    if (rawValue(code) == raw) {
      return code;
    }
  }
  return std::nullopt;
}

LAError LAError::make(LAErrorCode code) {
  return {std::string(laErrorDomain), rawValue(code), describe(code)};
}

std::optional<LAErrorCode> LAError::laCode() const {
  if (domain != laErrorDomain) {
    return std::nullopt;
  }
  return laErrorCodeFromRawValue(code);
}

LocalAuthenticationDevice& LocalAuthenticationDevice::shared() {
  static LocalAuthenticationDevice instance;
  return instance;
}

void LocalAuthenticationDevice::setBiometryType(LABiometryType type) {
  std::lock_guard lock(mutex_);
  biometryType_ = type;
}

LABiometryType LocalAuthenticationDevice::biometryType() const {
  std::lock_guard lock(mutex_);
  return biometryType_;
}

void LocalAuthenticationDevice::setAvailability(LAPolicy policy, LAOutcome outcome) {
  std::lock_guard lock(mutex_);
  (policy == LAPolicy::deviceOwnerAuthenticationWithBiometrics ? biometricAvailability_ : ownerAvailability_) =
      std::move(outcome);
}

LAOutcome LocalAuthenticationDevice::availability(LAPolicy policy) const {
  std::lock_guard lock(mutex_);
  if (policy == LAPolicy::deviceOwnerAuthenticationWithBiometrics) {
    if (biometricAvailability_) {
      return *biometricAvailability_;
    }
    return biometryType_ == LABiometryType::none ? LAOutcome::failed(LAErrorCode::biometryNotAvailable)
                                                 : LAOutcome::succeeded();
  }
  return ownerAvailability_ ? *ownerAvailability_ : LAOutcome::succeeded();
}

void LocalAuthenticationDevice::enqueueEvaluationOutcome(LAOutcome outcome) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(outcome));
}

void LocalAuthenticationDevice::setDefaultEvaluationOutcome(LAOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultOutcome_ = std::move(outcome);
}

std::vector<LAEvaluation> LocalAuthenticationDevice::evaluations() const {
  std::lock_guard lock(mutex_);
  return evaluations_;
}

void LocalAuthenticationDevice::reset() {
  std::lock_guard lock(mutex_);
  biometryType_ = LABiometryType::faceID;
  biometricAvailability_.reset();
  ownerAvailability_.reset();
  queued_.clear();
  defaultOutcome_ = LAOutcome::succeeded();
  evaluations_.clear();
  prompt_ = nullptr;
}

void LocalAuthenticationDevice::setInteractivePrompt(InteractivePrompt prompt) {
  std::lock_guard lock(mutex_);
  prompt_ = std::move(prompt);
}

bool LocalAuthenticationDevice::hasInteractivePrompt() const {
  std::lock_guard lock(mutex_);
  return prompt_ != nullptr;
}

void LocalAuthenticationDevice::answer(LAEvaluation evaluation, std::function<void(LAOutcome)> done) {
  InteractivePrompt prompt;
  {
    std::lock_guard lock(mutex_);
    if (queued_.empty() && prompt_) {
      evaluations_.push_back(evaluation);
      prompt = prompt_;
    }
  }
  if (prompt) {
    // The prompt runs outside the lock: it may answer at once, and the answer may start another evaluation.
    prompt(evaluation, std::move(done));
    return;
  }
  done(nextEvaluationOutcome(std::move(evaluation)));
}

LAOutcome LocalAuthenticationDevice::nextEvaluationOutcome(LAEvaluation evaluation) {
  std::lock_guard lock(mutex_);
  evaluations_.push_back(std::move(evaluation));
  if (queued_.empty()) {
    return defaultOutcome_;
  }
  LAOutcome outcome = std::move(queued_.front());
  queued_.pop_front();
  return outcome;
}

bool LAContext::canEvaluatePolicy(LAPolicy policy, std::optional<LAError>& error) {
  auto& device = LocalAuthenticationDevice::shared();
  biometryType_ = device.biometryType();
  LAOutcome outcome = device.availability(policy);
  if (!outcome.success) {
    error = std::move(outcome.error);
  }
  return outcome.success;
}

void LAContext::evaluatePolicy(LAPolicy policy, std::string localizedReason, Reply reply) {
  auto& device = LocalAuthenticationDevice::shared();
  biometryType_ = device.biometryType();
  // A policy that cannot be evaluated fails at once with the check's reason, as on the phone.
  // The platform replies on one of its own queues, never on the caller's stack.
  auto replyLater = [reply = std::move(reply)](LAOutcome outcome) {
    foundation::DispatchQueue::global(foundation::QoS::userInitiated)->async([reply, outcome = std::move(outcome)] {
      if (reply) {
        reply(outcome.success, outcome.error);
      }
    });
  };
  LAOutcome outcome = device.availability(policy);
  if (!outcome.success) {
    replyLater(std::move(outcome));
    return;
  }
  device.answer({policy, std::move(localizedReason), localizedFallbackTitle_}, std::move(replyLater));
}

} // namespace device
