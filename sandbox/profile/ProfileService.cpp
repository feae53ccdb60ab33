#include "sandbox/profile/ProfileService.h"

#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sandbox {

namespace {

using nlohmann::json;

const std::string depositoryId = "12081600";

Response unknownUser() {
  return envelope(404, "404", "No such user");
}

} // namespace

ProfileService::ProfileService(Sandbox& sandbox) : sandbox_(sandbox) {}

void ProfileService::install() {
  sandbox_.routeForUser("GET", "/zm/api/v1/users/{id}",
                        [this](const Request&, std::int64_t userID) { return profile(userID); });
  sandbox_.routeForUser("POST", "/backoffice/user/v1/aof/{id}",
                        [this](const Request&, std::int64_t userID) { return accountOpeningRecord(userID); });
  sandbox_.routeForUser("GET", "/kyc/v1/user-detail/{id}",
                        [this](const Request&, std::int64_t userID) { return personalDetails(userID); });
}

const DemoUser* ProfileService::user(std::int64_t userID) const {
  const Fixtures& fixtures = sandbox_.fixtures();
  if (fixtures.demoUser.userID == userID) {
    return &fixtures.demoUser;
  }
  for (const DemoUser& other : fixtures.otherUsers) {
    if (other.userID == userID) {
      return &other;
    }
  }
  return nullptr;
}

Response ProfileService::profile(std::int64_t userID) {
  const DemoUser* found = user(userID);
  if (!found) {
    return unknownUser();
  }
  const auto space = found->name.find(' ');
  return success(json{{"displayName", found->name},
                      {"firstName", found->name.substr(0, space)},
                      {"lastName", space == std::string::npos ? "" : found->name.substr(space + 1)}}
                     .dump());
}

Response ProfileService::accountOpeningRecord(std::int64_t userID) {
  if (!user(userID)) {
    return unknownUser();
  }
  // The depository's id, then the account's 8 digits.
  const std::string account = std::to_string(100'000'000 + userID % 100'000'000).substr(1);
  const std::string boid = depositoryId + account;
  return Response::json(200, json{{"success", true},
                                  {"data",
                                   {{"ucc", "DU" + std::to_string(userID)},
                                    {"boid", boid},
                                    {"dpid", depositoryId},
                                    {"clientId", std::to_string(userID)}}}}
                                 .dump());
}

Response ProfileService::personalDetails(std::int64_t userID) {
  const DemoUser* found = user(userID);
  if (!found) {
    return unknownUser();
  }
  return success(json{{"panNumber", found->pan},
                      {"mobile", found->mobile},
                      {"dob", found->dateOfBirth},
                      {"gender", found->gender},
                      {"email", found->username}}
                     .dump());
}

} // namespace sandbox
