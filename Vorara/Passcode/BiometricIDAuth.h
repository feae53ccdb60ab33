// Touch ID / Face ID over one local-authentication context: which biometry the device offers, and a check.
#pragma once

#include "platform/device/LocalAuthentication.h"
#include "platform/rx/Rx.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorara {

class BiometricIDAuth : public std::enable_shared_from_this<BiometricIDAuth> {
public:
  enum class BiometricType { touchID, faceID, unknown };

  /// A failed check, described for the user; a cancelled prompt or a chosen fallback has no description.
  class BiometricError : public std::exception {
  public:
    enum class Kind {
      biometryNotAvailable,
      biometryNotEnrolled,
      biometryLockout,
      unknown,
      authenticationFailed,
      userCancel,
      userFallback
    };
    BiometricError(Kind kind, BiometricType type = BiometricType::unknown);
    Kind kind() const { return kind_; }
    BiometricType type() const { return type_; }
    std::optional<std::string> errorDescription() const;
    const char* what() const noexcept override { return what_.c_str(); }
    bool operator==(const BiometricError& other) const { return kind_ == other.kind_ && type_ == other.type_; }

  private:
    Kind kind_;
    BiometricType type_;
    std::string what_;
  };

  /// Held by `shared_ptr` (the streams keep only a weak reference).
  static std::shared_ptr<BiometricIDAuth>
  make(device::LAPolicy policy = device::LAPolicy::deviceOwnerAuthenticationWithBiometrics,
       std::string localizedReason = "Validate Passcode", std::string localizedFallbackTitle = "Enter Passcode");

  /// The device's biometry, checked when subscribed (on the subscribing thread); fails with the mapped error.
  rx::Single<BiometricType> biometricType();
  /// The check, when subscribed: the availability check at once, then the prompt; its answer arrives on the main
  /// queue. Succeeds only with true.
  rx::Single<bool> verify();

  device::LAPolicy policy() const { return policy_; }
  const std::string& localizedReason() const { return localizedReason_; }

  static BiometricType biometricTypeFor(device::LABiometryType type);
  static BiometricError biometricErrorFrom(const device::LAError& error, BiometricType type);

private:
  BiometricIDAuth(device::LAPolicy policy, std::string localizedReason, std::string localizedFallbackTitle);

  struct Availability {
    bool canEvaluate = false;
    BiometricType type = BiometricType::unknown;
    std::optional<BiometricError> error;
  };
  Availability canEvaluate(device::LAPolicy policy);

  device::LAContext context_;
  device::LAPolicy policy_;
  std::string localizedReason_;
  std::optional<device::LAError> error_;
};

/// "Touch ID", "Face ID", "Biometric".
std::string_view rawValue(BiometricIDAuth::BiometricType type);
std::optional<BiometricIDAuth::BiometricType> biometricTypeFromRawValue(std::string_view text);

} // namespace vorara
