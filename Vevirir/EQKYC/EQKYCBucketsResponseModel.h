// The investment-readiness buckets of the user's onboarding journey, as far as the account-status managers read
// them. Placeholder until the KYC core's records are built: enumerated values are kept as the server's texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

struct AdditionalDataResponse {
  static AdditionalDataResponse decode(foundation::KeyedDecodingContainer& c);
  std::optional<std::int64_t> planId;
};

struct EQBucketStep {
  static EQBucketStep decode(foundation::KeyedDecodingContainer& c);
  std::optional<std::string> code;
  std::optional<std::string> status;
  std::optional<AdditionalDataResponse> additionalData;
};

struct EQKYCBucket {
  static EQKYCBucket decode(foundation::KeyedDecodingContainer& c);
  /// "EQ_KYC", "EQ_ONB", ...
  std::optional<std::string> code;
  std::optional<std::string> status;
  std::optional<std::vector<EQBucketStep>> steps;
};

struct BucketWiseSubproductIR {
  static BucketWiseSubproductIR decode(foundation::KeyedDecodingContainer& c);
  /// "ACTIVE", "PENDING", "REVOKED", "ON_HOLD".
  std::optional<std::string> irStatus;
  /// Milliseconds since 1970.
  std::optional<double> readinessDate;
  /// "CASH", "FO".
  std::optional<std::string> subProduct;
  std::optional<std::vector<EQKYCBucket>> buckets;
};

struct EQKYCBucketsResponseModel {
  static EQKYCBucketsResponseModel decode(foundation::KeyedDecodingContainer& c);
  std::optional<bool> isCrossOnboarding;
  std::optional<bool> isPaymentPending;
  std::optional<std::vector<BucketWiseSubproductIR>> bucketWiseSubproductIR;
};

} // namespace vevirir
