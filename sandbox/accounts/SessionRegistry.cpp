#include "sandbox/accounts/SessionRegistry.h"

#include "sandbox/accounts/Secrets.h"
#include "sandbox/store/Database.h"

namespace sandbox {

std::int64_t millisecondsNow(const TimeSource& now) {
  const auto time = now ? now() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

SessionRegistry::SessionRegistry(store::Database& database, TimeSource now)
    : database_(database), now_(std::move(now)) {}

SessionRegistry::Issued SessionRegistry::issue(std::int64_t userID, std::chrono::seconds lifetime) {
  const std::string token = newToken();
  const auto expiresMs =
      millisecondsNow(now_) + std::chrono::duration_cast<std::chrono::milliseconds>(lifetime).count();
  database_.run("INSERT INTO sessions (token_hash, user_id, expires_ms) VALUES (?1, ?2, ?3)",
                {tokenHash(token), userID, expiresMs});
  return {token, std::chrono::system_clock::time_point(std::chrono::milliseconds(expiresMs))};
}

std::optional<std::int64_t> SessionRegistry::userFor(std::string_view accessToken) {
  if (accessToken.empty()) {
    return std::nullopt;
  }
  const std::string digest = tokenHash(accessToken);
  const auto row = database_.queryOne("SELECT user_id, expires_ms FROM sessions WHERE token_hash = ?1", {digest});
  if (!row) {
    return std::nullopt;
  }
  const std::int64_t expiresMs = row->integer(1);
  if (expiresMs != 0 && expiresMs <= millisecondsNow(now_)) {
    database_.run("DELETE FROM sessions WHERE token_hash = ?1", {digest});
    ended({digest});
    return std::nullopt;
  }
  return row->integer(0);
}

std::optional<std::int64_t> SessionRegistry::revoke(std::string_view accessToken) {
  const std::string digest = tokenHash(accessToken);
  const auto row = database_.queryOne("DELETE FROM sessions WHERE token_hash = ?1 RETURNING user_id", {digest});
  if (!row) {
    return std::nullopt;
  }
  ended({digest});
  return row->integer(0);
}

std::size_t SessionRegistry::revokeUser(std::int64_t userID) {
  return endAll(database_.query("DELETE FROM sessions WHERE user_id = ?1 RETURNING token_hash", {userID}));
}

std::size_t SessionRegistry::expireDue() {
  return endAll(database_.query("DELETE FROM sessions WHERE expires_ms != 0 AND expires_ms <= ?1 RETURNING token_hash",
                                {millisecondsNow(now_)}));
}

std::size_t SessionRegistry::endAll(const std::vector<store::Row>& deleted) {
  std::vector<std::string> digests;
  for (const auto& row : deleted) {
    digests.push_back(row.text(0));
  }
  ended(digests);
  return digests.size();
}

void SessionRegistry::addEndListener(EndListener listener) {
  std::lock_guard lock(listenersMutex_);
  listeners_.push_back(std::move(listener));
}

void SessionRegistry::ended(const std::vector<std::string>& digests) {
  std::vector<EndListener> listeners;
  {
    std::lock_guard lock(listenersMutex_);
    listeners = listeners_;
  }
  for (const auto& digest : digests) {
    for (const auto& listener : listeners) {
      listener(digest);
    }
  }
}

} // namespace sandbox
