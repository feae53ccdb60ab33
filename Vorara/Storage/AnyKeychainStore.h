// Raw bytes in the keychain, named by account alone (no service, no access group): the passcode flows keep their
// dates here. And the raw-value form those dates take.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/Date.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace vorara {

class AnyKeychainStorage {
public:
  virtual ~AnyKeychainStorage() = default;
  /// Replaces the item under `key`; returns the keychain's status of the add (0 on success).
  virtual std::int32_t save(const std::string& key, const foundation::Data& data) = 0;
  /// The item's bytes; absent on any failure.
  virtual std::optional<foundation::Data> load(const std::string& key) = 0;
};

class AnyKeychainStore : public AnyKeychainStorage {
public:
  AnyKeychainStore() = default;
  std::int32_t save(const std::string& key, const foundation::Data& data) override;
  std::optional<foundation::Data> load(const std::string& key) override;
};

/// A fixed-size value as its raw bytes and back.
namespace data_extension {

/// The value's in-memory bytes, exactly `sizeof(T)` of them.
template <class T>
requires std::is_trivially_copyable_v<T> foundation::Data makeData(const T& value) {
  return foundation::Data(&value, sizeof(T));
}
/// A date as the platform's date value: 8 bytes, the IEEE-754 double count of seconds since
/// 2001-01-01 00:00:00 UTC, little-endian.
foundation::Data makeData(foundation::Date date);

/// The value held by the first `sizeof(T)` bytes; absent when the buffer is shorter.
template <class T>
requires std::is_trivially_copyable_v<T> std::optional<T> to(const foundation::Data& data) {
  if (data.size() < sizeof(T)) {
    return std::nullopt;
  }
  T value;
  std::memcpy(&value, data.bytes(), sizeof(T));
  return value;
}
/// A date from its 8-byte form (see `makeData`).
template <>
std::optional<foundation::Date> to<foundation::Date>(const foundation::Data& data);

} // namespace data_extension

} // namespace vorara
