// The signed-in session's credentials.
#pragma once

#include <cstdint>
#include <string>

namespace networking {

/// The access token is a secret: never log it.
struct UserMeta {
  std::string accessToken;
  std::int64_t userID = 0;

  bool operator==(const UserMeta&) const = default;
};

} // namespace networking
