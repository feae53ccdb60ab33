// The sandbox's SQLite database: one connection shared by every thread, SQL text fixed in code and every value
// bound as a parameter of a prepared statement.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sandbox::store {

/// A column or parameter value.
using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

struct Row {
  std::vector<Value> columns;

  std::int64_t integer(std::size_t index) const;
  double real(std::size_t index) const;
  std::string text(std::size_t index) const;
  bool isNull(std::size_t index) const;
};

class Database {
public:
  /// Opens (creating when missing) the database file; `std::nullopt` opens a fresh in-memory one.
  static std::expected<std::unique_ptr<Database>, std::string> open(const std::optional<std::filesystem::path>& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs statements without parameters (the schema). Throws `std::runtime_error` on an SQL error.
  void executeScript(const char* sql);
  /// Runs one statement with `parameters` bound in order (?1, ?2, ...); returns its rows. Throws on an SQL error.
  std::vector<Row> query(const char* sql, std::initializer_list<Value> parameters = {});
  /// Runs one statement; returns how many rows it changed.
  std::int64_t run(const char* sql, std::initializer_list<Value> parameters = {});
  /// The first row of `query`, if any.
  std::optional<Row> queryOne(const char* sql, std::initializer_list<Value> parameters = {});
  std::int64_t lastInsertId();
  /// Runs `work` in one transaction, holding the connection for its whole length; an exception rolls it back.
  void transaction(const std::function<void()>& work);

private:
  explicit Database(sqlite3* handle) : handle_(handle) {}
  std::vector<Row> queryLocked(const char* sql, std::initializer_list<Value> parameters, std::int64_t* changes);

  sqlite3* handle_;
  std::recursive_mutex mutex_;
};

} // namespace sandbox::store
