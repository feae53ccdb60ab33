#include "Vorara/UserData/ServiceKit.h"

namespace vorara::ServiceKit {

namespace {
template <class E, std::size_t N>
std::optional<E> lookUp(const std::array<E, N>& cases, std::string_view text) {
  for (E value : cases) {
    if (rawValue(value) == text) {
      return value;
    }
  }
  return std::nullopt;
}
} // namespace

std::string_view rawValue(UserKYCStatus status) {
  switch (status) {
  case UserKYCStatus::default_:
    return "DEFAULT";
  case UserKYCStatus::partial:
    return "PARTIAL";
  case UserKYCStatus::initiated:
    return "INITIATED";
  case UserKYCStatus::submitted:
    return "SUBMITTED";
  case UserKYCStatus::rejected:
    return "REJECTED";
  case UserKYCStatus::verified:
    return "VERIFIED";
  case UserKYCStatus::revoked:
    return "REVOKED";
  case UserKYCStatus::kycUnderProcess:
    return "KYCUNDERPROCESS";
  case UserKYCStatus::kycVerified:
    return "KYCVERIFIED";
  case UserKYCStatus::kycRejected:
    return "KYCREJECTED";
  case UserKYCStatus::otherCRMVerificationStates:
    return "otherCRMVerificationStates";
  case UserKYCStatus::kycOnHold:
    return "KYCONHOLD";
  }
  return {};
}

std::optional<UserKYCStatus> userKYCStatusFromRawValue(std::string_view text) {
  return lookUp(allUserKYCStatuses, text);
}

std::string_view rawValue(HasInvestedStatus status) {
  switch (status) {
  case HasInvestedStatus::notInvested:
    return "NOTINVESTED";
  case HasInvestedStatus::inProcess:
    return "INPROCESS";
  case HasInvestedStatus::hasInvested:
    return "HASINVESTED";
  }
  return {};
}

std::optional<HasInvestedStatus> hasInvestedStatusFromRawValue(std::string_view text) {
  return lookUp(allHasInvestedStatuses, text);
}

std::string_view rawValue(KycType type) {
  switch (type) {
  case KycType::digilocker:
    return "DIGILOCKER_INSTANT_KYC";
  case KycType::normal:
    return "NORMAL_KYC";
  }
  return {};
}

std::optional<KycType> kycTypeFromRawValue(std::string_view text) {
  return lookUp(allKycTypes, text);
}

} // namespace vorara::ServiceKit
