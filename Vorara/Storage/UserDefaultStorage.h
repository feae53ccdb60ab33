// Typed access to single entries of the standard user defaults. The wrappers keep no copy: every read asks the
// store and every write goes to it at once. Nothing is ever reported: an absent or unusable entry reads as the
// default (or absent), and a value that cannot be encoded is not written.
#pragma once

#include "Vorara/Storage/StoredJSON.h"

#include "platform/foundation/Data.h"
#include "platform/foundation/JSONEncoder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vorara {

/// How a value the store holds directly (Boolean, number, text, data) is read and written. Numbers bridge as the
/// platform does: a number reads as a Boolean when it is 0 or 1, as an integer when it is whole, and a Boolean
/// reads as the number 0 or 1; text is only ever text.
template <class T>
struct UserDefaultsValue;

template <>
struct UserDefaultsValue<bool> {
  static std::optional<bool> read(std::string_view key);
  static void write(std::string_view key, bool value);
};
template <>
struct UserDefaultsValue<std::int64_t> {
  static std::optional<std::int64_t> read(std::string_view key);
  static void write(std::string_view key, std::int64_t value);
};
template <>
struct UserDefaultsValue<double> {
  static std::optional<double> read(std::string_view key);
  static void write(std::string_view key, double value);
};
template <>
struct UserDefaultsValue<std::string> {
  static std::optional<std::string> read(std::string_view key);
  static void write(std::string_view key, const std::string& value);
};
template <>
struct UserDefaultsValue<foundation::Data> {
  static std::optional<foundation::Data> read(std::string_view key);
  static void write(std::string_view key, const foundation::Data& value);
};

namespace detail {
void removeUserDefaultsEntry(std::string_view key);
} // namespace detail

/// A value with a default; writing the default stores it like any other value.
template <class T>
class UserDefaultStorage {
public:
  UserDefaultStorage(std::string key, T defaultValue) : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

  T get() const { return UserDefaultsValue<T>::read(key_).value_or(defaultValue_); }
  void set(const T& newValue) const { UserDefaultsValue<T>::write(key_, newValue); }

  const std::string& key() const { return key_; }
  const T& defaultValue() const { return defaultValue_; }

private:
  std::string key_;
  T defaultValue_;
};

/// A value without a default: absent when missing or of another type; writing absent removes the entry.
template <class T>
class OptionalUserDefaultStorage {
public:
  explicit OptionalUserDefaultStorage(std::string key) : key_(std::move(key)) {}

  std::optional<T> get() const { return UserDefaultsValue<T>::read(key_); }
  void set(const std::optional<T>& newValue) const {
    if (newValue) {
      UserDefaultsValue<T>::write(key_, *newValue);
    } else {
      detail::removeUserDefaultsEntry(key_);
    }
  }

  const std::string& key() const { return key_; }

private:
  std::string key_;
};

/// Any JSON-codable value, stored as the data blob of its JSON; bytes that do not decode read as the default and
/// stay stored until the next successful write.
template <class T>
class UserDefaultsCodableStorage {
public:
  UserDefaultsCodableStorage(std::string key, T defaultValue)
      : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

  T get() const {
    const auto blob = UserDefaultsValue<foundation::Data>::read(key_);
    if (!blob) {
      return defaultValue_;
    }
    auto decoded = detail::decodeStoredJSON<T>(blob->stringView());
    return decoded ? std::move(*decoded) : defaultValue_;
  }
  void set(const T& newValue) const {
    if (auto encoded = foundation::JSONEncoder::encode(newValue)) {
      UserDefaultsValue<foundation::Data>::write(key_, foundation::Data::fromString(*encoded));
    }
  }

  const std::string& key() const { return key_; }
  const T& defaultValue() const { return defaultValue_; }

private:
  std::string key_;
  T defaultValue_;
};

} // namespace vorara
