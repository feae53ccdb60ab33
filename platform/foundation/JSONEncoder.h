// Typed JSON encoding for request bodies: records spell their keys through keyed containers.
//
// A record is encodable when it has
//
//     void encode(foundation::KeyedEncodingContainer& c) const;
//
// which writes its fields with `c.encode("key", value)` and `c.encodeIfPresent("key", optionalValue)`; an absent
// optional leaves its key out entirely. Keys are written in the order the record encodes them (maps in key
// order), so equal records always give the same bytes. The output is compact (no spaces). Each key should be
// encoded once per record.
//
// Supported: bool, integers, float/double (shortest text that reads back the same), strings, std::optional
// (null when nested in arrays or encoded with `encode`), std::vector, std::map<std::string, T>, Data (base64),
// JSONValue and Decimal (written as a JSON number with its exact text; include Decimal.h where you encode one).
// A non-finite double or a string that is not UTF-8 fails the encode with an EncodingError naming the key path.
#pragma once

#include "platform/foundation/JSONCoding.h"

#include <cstdint>
#include <exception>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace foundation {

struct EncodingError : std::exception {
  std::string codingPath;
  std::string debugDescription;
  std::string message;

  EncodingError(std::string path, std::string description);
  const char* what() const noexcept override { return message.c_str(); }
};

class KeyedEncodingContainer;
class UnkeyedEncodingContainer;

namespace json_detail {
struct EncodePath {
  const EncodePath* parent = nullptr;
  std::string_view key;
  std::int64_t index = -1;
};
std::string formatEncodePath(const EncodePath* node);

template <class T>
concept KeyedEncodable = requires(const T& t, KeyedEncodingContainer& c) {
  t.encode(c);
};
template <class T>
concept SingleValueEncodable = requires(const T& t, SingleValueEncodingContainer& c) {
  t.encode(c);
};
template <class T>
struct IsOptionalE : std::false_type {};
template <class T>
struct IsOptionalE<std::optional<T>> : std::true_type {};
template <class T>
struct IsVectorE : std::false_type {};
template <class T, class A>
struct IsVectorE<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMapE : std::false_type {};
template <class T, class C, class A>
struct IsStringMapE<std::map<std::string, T, C, A>> : std::true_type {};
} // namespace json_detail

class SingleValueEncodingContainer {
public:
  SingleValueEncodingContainer(const SingleValueEncodingContainer&) = delete;
  SingleValueEncodingContainer& operator=(const SingleValueEncodingContainer&) = delete;

  void encodeNil();
  void encodeBool(bool value);
  void encodeInt64(std::int64_t value);
  void encodeUInt64(std::uint64_t value);
  void encodeDouble(double value);
  void encodeString(std::string_view value);
  // Writes `text` as a JSON number unchanged; text that is not a JSON number fails.
  void encodeNumberText(std::string_view text);

  KeyedEncodingContainer keyedContainer();
  UnkeyedEncodingContainer unkeyedContainer();

  template <class T>
  void encode(const T& value);

  std::string codingPath() const { return json_detail::formatEncodePath(&path_); }
  EncodingError invalidValueError(std::string description) const;

private:
  friend class KeyedEncodingContainer;
  friend class UnkeyedEncodingContainer;
  friend struct JSONEncoderAccess;
  SingleValueEncodingContainer(std::string* out, json_detail::EncodePath path) : out_(out), path_(path) {}

  std::string* out_;
  json_detail::EncodePath path_;
};

class KeyedEncodingContainer {
public:
  KeyedEncodingContainer(const KeyedEncodingContainer&) = delete;
  KeyedEncodingContainer& operator=(const KeyedEncodingContainer&) = delete;
  ~KeyedEncodingContainer() { out_->push_back('}'); }

  template <class T>
  void encode(std::string_view key, const T& value) {
    SingleValueEncodingContainer v = valueFor(key);
    v.encode(value);
  }
  // Leaves the key out when the value is absent.
  template <class T>
  void encodeIfPresent(std::string_view key, const std::optional<T>& value) {
    if (value) {
      encode(key, *value);
    }
  }
  void encodeNil(std::string_view key) { valueFor(key).encodeNil(); }

  // For a nested object or array written field by field: `auto v = c.nested("k"); auto o = v.keyedContainer();`
  SingleValueEncodingContainer nested(std::string_view key) { return valueFor(key); }

private:
  friend class SingleValueEncodingContainer;
  KeyedEncodingContainer(std::string* out, const json_detail::EncodePath* path) : out_(out), path_(path) {
    out_->push_back('{');
  }
  SingleValueEncodingContainer valueFor(std::string_view key);

  std::string* out_;
  const json_detail::EncodePath* path_;
  bool first_ = true;
};

class UnkeyedEncodingContainer {
public:
  UnkeyedEncodingContainer(const UnkeyedEncodingContainer&) = delete;
  UnkeyedEncodingContainer& operator=(const UnkeyedEncodingContainer&) = delete;
  ~UnkeyedEncodingContainer() { out_->push_back(']'); }

  template <class T>
  void encode(const T& value) {
    SingleValueEncodingContainer v = next();
    v.encode(value);
  }
  void encodeNil() { next().encodeNil(); }
  SingleValueEncodingContainer nested() { return next(); }

private:
  friend class SingleValueEncodingContainer;
  UnkeyedEncodingContainer(std::string* out, const json_detail::EncodePath* path) : out_(out), path_(path) {
    out_->push_back('[');
  }
  SingleValueEncodingContainer next();

  std::string* out_;
  const json_detail::EncodePath* path_;
  std::int64_t count_ = 0;
};

template <class T>
void SingleValueEncodingContainer::encode(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    encodeBool(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    encodeString(std::string_view(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    encodeInt64(value);
  } else if constexpr (std::is_integral_v<T>) {
    encodeUInt64(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    encodeDouble(static_cast<double>(value));
  } else if constexpr (json_detail::IsOptionalE<T>::value) {
    if (value) {
      encode(*value);
    } else {
      encodeNil();
    }
  } else if constexpr (json_detail::IsVectorE<T>::value) {
    UnkeyedEncodingContainer c = unkeyedContainer();
    for (const auto& element : value) {
      c.encode(element);
    }
  } else if constexpr (json_detail::IsStringMapE<T>::value) {
    KeyedEncodingContainer c = keyedContainer();
    for (const auto& [k, v] : value) {
      c.encode(k, v);
    }
  } else if constexpr (json_detail::KeyedEncodable<T>) {
    KeyedEncodingContainer c = keyedContainer();
    value.encode(c);
  } else if constexpr (json_detail::SingleValueEncodable<T>) {
    value.encode(*this);
  } else {
    JSONCoding<T>::encode(*this, value);
  }
}

namespace json_detail {
std::expected<std::string, EncodingError> encodeDocument(const void* value,
                                                         void (*fn)(const void*, SingleValueEncodingContainer&));
} // namespace json_detail

class JSONEncoder {
public:
  template <class T>
  static std::expected<std::string, EncodingError> encode(const T& value) {
    return json_detail::encodeDocument(
        &value, [](const void* v, SingleValueEncodingContainer& root) { root.encode(*static_cast<const T*>(v)); });
  }
};

} // namespace foundation
