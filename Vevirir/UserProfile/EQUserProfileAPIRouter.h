// The reads about the signed-in user: the profile (names and picture), the account-opening form data (the codes of
// the stocks and demat account), and the personal details (PAN and contact data).
//
// Replies, as the user-details manager decodes them: `userProfile` `APIClientResponseModel` of
// `EQUserProfileResponseModel`; `eqProfile` `EQProfileResponseModel` itself, without the envelope;
// `personalDetails` `APIClientResponseModel` of `EQPanResponseModel`.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vevirir {

class EQUserProfileAPIRouter final : public networking::APIRequestable {
public:
  struct UserProfile {
    std::int64_t userID = 0;
  };
  struct EqProfile {
    std::int64_t userID = 0;
  };
  struct PersonalDetails {
    std::int64_t userId = 0;
  };
  using Case = std::variant<UserProfile, EqProfile, PersonalDetails>;

  explicit EQUserProfileAPIRouter(Case value) : value_(value) {}
  static EQUserProfileAPIRouter userProfile(std::int64_t userID) { return EQUserProfileAPIRouter(UserProfile{userID}); }
  static EQUserProfileAPIRouter eqProfile(std::int64_t userID) { return EQUserProfileAPIRouter(EqProfile{userID}); }
  static EQUserProfileAPIRouter personalDetails(std::int64_t userId) {
    return EQUserProfileAPIRouter(PersonalDetails{userId});
  }

  const Case& value() const { return value_; }

  /// The user id in decimal in the path; nothing is checked.
  std::string endpoint() const override;
  /// Personal details ask for "panNumber" and "personal" ("true" both); the others send nothing.
  networking::APIRequestType requestType() const override;
  /// POST for the account-opening form data, GET otherwise.
  networking::HTTPMethod method() const override;
  /// The form data: the primary host of production, else the staging one; the others: the client's own host.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
