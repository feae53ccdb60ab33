// The derivatives (F&O) activation family. So far the one call the readiness manager makes: the buckets of the
// user's derivatives onboarding journey (reply: `APIClientResponseModel` of the sub-product readiness record).
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vevirir {

class FnOKycAPIRouter final : public networking::APIRequestable {
public:
  struct Buckets {
    std::int64_t userID = 0;
  };
  using Case = std::variant<Buckets>;

  explicit FnOKycAPIRouter(Case value) : value_(value) {}
  static FnOKycAPIRouter buckets(std::int64_t userID) { return FnOKycAPIRouter(Buckets{userID}); }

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
