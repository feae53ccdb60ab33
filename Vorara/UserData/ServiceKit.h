// The status vocabularies of the user's readiness to invest. Raw-value lookups match the whole text exactly,
// case-sensitively.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace vorara::ServiceKit {

/// The state word of every status field of the readiness record.
enum class UserKYCStatus {
  default_,
  partial,
  initiated,
  submitted,
  rejected,
  verified,
  revoked,
  kycUnderProcess,
  kycVerified,
  kycRejected,
  otherCRMVerificationStates,
  kycOnHold,
};
inline constexpr std::array<UserKYCStatus, 12> allUserKYCStatuses{UserKYCStatus::default_,
                                                                  UserKYCStatus::partial,
                                                                  UserKYCStatus::initiated,
                                                                  UserKYCStatus::submitted,
                                                                  UserKYCStatus::rejected,
                                                                  UserKYCStatus::verified,
                                                                  UserKYCStatus::revoked,
                                                                  UserKYCStatus::kycUnderProcess,
                                                                  UserKYCStatus::kycVerified,
                                                                  UserKYCStatus::kycRejected,
                                                                  UserKYCStatus::otherCRMVerificationStates,
                                                                  UserKYCStatus::kycOnHold};
std::string_view rawValue(UserKYCStatus status);
std::optional<UserKYCStatus> userKYCStatusFromRawValue(std::string_view text);

/// Whether the user has invested.
enum class HasInvestedStatus { notInvested, inProcess, hasInvested };
inline constexpr std::array<HasInvestedStatus, 3> allHasInvestedStatuses{
    HasInvestedStatus::notInvested, HasInvestedStatus::inProcess, HasInvestedStatus::hasInvested};
std::string_view rawValue(HasInvestedStatus status);
std::optional<HasInvestedStatus> hasInvestedStatusFromRawValue(std::string_view text);

/// The KYC path the user follows.
enum class KycType { digilocker, normal };
inline constexpr std::array<KycType, 2> allKycTypes{KycType::digilocker, KycType::normal};
std::string_view rawValue(KycType type);
std::optional<KycType> kycTypeFromRawValue(std::string_view text);

} // namespace vorara::ServiceKit
