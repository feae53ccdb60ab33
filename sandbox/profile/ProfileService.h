// The signed-in user's own records: the profile (display name), the account-opening record (client codes) and
// the personal details. Each path carries the user id; another user's id gets 403.
#pragma once

#include "sandbox/Server.h"

#include <cstdint>

namespace sandbox {

class Sandbox;
struct DemoUser;

class ProfileService {
public:
  explicit ProfileService(Sandbox& sandbox);

  /// Routes the three endpoints on the sandbox's server.
  void install();

  /// GET /zm/api/v1/users/{id} → envelope of {"displayName", "firstName", "lastName"}
  Response profile(std::int64_t userID);
  /// POST /backoffice/user/v1/aof/{id} → bare {"success": true, "data": {"ucc", "boid", "dpid", "clientId"}}
  Response accountOpeningRecord(std::int64_t userID);
  /// GET /kyc/v1/user-detail/{id}?panNumber=true&personal=true → envelope of {"panNumber", "mobile", "dob",
  /// "gender", "email"}
  Response personalDetails(std::int64_t userID);

private:
  const DemoUser* user(std::int64_t userID) const;

  Sandbox& sandbox_;
};

} // namespace sandbox
