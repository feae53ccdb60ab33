// The tables of the sandbox's state and their seeding from the fixtures on the database's first start.
#pragma once

namespace sandbox {
struct Fixtures;
struct PasswordHashLimits;
} // namespace sandbox

namespace sandbox::store {

class Database;

/// Creates the tables that are missing; on a new database, fills them from `fixtures` (users with their password
/// hashed, watchlists). Every start (re)adds the demo user's fixture session.
void prepareStore(Database& database, const Fixtures& fixtures, const PasswordHashLimits& hashing);

} // namespace sandbox::store
