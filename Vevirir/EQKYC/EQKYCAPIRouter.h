// The equity account-opening family. So far the one call the account-status managers make: the investment-
// readiness buckets of the user's onboarding journey (reply: `APIClientResponseModel` of the KYC buckets record).
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vevirir {

class EQKYCAPIRouter final : public networking::APIRequestable {
public:
  struct EqBuckets {
    std::int64_t userID = 0;
  };
  using Case = std::variant<EqBuckets>;

  explicit EQKYCAPIRouter(Case value) : value_(value) {}
  static EQKYCAPIRouter eqBuckets(std::int64_t userID) { return EQKYCAPIRouter(EqBuckets{userID}); }

  const Case& value() const { return value_; }

  /// The user id in decimal in the path; nothing is checked.
  std::string endpoint() const override;
  networking::APIRequestType requestType() const override { return networking::APIRequestType::plain(); }
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  /// The platform host of production, else the staging one, read on every call.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
