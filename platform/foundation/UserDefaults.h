// The user's small settings, kept in <app home>/defaults.json.
//
// The file is one JSON object, rewritten atomically (owner-only) after every change. Data values are stored
// as {"$data": "<base64>"}. A file that cannot be read as a JSON object is moved aside to
// defaults.json.damaged-<UTC timestamp>, reported on stderr and through lastLoadProblem(), and the store starts
// empty. Loading happens on first use. All members are safe to call from any thread.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/JSONValue.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class UserDefaults {
public:
  static UserDefaults& standard();
  /// Forgets what standard() loaded; the next use reads again from the current app home.
  static void resetStandardForTesting();

  void setBool(std::string_view key, bool value);
  void setInteger(std::string_view key, std::int64_t value);
  void setDouble(std::string_view key, double value); // a non-finite value is refused and reported
  void setString(std::string_view key, std::string_view value);
  void setData(std::string_view key, const Data& value);
  void setObject(std::string_view key, const JSONValue& value);
  void removeObjectForKey(std::string_view key);

  /// Missing values give false / 0 / 0.0; numbers and the texts "true"/"YES"/"1" convert as the platform does.
  bool boolForKey(std::string_view key) const;
  std::int64_t integerForKey(std::string_view key) const;
  double doubleForKey(std::string_view key) const;
  /// Texts, and numbers as text.
  std::optional<std::string> stringForKey(std::string_view key) const;
  std::optional<Data> dataForKey(std::string_view key) const;
  std::optional<JSONValue::Array> arrayForKey(std::string_view key) const;
  std::optional<JSONValue::Object> dictionaryForKey(std::string_view key) const;
  /// The stored value of any kind (Data as its {"$data": ...} object).
  std::optional<JSONValue> objectForKey(std::string_view key) const;

  /// Why the last load started empty (damaged file), or nothing.
  std::optional<std::string> lastLoadProblem() const;

private:
  UserDefaults() = default;
  void loadIfNeeded() const;
  void store(std::string_view key, std::optional<JSONValue> value);
  std::optional<JSONValue> lookup(std::string_view key) const;

  mutable std::mutex mutex_;
  mutable bool loaded_ = false;
  mutable JSONValue::Object values_;
  mutable std::optional<std::string> lastLoadProblem_;
};

} // namespace foundation
