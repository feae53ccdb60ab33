#include "Vorara/Storage/UserDefaultStorage.h"

#include "platform/foundation/UserDefaults.h"

namespace vorara {

namespace {
using foundation::JSONValue;
using foundation::UserDefaults;

std::optional<JSONValue> stored(std::string_view key) {
  return UserDefaults::standard().objectForKey(key);
}
} // namespace

std::optional<bool> UserDefaultsValue<bool>::read(std::string_view key) {
  const auto value = stored(key);
  if (!value) {
    return std::nullopt;
  }
  if (auto flag = value->boolValue()) {
    return flag;
  }
  if (auto number = value->doubleValue(); number && (*number == 0 || *number == 1)) {
    return *number == 1;
  }
  return std::nullopt;
}

void UserDefaultsValue<bool>::write(std::string_view key, bool value) {
  UserDefaults::standard().setBool(key, value);
}

std::optional<std::int64_t> UserDefaultsValue<std::int64_t>::read(std::string_view key) {
  const auto value = stored(key);
  if (!value) {
    return std::nullopt;
  }
  if (auto integer = value->integerValue()) {
    return integer;
  }
  if (auto flag = value->boolValue()) {
    return *flag ? 1 : 0;
  }
  return std::nullopt;
}

void UserDefaultsValue<std::int64_t>::write(std::string_view key, std::int64_t value) {
  UserDefaults::standard().setInteger(key, value);
}

std::optional<double> UserDefaultsValue<double>::read(std::string_view key) {
  const auto value = stored(key);
  if (!value) {
    return std::nullopt;
  }
  if (auto number = value->doubleValue()) {
    return number;
  }
  if (auto flag = value->boolValue()) {
    return *flag ? 1.0 : 0.0;
  }
  return std::nullopt;
}

void UserDefaultsValue<double>::write(std::string_view key, double value) {
  UserDefaults::standard().setDouble(key, value);
}

std::optional<std::string> UserDefaultsValue<std::string>::read(std::string_view key) {
  const auto value = stored(key);
  if (!value) {
    return std::nullopt;
  }
  if (const std::string* text = value->stringValue()) {
    return *text;
  }
  return std::nullopt;
}

void UserDefaultsValue<std::string>::write(std::string_view key, const std::string& value) {
  UserDefaults::standard().setString(key, value);
}

std::optional<foundation::Data> UserDefaultsValue<foundation::Data>::read(std::string_view key) {
  return UserDefaults::standard().dataForKey(key);
}

void UserDefaultsValue<foundation::Data>::write(std::string_view key, const foundation::Data& value) {
  UserDefaults::standard().setData(key, value);
}

namespace detail {
void removeUserDefaultsEntry(std::string_view key) {
  UserDefaults::standard().removeObjectForKey(key);
}
} // namespace detail

} // namespace vorara
