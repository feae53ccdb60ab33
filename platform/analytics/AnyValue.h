// A loosely typed value: what analytics payloads carry (texts, numbers, flags, nested lists and maps).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace analytics {

class AnyValue;
using AnyList = std::vector<AnyValue>;
using AnyMap = std::map<std::string, AnyValue>;

class AnyValue {
public:
  using Storage = std::variant<std::string, std::int64_t, double, bool, AnyList, AnyMap>;

  AnyValue(std::string text) : storage_(std::move(text)) {}
  AnyValue(const char* text) : storage_(std::string(text)) {}
  AnyValue(int number) : storage_(static_cast<std::int64_t>(number)) {}
  AnyValue(std::int64_t number) : storage_(number) {}
  AnyValue(double number) : storage_(number) {}
  AnyValue(bool flag) : storage_(flag) {}
  AnyValue(AnyList list) : storage_(std::move(list)) {}
  AnyValue(AnyMap map) : storage_(std::move(map)) {}

  const Storage& storage() const { return storage_; }
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(storage_);
  }
  template <class T>
  const T* as() const {
    return std::get_if<T>(&storage_);
  }

  bool operator==(const AnyValue&) const = default;

private:
  Storage storage_;
};

/// The value as JSON text.
std::string toJSON(const AnyValue& value);

} // namespace analytics
