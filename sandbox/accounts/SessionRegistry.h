// The one registry of sign-in sessions for every host and both feeds: tokens issued at login, checked on each
// request, ended by logout or expiry. The store keeps each token's digest, never the token.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox::store {
class Database;
struct Row;
} // namespace sandbox::store

namespace sandbox {

using TimeSource = std::function<std::chrono::system_clock::time_point()>;

/// Milliseconds since 1970 of `now()`.
std::int64_t millisecondsNow(const TimeSource& now);

class SessionRegistry {
public:
  /// Told the digest (`tokenHash`) of every session that ends, on the thread that ended it.
  using EndListener = std::function<void(const std::string& tokenDigest)>;

  SessionRegistry(store::Database& database, TimeSource now);

  struct Issued {
    std::string accessToken;
    std::chrono::system_clock::time_point expires;
  };
  Issued issue(std::int64_t userID, std::chrono::seconds lifetime);
  /// The user of a session that has not ended; an expired one ends here.
  std::optional<std::int64_t> userFor(std::string_view accessToken);
  /// Ends the session; the user it belonged to, or nothing when no such session was open.
  std::optional<std::int64_t> revoke(std::string_view accessToken);
  /// Ends every session of the user (the fixture session too); returns how many ended.
  std::size_t revokeUser(std::int64_t userID);
  /// Ends every session whose time is up; returns how many ended.
  std::size_t expireDue();
  void addEndListener(EndListener listener);

private:
  /// Tells the listeners of the sessions just deleted (rows of their digests).
  std::size_t endAll(const std::vector<store::Row>& deleted);
  void ended(const std::vector<std::string>& digests);

  store::Database& database_;
  TimeSource now_;
  std::mutex listenersMutex_;
  std::vector<EndListener> listeners_;
};

} // namespace sandbox
