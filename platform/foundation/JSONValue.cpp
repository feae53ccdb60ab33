#include "platform/foundation/JSONValue.h"

#include "platform/foundation/JSONEncoder.h"

#include <cmath>

namespace foundation {

JSONValue::Kind JSONValue::kind() const {
  return static_cast<Kind>(storage_.index());
}

std::optional<bool> JSONValue::boolValue() const {
  if (auto* b = std::get_if<bool>(&storage_)) {
    return *b;
  }
  return std::nullopt;
}

std::optional<std::int64_t> JSONValue::integerValue() const {
  if (auto* i = std::get_if<std::int64_t>(&storage_)) {
    return *i;
  }
  if (auto* d = std::get_if<double>(&storage_)) {
    if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
      return static_cast<std::int64_t>(*d);
    }
  }
  return std::nullopt;
}

std::optional<double> JSONValue::doubleValue() const {
  if (auto* i = std::get_if<std::int64_t>(&storage_)) {
    return static_cast<double>(*i);
  }
  if (auto* d = std::get_if<double>(&storage_)) {
    return *d;
  }
  return std::nullopt;
}

const std::string* JSONValue::stringValue() const {
  return std::get_if<std::string>(&storage_);
}
const JSONValue::Array* JSONValue::arrayValue() const {
  return std::get_if<Array>(&storage_);
}
const JSONValue::Object* JSONValue::objectValue() const {
  return std::get_if<Object>(&storage_);
}
JSONValue::Array* JSONValue::arrayValue() {
  return std::get_if<Array>(&storage_);
}
JSONValue::Object* JSONValue::objectValue() {
  return std::get_if<Object>(&storage_);
}

const JSONValue* JSONValue::find(std::string_view key) const {
  if (auto* object = objectValue()) {
    if (auto it = object->find(key); it != object->end()) {
      return &it->second;
    }
  }
  return nullptr;
}

std::expected<JSONValue, DecodingError> JSONValue::parse(std::string_view json) {
  return JSONDecoder::decode<JSONValue>(json);
}

std::expected<std::string, EncodingError> JSONValue::serialized() const {
  return JSONEncoder::encode(*this);
}

} // namespace foundation
