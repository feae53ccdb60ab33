#include "sandbox/store/Schema.h"

#include "sandbox/Fixtures.h"
#include "sandbox/Settings.h"
#include "sandbox/accounts/Secrets.h"
#include "sandbox/store/Database.h"

namespace sandbox::store {

namespace {

constexpr const char* schema = R"SQL(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, username TEXT NOT NULL UNIQUE, mobile TEXT NOT NULL,
  password_hash TEXT NOT NULL, otp_required INTEGER NOT NULL, blocked INTEGER NOT NULL,
  failed_logins INTEGER NOT NULL DEFAULT 0, locked_until_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions (
  token_hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id), expires_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS otp_states (
  state TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id), attempts_left INTEGER NOT NULL,
  resends_left INTEGER NOT NULL, expires_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS auth_codes (
  code_hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id), expires_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS passcodes (
  user_id INTEGER PRIMARY KEY REFERENCES users(id), passcode_hash TEXT NOT NULL,
  failed_attempts INTEGER NOT NULL DEFAULT 0, set_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS passcode_otps (
  user_id INTEGER PRIMARY KEY REFERENCES users(id), uuid TEXT NOT NULL, attempts_left INTEGER NOT NULL,
  expires_ms INTEGER NOT NULL, verified_until_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS watchlists (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL REFERENCES users(id), name TEXT NOT NULL,
  position INTEGER NOT NULL, UNIQUE (user_id, name));
CREATE TABLE IF NOT EXISTS watchlist_scrips (
  watchlist_id INTEGER NOT NULL REFERENCES watchlists(id) ON DELETE CASCADE, zml_id INTEGER NOT NULL,
  position INTEGER NOT NULL, PRIMARY KEY (watchlist_id, zml_id));
)SQL";

void seedUser(Database& database, const DemoUser& user, const PasswordHashLimits& hashing) {
  database.run("INSERT INTO users (id, name, username, mobile, password_hash, otp_required, blocked) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
               {user.userID, user.name, user.username, user.mobile, hashSecret(user.password, hashing),
                std::int64_t{user.otpRequired}, std::int64_t{user.blocked}});
}

void seedWatchlists(Database& database, const Fixtures& fixtures) {
  std::int64_t position = 0;
  for (const Watchlist& watchlist : fixtures.watchlists) {
    database.run("INSERT INTO watchlists (id, user_id, name, position) VALUES (?1, ?2, ?3, ?4)",
                 {watchlist.id, fixtures.demoUser.userID, watchlist.name, position++});
    std::int64_t scripPosition = 0;
    for (const ScripKey& key : watchlist.scrips) {
      database.run("INSERT INTO watchlist_scrips (watchlist_id, zml_id, position) VALUES (?1, ?2, ?3)",
                   {watchlist.id, zmlIdOf(key), scripPosition++});
    }
  }
}

} // namespace

void prepareStore(Database& database, const Fixtures& fixtures, const PasswordHashLimits& hashing) {
  database.executeScript(schema);
  database.transaction([&] {
    if (!database.queryOne("SELECT value FROM meta WHERE key = 'seeded'")) {
      seedUser(database, fixtures.demoUser, hashing);
      for (const DemoUser& user : fixtures.otherUsers) {
        seedUser(database, user, hashing);
      }
      seedWatchlists(database, fixtures);
      database.run("INSERT INTO meta (key, value) VALUES ('seeded', '1')");
    }
    // The fixture session never expires; it is what tests and tools sign in with.
    database.run("INSERT OR REPLACE INTO sessions (token_hash, user_id, expires_ms) VALUES (?1, ?2, ?3)",
                 {tokenHash(fixtures.demoUser.accessToken), fixtures.demoUser.userID, std::int64_t{0}});
  });
}

} // namespace sandbox::store
