// Local authentication: biometry and device-owner checks. The device's biometric hardware and the user's answers
// to the prompt are scripted by tests through `LocalAuthenticationDevice`.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

enum class LAPolicy { deviceOwnerAuthenticationWithBiometrics, deviceOwnerAuthentication };

enum class LABiometryType { none, touchID, faceID };

enum class LAErrorCode : int {
  authenticationFailed = -1,
  userCancel = -2,
  userFallback = -3,
  systemCancel = -4,
  passcodeNotSet = -5,
  biometryNotAvailable = -6,
  biometryNotEnrolled = -7,
  biometryLockout = -8,
  appCancel = -9,
  invalidContext = -10,
};

inline constexpr std::array allLAErrorCodes{
    LAErrorCode::authenticationFailed, LAErrorCode::userCancel,      LAErrorCode::userFallback,
    LAErrorCode::systemCancel,         LAErrorCode::passcodeNotSet,  LAErrorCode::biometryNotAvailable,
    LAErrorCode::biometryNotEnrolled,  LAErrorCode::biometryLockout, LAErrorCode::appCancel,
    LAErrorCode::invalidContext,
};

constexpr int rawValue(LAErrorCode code) {
  return static_cast<int>(code);
}
std::optional<LAErrorCode> laErrorCodeFromRawValue(int raw);

/// The error domain of local-authentication errors.
inline constexpr std::string_view laErrorDomain = "LocalAuthentication";

/// An error as the platform reports it: a domain, a code and a text for the user.
struct LAError {
  std::string domain;
  int code = 0;
  std::string localizedDescription;

  /// A local-authentication error with its standard description.
  static LAError make(LAErrorCode code);
  /// The code when the error is of the local-authentication domain and a known code.
  std::optional<LAErrorCode> laCode() const;

  bool operator==(const LAError&) const = default;
};

/// One answer of the device: success, or failure with or without an error.
struct LAOutcome {
  bool success = true;
  std::optional<LAError> error;

  static LAOutcome succeeded() { return {}; }
  static LAOutcome failed(LAErrorCode code) { return {false, LAError::make(code)}; }
  static LAOutcome failed(LAError error) { return {false, std::move(error)}; }
  static LAOutcome failedWithoutError() { return {false, std::nullopt}; }

  bool operator==(const LAOutcome&) const = default;
};

/// One evaluation as the device saw it.
struct LAEvaluation {
  LAPolicy policy = LAPolicy::deviceOwnerAuthenticationWithBiometrics;
  std::string localizedReason;
  std::string localizedFallbackTitle;
};

/// The device's biometric hardware and the user's answers to prompts. Process-wide; `reset()` between tests.
/// Defaults: Face ID enrolled; every check passes; every prompt succeeds.
class LocalAuthenticationDevice {
public:
  static LocalAuthenticationDevice& shared();

  void setBiometryType(LABiometryType type);
  LABiometryType biometryType() const;

  /// What a check of `policy` answers. Without one set: the biometric policy fails with `biometryNotAvailable`
  /// on a device without biometry, every other check passes.
  void setAvailability(LAPolicy policy, LAOutcome outcome);
  LAOutcome availability(LAPolicy policy) const;

  /// The user's answers to the next prompts, in order; when none is queued the default answer is used.
  void enqueueEvaluationOutcome(LAOutcome outcome);
  void setDefaultEvaluationOutcome(LAOutcome outcome);

  /// Every prompt shown, in order.
  std::vector<LAEvaluation> evaluations() const;

  /// A prompt a person answers (the simulator shows one): asked for every evaluation that has no queued answer,
  /// instead of the default answer. It must call `answer` exactly once, from any thread. None (the default, and
  /// after `reset()`) keeps tests deterministic.
  using InteractivePrompt = std::function<void(const LAEvaluation& evaluation, std::function<void(LAOutcome)> answer)>;
  void setInteractivePrompt(InteractivePrompt prompt);
  bool hasInteractivePrompt() const;

  void reset();

  /// Used by `LAContext`.
  LAOutcome nextEvaluationOutcome(LAEvaluation evaluation);
  /// Records the evaluation and hands its answer to `done`: a queued one, else the interactive prompt's, else the
  /// default. `done` runs on the caller's stack except when the prompt answers later.
  void answer(LAEvaluation evaluation, std::function<void(LAOutcome)> done);

private:
  LocalAuthenticationDevice() = default;

  mutable std::mutex mutex_;
  LABiometryType biometryType_ = LABiometryType::faceID;
  std::optional<LAOutcome> biometricAvailability_;
  std::optional<LAOutcome> ownerAvailability_;
  std::deque<LAOutcome> queued_;
  LAOutcome defaultOutcome_;
  std::vector<LAEvaluation> evaluations_;
  InteractivePrompt prompt_;
};

/// A local-authentication context.
class LAContext {
public:
  using Reply = std::function<void(bool success, std::optional<LAError> error)>;

  LAContext() = default;

  const std::string& localizedFallbackTitle() const { return localizedFallbackTitle_; }
  void setLocalizedFallbackTitle(std::string title) { localizedFallbackTitle_ = std::move(title); }

  /// Whether `policy` can be evaluated. On failure `error` receives the reason, if the device gives one; on
  /// success it is left as it was.
  bool canEvaluatePolicy(LAPolicy policy, std::optional<LAError>& error);

  /// The device's biometry, known once a policy check has run (before that, `none`).
  LABiometryType biometryType() const { return biometryType_; }

  /// Shows the prompt with `localizedReason`; `reply` runs later on a background queue with the user's answer.
  void evaluatePolicy(LAPolicy policy, std::string localizedReason, Reply reply);

private:
  std::string localizedFallbackTitle_;
  LABiometryType biometryType_ = LABiometryType::none;
};

} // namespace device
