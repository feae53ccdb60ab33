#include "sandbox/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sandbox::store {

namespace {

[[noreturn]] void fail(sqlite3* handle, const char* what) {
  throw std::runtime_error(std::string("sandbox store: ") + what + ": " + sqlite3_errmsg(handle));
}

void bind(sqlite3* handle, sqlite3_stmt* statement, int index, const Value& value) {
  int result = SQLITE_OK;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    result = sqlite3_bind_int64(statement, index, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    result = sqlite3_bind_double(statement, index, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    result = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  } else {
    result = sqlite3_bind_null(statement, index);
  }
  if (result != SQLITE_OK) {
    fail(handle, "bind");
  }
}

Value column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
  case SQLITE_INTEGER:
    return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
  case SQLITE_FLOAT:
    return sqlite3_column_double(statement, index);
  case SQLITE_NULL:
    return nullptr;
  default: {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
  }
  }
}

} // namespace

std::int64_t Row::integer(std::size_t index) const {
  const auto& value = columns.at(index);
  if (const auto* real = std::get_if<double>(&value)) {
    return static_cast<std::int64_t>(*real);
  }
  const auto* integer = std::get_if<std::int64_t>(&value);
  return integer ? *integer : 0;
}

double Row::real(std::size_t index) const {
  const auto& value = columns.at(index);
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    return static_cast<double>(*integer);
  }
  const auto* real = std::get_if<double>(&value);
  return real ? *real : 0;
}

std::string Row::text(std::size_t index) const {
  const auto* text = std::get_if<std::string>(&columns.at(index));
  return text ? *text : std::string();
}

bool Row::isNull(std::size_t index) const {
  return std::holds_alternative<std::nullptr_t>(columns.at(index));
}

std::expected<std::unique_ptr<Database>, std::string> Database::open(const std::optional<std::filesystem::path>& file) {
  sqlite3* handle = nullptr;
  const std::string name = file ? file->string() : ":memory:";
  const int result = sqlite3_open_v2(name.c_str(), &handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (result != SQLITE_OK) {
    std::string message = "cannot open " + name + ": " + (handle ? sqlite3_errmsg(handle) : "out of memory");
    sqlite3_close(handle);
    return std::unexpected(std::move(message));
  }
  sqlite3_busy_timeout(handle, 5000);
  auto database = std::unique_ptr<Database>(new Database(handle));
  try {
    database->executeScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;");
  } catch (const std::exception& error) {
    return std::unexpected(error.what());
  }
  return database;
}

Database::~Database() {
  sqlite3_close_v2(handle_);
}

void Database::executeScript(const char* sql) {
  std::lock_guard lock(mutex_);
  char* message = nullptr;
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("sandbox store: " + text);
  }
}

std::vector<Row> Database::query(const char* sql, std::initializer_list<Value> parameters) {
  std::lock_guard lock(mutex_);
  return queryLocked(sql, parameters, nullptr);
}

std::int64_t Database::run(const char* sql, std::initializer_list<Value> parameters) {
  std::lock_guard lock(mutex_);
  std::int64_t changes = 0;
  queryLocked(sql, parameters, &changes);
  return changes;
}

std::optional<Row> Database::queryOne(const char* sql, std::initializer_list<Value> parameters) {
  auto rows = query(sql, parameters);
  if (rows.empty()) {
    return std::nullopt;
  }
  return std::move(rows.front());
}

std::int64_t Database::lastInsertId() {
  std::lock_guard lock(mutex_);
  return sqlite3_last_insert_rowid(handle_);
}

void Database::transaction(const std::function<void()>& work) {
  std::lock_guard lock(mutex_);
  executeScript("BEGIN IMMEDIATE");
  try {
    work();
  } catch (...) {
    executeScript("ROLLBACK");
    throw;
  }
  executeScript("COMMIT");
}

std::vector<Row> Database::queryLocked(const char* sql, std::initializer_list<Value> parameters,
                                       std::int64_t* changes) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(handle_, sql, -1, &raw, nullptr) != SQLITE_OK) {
    fail(handle_, "prepare");
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, sqlite3_finalize);
  int index = 1;
  for (const auto& parameter : parameters) {
    bind(handle_, raw, index++, parameter);
  }
  std::vector<Row> rows;
  for (;;) {
    const int result = sqlite3_step(raw);
    if (result == SQLITE_DONE) {
      break;
    }
    if (result != SQLITE_ROW) {
      fail(handle_, "step");
    }
    Row row;
    const int count = sqlite3_column_count(raw);
    for (int i = 0; i < count; ++i) {
      row.columns.push_back(column(raw, i));
    }
    rows.push_back(std::move(row));
  }
  if (changes) {
    *changes = sqlite3_changes64(handle_);
  }
  return rows;
}

} // namespace sandbox::store
