#include "Vevirir/UserProfile/EQUserProfileAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

using networking::APIRequestType;
using networking::HTTPMethod;

std::string EQUserProfileAPIRouter::endpoint() const {
  using Paths = APIConstants::UserProfile;
  if (const auto* profile = std::get_if<UserProfile>(&value_)) {
    return api_path::format(Paths::userDetails, {profile->userID});
  }
  if (const auto* form = std::get_if<EqProfile>(&value_)) {
    return api_path::format(Paths::eqProfile, {form->userID});
  }
  return api_path::format(Paths::personalDetails, {std::get<PersonalDetails>(value_).userId});
}

APIRequestType EQUserProfileAPIRouter::requestType() const {
  if (std::holds_alternative<PersonalDetails>(value_)) {
    return APIRequestType::queryParameters({{"panNumber", "true"}, {"personal", "true"}});
  }
  return APIRequestType::plain();
}

HTTPMethod EQUserProfileAPIRouter::method() const {
  return std::holds_alternative<EqProfile>(value_) ? HTTPMethod::post : HTTPMethod::get;
}

std::string EQUserProfileAPIRouter::customHost() const {
  if (!std::holds_alternative<EqProfile>(value_)) {
    return {};
  }
  return hostFor(HostRole::primary, HostSelection::productionElseStaging);
}

} // namespace vevirir
