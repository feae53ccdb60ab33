// A generic JSON value (user defaults, info dictionaries, analytics payloads). Whole numbers that fit in 64 bits
// are kept as integers, so they read back exactly; other numbers are doubles. Objects keep their keys sorted.
#pragma once

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace foundation {

class JSONValue {
public:
  enum class Kind { null, boolean, integer, number, string, array, object };
  using Array = std::vector<JSONValue>;
  using Object = std::map<std::string, JSONValue, std::less<>>;

  JSONValue() = default;
  JSONValue(std::nullptr_t) {}
  JSONValue(bool value) : storage_(value) {}
  JSONValue(int value) : storage_(std::int64_t{value}) {}
  JSONValue(std::int64_t value) : storage_(value) {}
  JSONValue(double value) : storage_(value) {}
  JSONValue(const char* value) : storage_(std::string(value)) {}
  JSONValue(std::string value) : storage_(std::move(value)) {}
  JSONValue(std::string_view value) : storage_(std::string(value)) {}
  JSONValue(Array value) : storage_(std::move(value)) {}
  JSONValue(Object value) : storage_(std::move(value)) {}

  Kind kind() const;
  bool isNull() const { return kind() == Kind::null; }

  std::optional<bool> boolValue() const;
  // Integers as they are; doubles only when they hold a whole number in range.
  std::optional<std::int64_t> integerValue() const;
  // Any number.
  std::optional<double> doubleValue() const;
  const std::string* stringValue() const;
  const Array* arrayValue() const;
  const Object* objectValue() const;
  Array* arrayValue();
  Object* objectValue();

  // Member of an object; nothing for other kinds or a missing key.
  const JSONValue* find(std::string_view key) const;

  static std::expected<JSONValue, DecodingError> parse(std::string_view json);
  // Compact JSON text; fails for a non-finite double or text that is not UTF-8.
  std::expected<std::string, EncodingError> serialized() const;

  bool operator==(const JSONValue&) const = default;

private:
  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> storage_;
};

} // namespace foundation
