#include "Vorara/Passcode/BiometricIDAuth.h"

#include "platform/foundation/DispatchQueue.h"

namespace vorara {

using device::LAErrorCode;
using BiometricType = BiometricIDAuth::BiometricType;
using BiometricError = BiometricIDAuth::BiometricError;

std::string_view rawValue(BiometricType type) {
  switch (type) {
  case BiometricType::touchID:
    return "Touch ID";
  case BiometricType::faceID:
    return "Face ID";
  case BiometricType::unknown:
    return "Biometric";
  }
  return "Biometric";
}

std::optional<BiometricType> biometricTypeFromRawValue(std::string_view text) {
  for (BiometricType type : {BiometricType::touchID, BiometricType::faceID, BiometricType::unknown}) {
    if (rawValue(type) == text) {
      return type;
    }
  }
  return std::nullopt;
}

BiometricError::BiometricError(Kind kind, BiometricType type) : kind_(kind), type_(type) {
  what_ = errorDescription().value_or("");
}

std::optional<std::string> BiometricError::errorDescription() const {
  const std::string name(rawValue(type_));
  switch (kind_) {
  case Kind::biometryNotAvailable:
    return name + " is not available.";
  case Kind::biometryNotEnrolled:
    return name + " is not set up.";
  case Kind::biometryLockout:
    return name + " is locked.";
  case Kind::unknown:
    return "There was a problem verifying your " + name;
  case Kind::authenticationFailed:
    return "There was a problem verifying your identity.";
  case Kind::userCancel:
  case Kind::userFallback:
    return std::nullopt;
  }
  return std::nullopt;
}

std::shared_ptr<BiometricIDAuth> BiometricIDAuth::make(device::LAPolicy policy, std::string localizedReason,
                                                       std::string localizedFallbackTitle) {
  return std::shared_ptr<BiometricIDAuth>(
      new BiometricIDAuth(policy, std::move(localizedReason), std::move(localizedFallbackTitle)));
}

BiometricIDAuth::BiometricIDAuth(device::LAPolicy policy, std::string localizedReason,
                                 std::string localizedFallbackTitle)
    : policy_(policy), localizedReason_(std::move(localizedReason)) {
  context_.setLocalizedFallbackTitle(std::move(localizedFallbackTitle));
}

BiometricType BiometricIDAuth::biometricTypeFor(device::LABiometryType type) {
  switch (type) {
  case device::LABiometryType::touchID:
    return BiometricType::touchID;
  case device::LABiometryType::faceID:
    return BiometricType::faceID;
  case device::LABiometryType::none:
    return BiometricType::unknown;
  }
  return BiometricType::unknown;
}

BiometricError BiometricIDAuth::biometricErrorFrom(const device::LAError& error, BiometricType type) {
  using Kind = BiometricError::Kind;
  const auto code = error.laCode();
  if (!code) {
    return BiometricError(Kind::unknown, type);
  }
  switch (*code) {
  case LAErrorCode::authenticationFailed:
    return BiometricError(Kind::authenticationFailed);
  case LAErrorCode::userCancel:
    return BiometricError(Kind::userCancel);
  case LAErrorCode::userFallback:
    return BiometricError(Kind::userFallback);
  case LAErrorCode::biometryNotAvailable:
    return BiometricError(Kind::biometryNotAvailable, type);
  case LAErrorCode::biometryNotEnrolled:
    return BiometricError(Kind::biometryNotEnrolled, type);
  case LAErrorCode::biometryLockout:
    return BiometricError(Kind::biometryLockout, type);
  default:
    return BiometricError(Kind::unknown, type);
  }
}

BiometricIDAuth::Availability BiometricIDAuth::canEvaluate(device::LAPolicy policy) {
  const bool can = context_.canEvaluatePolicy(policy, error_);
  const BiometricType type = biometricTypeFor(context_.biometryType());
  if (can) {
    return {true, type, std::nullopt};
  }
  return {false, type, error_ ? std::optional(biometricErrorFrom(*error_, type)) : std::nullopt};
}

rx::Single<BiometricType> BiometricIDAuth::biometricType() {
  return rx::Single<BiometricType>::create(
      [weak = weak_from_this()](const rx::SingleObserver<BiometricType>& observer) {
        if (auto self = weak.lock()) {
          const auto availability = self->canEvaluate(device::LAPolicy::deviceOwnerAuthenticationWithBiometrics);
          if (availability.canEvaluate) {
            observer.onSuccess(availability.type);
          } else {
            observer.onFailure(std::make_exception_ptr(
                availability.error.value_or(BiometricError(BiometricError::Kind::unknown, availability.type))));
          }
        }
        return rx::Disposable();
      });
}

rx::Single<bool> BiometricIDAuth::verify() {
  return rx::Single<bool>::create([weak = weak_from_this()](const rx::SingleObserver<bool>& observer) {
    auto self = weak.lock();
    if (!self) {
      return rx::Disposable();
    }
    const auto availability = self->canEvaluate(device::LAPolicy::deviceOwnerAuthenticationWithBiometrics);
    if (!availability.canEvaluate) {
      observer.onFailure(std::make_exception_ptr(
          availability.error.value_or(BiometricError(BiometricError::Kind::unknown, availability.type))));
      return rx::Disposable();
    }
    const BiometricType found = availability.type;
    self->context_.evaluatePolicy(
        self->policy_, self->localizedReason_,
        [weak, observer, found](bool success, std::optional<device::LAError> error) {
          foundation::DispatchQueue::main()->async([weak, observer, found, success, error] {
            if (success) {
              observer.onSuccess(true);
              return;
            }
            auto self = weak.lock();
            if (error && self) {
              observer.onFailure(
                  std::make_exception_ptr(biometricErrorFrom(*error, biometricTypeFor(self->context_.biometryType()))));
              return;
            }
            observer.onFailure(std::make_exception_ptr(BiometricError(BiometricError::Kind::unknown, found)));
          });
        });
    return rx::Disposable();
  });
}

} // namespace vorara
