#include "platform/security/Keychain.h"

#include "platform/foundation/AppHome.h"
#include "platform/foundation/Mutex.h"

#include <sodium.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace security {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t keySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// A sealed value is: format byte, nonce, ciphertext with its tag.
constexpr std::uint8_t sealFormat = 1;

constexpr const char* schemaSQL = "CREATE TABLE IF NOT EXISTS items ("
                                  " id INTEGER PRIMARY KEY,"
                                  " class INTEGER NOT NULL,"
                                  " service TEXT NOT NULL,"
                                  " account TEXT NOT NULL,"
                                  " access_group TEXT NOT NULL,"
                                  " accessible INTEGER NOT NULL,"
                                  " secret BLOB NOT NULL,"
                                  " UNIQUE (class, service, account, access_group))";

// One fixed statement per operation; every outside value is a bound parameter.
constexpr const char* selectSQL = "SELECT id, service, account, access_group, accessible, secret FROM items"
                                  " WHERE class = ?1 AND (?2 IS NULL OR service = ?2)"
                                  " AND (?3 IS NULL OR account = ?3) AND (?4 IS NULL OR access_group = ?4)"
                                  " ORDER BY id LIMIT ?5";
constexpr const char* deleteSQL = "DELETE FROM items"
                                  " WHERE class = ?1 AND (?2 IS NULL OR service = ?2)"
                                  " AND (?3 IS NULL OR account = ?3) AND (?4 IS NULL OR access_group = ?4)";
constexpr const char* insertSQL = "INSERT INTO items (class, service, account, access_group, accessible, secret)"
                                  " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* updateSQL = "UPDATE items SET service = ?1, account = ?2, access_group = ?3, accessible = ?4,"
                                  " secret = ?5 WHERE id = ?6";

SecStatus statusForSQLite(int rc) {
  switch (rc & 0xff) {
  case SQLITE_CONSTRAINT:
    return SecStatus::duplicateItem;
  case SQLITE_NOMEM:
    return SecStatus::allocate;
  default:
    return SecStatus::io;
  }
}

class Statement {
public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK; }
  int prepareResult() const { return rc_; }

  void bind(int index, const std::optional<std::string>& text) {
    if (text) {
      bind(index, *text);
    } else {
      sqlite3_bind_null(stmt_, index);
    }
  }
  void bind(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
  void bind(int index, const Bytes& bytes) {
    sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }

  int step() { return sqlite3_step(stmt_); }

  std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string text(int column) const {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  Bytes blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    return data ? Bytes(data, data + sqlite3_column_bytes(stmt_, column)) : Bytes();
  }

private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

struct Row {
  std::int64_t id = 0;
  std::string service;
  std::string account;
  std::string accessGroup;
  std::int64_t accessible = 0;
  Bytes sealed;
};

// Binds a value to its item: a sealed secret moved to another item's row fails to open.
Bytes associatedData(ItemClass itemClass, const std::string& service, const std::string& account,
                     const std::string& accessGroup) {
  static constexpr std::string_view label = "duduv-keychain-item";
  Bytes out(label.begin(), label.end());
  out.push_back(static_cast<std::uint8_t>(itemClass));
  for (const std::string* field : {&service, &account, &accessGroup}) {
    const auto size = static_cast<std::uint32_t>(field->size());
    for (int shift = 0; shift < 32; shift += 8) {
      out.push_back(static_cast<std::uint8_t>(size >> shift));
    }
    out.insert(out.end(), field->begin(), field->end());
  }
  return out;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool readExactly(int fd, std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t got = ::read(fd, data, size);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;
    }
    data += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

void ensureParentFolder(const fs::path& path) {
  std::error_code ec;
  const fs::path parent = path.parent_path();
  if (!parent.empty() && !fs::exists(parent, ec)) {
    fs::create_directories(parent, ec);
    fs::permissions(parent, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

enum class KeyLoad { loaded, missing, unusable };

KeyLoad readKey(const fs::path& path, std::uint8_t* key) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return errno == ENOENT ? KeyLoad::missing : KeyLoad::unusable;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(keySize) &&
            readExactly(fd, key, keySize);
  ::close(fd);
  return ok ? KeyLoad::loaded : KeyLoad::unusable;
}

// Reads the key, or creates it when there is none. A key file of the wrong shape is never replaced:
// that would make every stored item unreadable.
bool loadOrCreateKey(const fs::path& path, std::uint8_t* key) {
  switch (readKey(path, key)) {
  case KeyLoad::loaded:
    return true;
  case KeyLoad::unusable:
    return false;
  case KeyLoad::missing:
    break;
  }
  ensureParentFolder(path);
  // Written in full under a temporary name, then linked into place, so no reader ever sees half a key and a
  // concurrent creator's key is never overwritten. mkstemp creates the file with owner-only rights.
  std::string temporary = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    return false;
  }
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  randombytes_buf(key, keySize);
  const bool written = writeAll(fd, key, keySize) && ::fsync(fd) == 0;
  ::close(fd);
  const bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
  const int linkError = errno;
  ::unlink(temporary.c_str());
  if (linked) {
    syncFolder(path.parent_path());
    return true;
  }
  sodium_memzero(key, keySize);
  return written && linkError == EEXIST && readKey(path, key) == KeyLoad::loaded;
}

} // namespace

struct Keychain::Impl {
  KeychainConfiguration configuration;
  /// One operation at a time: the database handle is opened without SQLite's own locking.
  mutable foundation::Mutex mutex;
  sqlite3* db DUDUV_GUARDED_BY(mutex) = nullptr;
  std::array<std::uint8_t, keySize> key DUDUV_GUARDED_BY(mutex){};
  std::vector<fs::path> setAside DUDUV_GUARDED_BY(mutex);

  explicit Impl(KeychainConfiguration config) : configuration(std::move(config)) {}

  ~Impl() {
    if (db) {
      sqlite3_close_v2(db);
    }
    sodium_memzero(key.data(), key.size());
  }

  int exec(const char* sql) DUDUV_REQUIRES(mutex) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  SecStatus ensureOpen() DUDUV_REQUIRES(mutex) {
    if (db) {
      return SecStatus::success;
    }
    if (sodium_init() < 0 || !loadOrCreateKey(configuration.keyPath, key.data())) {
      return SecStatus::notAvailable;
    }
    int rc = openDatabase();
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
      setAsideDamagedDatabase();
      rc = openDatabase();
    }
    return rc == SQLITE_OK ? SecStatus::success : statusForSQLite(rc);
  }

  int openDatabase() DUDUV_REQUIRES(mutex) {
    const fs::path& path = configuration.databasePath;
    ensureParentFolder(path);
    // Create the file ourselves so it starts owner-only; SQLite gives its journal the same rights.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
      ::close(fd);
    }
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, 5000);
      rc = exec(schemaSQL);
    }
    if (rc == SQLITE_OK) {
      rc = quickCheck();
    }
    if (rc != SQLITE_OK) {
      sqlite3_close_v2(db);
      db = nullptr;
    }
    return rc & 0xff;
  }

  int quickCheck() DUDUV_REQUIRES(mutex) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.prepared()) {
      return check.prepareResult();
    }
    const int rc = check.step();
    if (rc != SQLITE_ROW) {
      return rc;
    }
    return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }

  // Keeps the damaged file (and its journals, which must not be replayed into the fresh one) for inspection.
  void setAsideDamagedDatabase() DUDUV_REQUIRES(mutex) {
    const fs::path& path = configuration.databasePath;
    std::error_code ec;
    fs::path target;
    for (int n = 1;; ++n) {
      target = path;
      target += ".damaged-" + std::to_string(n);
      if (!fs::exists(target, ec)) {
        break;
      }
    }
    fs::rename(path, target, ec);
    if (ec) {
      return;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
      fs::path from = path;
      from += suffix;
      fs::path to = target;
      to += suffix;
      std::error_code ignored;
      if (fs::exists(from, ignored)) {
        fs::rename(from, to, ignored);
      }
    }
    setAside.push_back(target);
    std::fprintf(stderr, "keychain: damaged database moved to %s\n", target.c_str());
  }

  std::optional<Bytes> seal(const Bytes& plain, const Bytes& ad) const DUDUV_REQUIRES(mutex) {
    Bytes out(1 + nonceSize + plain.size() + tagSize);
    out[0] = sealFormat;
    std::uint8_t* nonce = out.data() + 1;
    randombytes_buf(nonce, nonceSize);
    unsigned long long cipherSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + 1 + nonceSize, &cipherSize, plain.data(), plain.size(),
                                                   ad.data(), ad.size(), nullptr, nonce, key.data()) != 0) {
      return std::nullopt;
    }
    out.resize(1 + nonceSize + cipherSize);
    return out;
  }

  std::optional<Bytes> open(const Bytes& sealed, const Bytes& ad) const DUDUV_REQUIRES(mutex) {
    if (sealed.size() < 1 + nonceSize + tagSize || sealed[0] != sealFormat) {
      return std::nullopt;
    }
    const std::uint8_t* nonce = sealed.data() + 1;
    const std::uint8_t* cipher = nonce + nonceSize;
    const std::size_t cipherSize = sealed.size() - 1 - nonceSize;
    Bytes plain(cipherSize - tagSize);
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr, cipher, cipherSize, ad.data(),
                                                   ad.size(), nonce, key.data()) != 0) {
      return std::nullopt;
    }
    plain.resize(plainSize);
    return plain;
  }

  void bindFilter(Statement& statement, const KeychainQuery& query) {
    statement.bind(1, static_cast<std::int64_t>(query.itemClass));
    statement.bind(2, query.service);
    statement.bind(3, query.account);
    statement.bind(4, query.accessGroup);
  }

  std::expected<std::vector<Row>, SecStatus> select(const KeychainQuery& query, std::int64_t limit)
      DUDUV_REQUIRES(mutex) {
    Statement statement(db, selectSQL);
    if (!statement.prepared()) {
      return std::unexpected(statusForSQLite(statement.prepareResult()));
    }
    bindFilter(statement, query);
    statement.bind(5, limit);
    std::vector<Row> rows;
    int rc = SQLITE_ROW;
    while ((rc = statement.step()) == SQLITE_ROW) {
      rows.push_back(Row{statement.integer(0), statement.text(1), statement.text(2), statement.text(3),
                         statement.integer(4), statement.blob(5)});
    }
    if (rc != SQLITE_DONE) {
      return std::unexpected(statusForSQLite(rc));
    }
    return rows;
  }

  SecStatus add(const KeychainAttributes& attributes) DUDUV_REQUIRES(mutex) {
    const std::string service = attributes.service.value_or("");
    const std::string account = attributes.account.value_or("");
    const std::string group = attributes.accessGroup.value_or(configuration.defaultAccessGroup);
    const Bytes empty;
    const auto sealed = seal(attributes.valueData ? *attributes.valueData : empty,
                             associatedData(attributes.itemClass, service, account, group));
    if (!sealed) {
      return SecStatus::allocate;
    }
    Statement statement(db, insertSQL);
    if (!statement.prepared()) {
      return statusForSQLite(statement.prepareResult());
    }
    statement.bind(1, static_cast<std::int64_t>(attributes.itemClass));
    statement.bind(2, service);
    statement.bind(3, account);
    statement.bind(4, group);
    statement.bind(5, static_cast<std::int64_t>(attributes.accessible.value_or(Accessibility::whenUnlocked)));
    statement.bind(6, *sealed);
    const int rc = statement.step();
    return rc == SQLITE_DONE ? SecStatus::success : statusForSQLite(rc);
  }

  std::expected<std::vector<KeychainItem>, SecStatus> copyMatching(const KeychainQuery& query) DUDUV_REQUIRES(mutex) {
    auto rows = select(query, query.matchLimit == MatchLimit::one ? 1 : -1);
    if (!rows) {
      return std::unexpected(rows.error());
    }
    if (rows->empty()) {
      return std::unexpected(SecStatus::itemNotFound);
    }
    std::vector<KeychainItem> items;
    for (Row& row : *rows) {
      KeychainItem item;
      if (query.returnAttributes) {
        item.service = row.service;
        item.account = row.account;
        item.accessGroup = row.accessGroup;
        item.accessible = static_cast<Accessibility>(row.accessible);
      }
      if (query.returnData) {
        item.valueData = open(row.sealed, associatedData(query.itemClass, row.service, row.account, row.accessGroup));
        if (!item.valueData) {
          return std::unexpected(SecStatus::decode);
        }
      }
      items.push_back(std::move(item));
    }
    return items;
  }

  SecStatus update(const KeychainQuery& query, const KeychainAttributes& changes) DUDUV_REQUIRES(mutex) {
    if (exec("BEGIN IMMEDIATE") != SQLITE_OK) {
      return SecStatus::io;
    }
    const SecStatus status = updateRows(query, changes);
    exec(status == SecStatus::success ? "COMMIT" : "ROLLBACK");
    return status;
  }

  SecStatus updateRows(const KeychainQuery& query, const KeychainAttributes& changes) DUDUV_REQUIRES(mutex) {
    auto rows = select(query, -1);
    if (!rows) {
      return rows.error();
    }
    if (rows->empty()) {
      return SecStatus::itemNotFound;
    }
    for (const Row& row : *rows) {
      const std::string service = changes.service.value_or(row.service);
      const std::string account = changes.account.value_or(row.account);
      const std::string group = changes.accessGroup.value_or(row.accessGroup);
      const Bytes newAD = associatedData(query.itemClass, service, account, group);
      std::optional<Bytes> sealed;
      if (changes.valueData) {
        sealed = seal(*changes.valueData, newAD);
      } else if (service != row.service || account != row.account || group != row.accessGroup) {
        // The value is bound to its names, so a renamed item's value is sealed again under the new ones.
        auto plain = open(row.sealed, associatedData(query.itemClass, row.service, row.account, row.accessGroup));
        if (!plain) {
          return SecStatus::decode;
        }
        sealed = seal(*plain, newAD);
        sodium_memzero(plain->data(), plain->size());
      } else {
        sealed = row.sealed;
      }
      if (!sealed) {
        return SecStatus::allocate;
      }
      Statement statement(db, updateSQL);
      if (!statement.prepared()) {
        return statusForSQLite(statement.prepareResult());
      }
      statement.bind(1, service);
      statement.bind(2, account);
      statement.bind(3, group);
      statement.bind(
          4, static_cast<std::int64_t>(changes.accessible.value_or(static_cast<Accessibility>(row.accessible))));
      statement.bind(5, *sealed);
      statement.bind(6, row.id);
      if (const int rc = statement.step(); rc != SQLITE_DONE) {
        return statusForSQLite(rc);
      }
    }
    return SecStatus::success;
  }

  SecStatus remove(const KeychainQuery& query) DUDUV_REQUIRES(mutex) {
    Statement statement(db, deleteSQL);
    if (!statement.prepared()) {
      return statusForSQLite(statement.prepareResult());
    }
    bindFilter(statement, query);
    if (const int rc = statement.step(); rc != SQLITE_DONE) {
      return statusForSQLite(rc);
    }
    return sqlite3_changes(db) > 0 ? SecStatus::success : SecStatus::itemNotFound;
  }
};

KeychainConfiguration Keychain::defaultConfiguration() {
  const fs::path home = foundation::appHome();
  KeychainConfiguration configuration;
  configuration.databasePath = home / "keychain.db";
  const char* keyFile = std::getenv("DUDUV_KEYCHAIN_KEY_FILE");
  configuration.keyPath = keyFile && *keyFile ? fs::path(keyFile) : home / "keychain.key";
  configuration.defaultAccessGroup = "duduv";
  return configuration;
}

Keychain& Keychain::shared() {
  static Keychain keychain(defaultConfiguration());
  return keychain;
}

Keychain::Keychain(KeychainConfiguration configuration) : impl_(std::make_unique<Impl>(std::move(configuration))) {}

Keychain::~Keychain() = default;

SecStatus Keychain::add(const KeychainAttributes& attributes) {
  foundation::LockGuard lock(impl_->mutex);
  if (const SecStatus status = impl_->ensureOpen(); status != SecStatus::success) {
    return status;
  }
  return impl_->add(attributes);
}

std::expected<std::vector<KeychainItem>, SecStatus> Keychain::copyMatching(const KeychainQuery& query) {
  foundation::LockGuard lock(impl_->mutex);
  if (const SecStatus status = impl_->ensureOpen(); status != SecStatus::success) {
    return std::unexpected(status);
  }
  return impl_->copyMatching(query);
}

SecStatus Keychain::update(const KeychainQuery& query, const KeychainAttributes& changes) {
  foundation::LockGuard lock(impl_->mutex);
  if (const SecStatus status = impl_->ensureOpen(); status != SecStatus::success) {
    return status;
  }
  return impl_->update(query, changes);
}

SecStatus Keychain::remove(const KeychainQuery& query) {
  foundation::LockGuard lock(impl_->mutex);
  if (const SecStatus status = impl_->ensureOpen(); status != SecStatus::success) {
    return status;
  }
  return impl_->remove(query);
}

std::vector<fs::path> Keychain::setAsideDatabases() const {
  foundation::LockGuard lock(impl_->mutex);
  return impl_->setAside;
}

} // namespace security
