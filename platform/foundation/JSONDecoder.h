// Typed JSON decoding: records spell their keys through keyed containers.
//
// A record is decodable when it has
//
//     static T decode(foundation::KeyedDecodingContainer& c);
//
// which reads its fields with `c.decode<U>("key")` (required) or `c.decodeIfPresent<U>("key")` (optional). A
// value type that is not a JSON object (an enum with raw values, a wrapper) may instead have
// `static T decode(foundation::SingleValueDecodingContainer&)` or a `foundation::JSONCoding<T>` specialisation.
//
// Supported out of the box: bool, every integer type (range checked), float/double, std::string,
// std::optional<U>, std::vector<U>, std::map<std::string, U>, Data (base64 text), JSONValue and Decimal (exact
// from the number's source text; include Decimal.h where you decode one).
//
// Rules: a document that is not JSON fails with invalidJSON naming the byte where it goes wrong ("malformed JSON
// at byte 27 (invalid number)"), whether or not the record reads that part: the whole text is checked before any
// member is read. A missing key fails `decode` with keyNotFound; null fails `decode` with valueNotFound;
// `decodeIfPresent` gives nothing for a missing key or null; a value of the wrong JSON type fails the whole decode
// with an error naming the key path ("data.orders[3].price: expected number, found string"). Keys are matched against
// the raw (unescaped) key text of the document, so record keys should be plain text without escapes. Unknown keys are
// skipped. Decoding never throws past JSONDecoder::decode; inside a record's decode, failures travel as
// DecodingError exceptions, and a record may throw its own with `c.dataCorruptedError(key, why)`.
//
// Containers are only made by the decoder, live on the stack while a record decodes, and must be used in
// sequence: read a nested container completely before reading the next key of its parent.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/JSONCoding.h"

#include <cstdint>
#include <exception>
#include <expected>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace foundation {

struct DecodingError : std::exception {
  enum class Kind { invalidJSON, typeMismatch, valueNotFound, keyNotFound, dataCorrupted };
  Kind kind = Kind::invalidJSON;
  std::string codingPath;       // "data.orders[3].price"; empty at the top level
  std::string debugDescription; // "expected number, found string"
  std::string message;          // both, joined by ": "

  DecodingError() = default;
  DecodingError(Kind k, std::string path, std::string description);
  const char* what() const noexcept override { return message.c_str(); }
};

class KeyedDecodingContainer;
class UnkeyedDecodingContainer;
class SingleValueDecodingContainer;

namespace json_detail {
// One step of a coding path; steps live on the stack of the decoding functions.
struct PathNode {
  const PathNode* parent = nullptr;
  std::string_view key;
  std::int64_t index = -1; // >= 0: array element
  std::uint32_t depth = 0;
};
// Deeper documents are refused rather than risking the stack.
inline constexpr std::uint32_t kMaxDepth = 512;
// Room for one of the parser's cursor objects, which stay inside the .cpp.
struct alignas(8) Slot {
  unsigned char bytes[32];
};
std::string formatPath(const PathNode* node);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

// Types the keyed container reads straight into the result, without a per-value container.
template <class T>
inline constexpr bool kDirectScalar =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string>;

// Converts to the result of f: lets emplace_back build an element in place from a function's result.
template <class F>
struct InPlace {
  F f;
  operator decltype(f())() { return f(); }
};
template <class F>
InPlace(F) -> InPlace<F>;

template <class T>
concept KeyedDecodable = requires(KeyedDecodingContainer& c) {
  { T::decode(c) } -> std::same_as<T>;
};
template <class T>
concept SingleValueDecodable = requires(SingleValueDecodingContainer& c) {
  { T::decode(c) } -> std::same_as<T>;
};
} // namespace json_detail

// One JSON value: a scalar, or the door to a nested container.
class SingleValueDecodingContainer {
public:
  SingleValueDecodingContainer(const SingleValueDecodingContainer&) = delete;
  SingleValueDecodingContainer& operator=(const SingleValueDecodingContainer&) = delete;

  // True (and the null consumed) when the value is null.
  bool decodeNil();
  bool decodeBool();
  std::int64_t decodeInt64();
  std::uint64_t decodeUInt64();
  double decodeDouble();
  std::string decodeString();
  // The number exactly as written in the document ("1e3", "-0", "0.10").
  std::string decodeNumberText();
  JSONValue decodeJSONValue();

  KeyedDecodingContainer keyedContainer();
  UnkeyedDecodingContainer unkeyedContainer();

  template <class T>
  T decode();

  std::string codingPath() const { return json_detail::formatPath(&path_); }
  DecodingError dataCorruptedError(std::string description) const;

private:
  friend class KeyedDecodingContainer;
  friend class UnkeyedDecodingContainer;
  friend struct JSONDecoderAccess;
  SingleValueDecodingContainer() = default;
  // Looks `key` up in `parent`; present() tells whether it was there.
  SingleValueDecodingContainer(KeyedDecodingContainer& parent, std::string_view key);
  // Takes the next element of `parent`; fails with valueNotFound at the end.
  explicit SingleValueDecodingContainer(UnkeyedDecodingContainer& parent);

  template <class I>
  I decodeInteger();
  [[noreturn]] void throwOutOfRange(std::string_view typeName, std::string_view text) const;

  json_detail::Slot value_;
  json_detail::PathNode path_;
  bool present_ = false;
};

class KeyedDecodingContainer {
public:
  KeyedDecodingContainer(const KeyedDecodingContainer&) = delete;
  KeyedDecodingContainer& operator=(const KeyedDecodingContainer&) = delete;
  ~KeyedDecodingContainer();

  // Required value: a missing key fails with keyNotFound, null with valueNotFound.
  template <class T>
  T decode(std::string_view key) {
    if constexpr (json_detail::kDirectScalar<T>) {
      return decodeDirect<T>(key);
    } else {
      SingleValueDecodingContainer v(*this, key);
      if (!v.present_) {
        throwKeyNotFound(key);
      }
      return v.template decode<T>();
    }
  }

  // Optional value: a missing key or null gives nothing; a wrong type still fails.
  template <class T>
  std::optional<T> decodeIfPresent(std::string_view key) {
    if constexpr (json_detail::kDirectScalar<T>) {
      return decodeDirectIfPresent<T>(key);
    } else {
      SingleValueDecodingContainer v(*this, key);
      if (!v.present_ || v.decodeNil()) {
        return std::nullopt;
      }
      return v.template decode<T>();
    }
  }

  // Raw-value forms: decode a `Raw` and map it through `fromRaw` (returning std::optional<E>); a raw value
  // that maps to nothing fails with dataCorrupted, e.g. decodeIfPresent<std::string>("status", rmsFromRaw).
  template <class Raw, class F>
  auto decode(std::string_view key, F&& fromRaw) {
    SingleValueDecodingContainer v(*this, key);
    if (!v.present_) {
      throwKeyNotFound(key);
    }
    return mapRaw<Raw>(v, fromRaw);
  }
  template <class Raw, class F>
  auto decodeIfPresent(std::string_view key, F&& fromRaw)
      -> std::optional<typename std::invoke_result_t<F&, const Raw&>::value_type> {
    SingleValueDecodingContainer v(*this, key);
    if (!v.present_ || v.decodeNil()) {
      return std::nullopt;
    }
    return mapRaw<Raw>(v, fromRaw);
  }

  // True when the key is present, even with null.
  bool contains(std::string_view key);
  // True when the key is present and null; a missing key fails with keyNotFound.
  bool decodeNil(std::string_view key);

  // Calls f(key, value) for every member, in document order.
  template <class F>
  void forEachMember(F&& f) {
    forEachMemberImpl(&f, [](void* ctx, std::string_view key, SingleValueDecodingContainer& v) {
      (*static_cast<std::remove_reference_t<F>*>(ctx))(key, v);
    });
  }

  std::string codingPath() const { return json_detail::formatPath(path_); }
  DecodingError dataCorruptedError(std::string_view key, std::string description) const;

private:
  friend class SingleValueDecodingContainer;
  friend struct JSONDecoderAccess;
  KeyedDecodingContainer(const json_detail::Slot& object, const json_detail::PathNode* path);
  // Finds `key`; fills `out` (a cursor slot) and returns true when present.
  bool find(std::string_view key, json_detail::Slot& out);
  void moveTo(std::uint32_t fieldIndex, json_detail::Slot& out);

  // Scalars are read straight into the result; the key path is only built when a read fails.
  void read(std::string_view key, bool& out);
  void read(std::string_view key, std::int64_t& out);
  void read(std::string_view key, std::uint64_t& out);
  void read(std::string_view key, double& out);
  void read(std::string_view key, std::string& out);
  void readIfPresent(std::string_view key, std::optional<bool>& out);
  void readIfPresent(std::string_view key, std::optional<std::int64_t>& out);
  void readIfPresent(std::string_view key, std::optional<std::uint64_t>& out);
  void readIfPresent(std::string_view key, std::optional<double>& out);
  void readIfPresent(std::string_view key, std::optional<std::string>& out);
  template <class T>
  T decodeDirect(std::string_view key) {
    T out{};
    read(key, out);
    return out;
  }
  template <class T>
  std::optional<T> decodeDirectIfPresent(std::string_view key) {
    std::optional<T> out;
    readIfPresent(key, out);
    return out;
  }
  [[noreturn]] void throwKeyNotFound(std::string_view key) const;
  void forEachMemberImpl(void* ctx, void (*fn)(void*, std::string_view, SingleValueDecodingContainer&));

  template <class Raw, class F>
  static auto mapRaw(SingleValueDecodingContainer& v, F& fromRaw) {
    Raw raw = v.template decode<Raw>();
    auto mapped = fromRaw(raw);
    if (!mapped) {
      if constexpr (std::is_convertible_v<const Raw&, std::string_view>) {
        throw v.dataCorruptedError("no case matches \"" + std::string(raw) + "\"");
      } else if constexpr (std::is_arithmetic_v<Raw>) {
        throw v.dataCorruptedError("no case matches " + std::to_string(raw));
      } else {
        throw v.dataCorruptedError("no case matches this value");
      }
    }
    return *std::move(mapped);
  }

  // Members are read in document order once; each one passed is remembered in a per-thread table
  // (entries [base_, base_ + count_)), so keys asked for in another order are found without rescanning.
  // Where each key was found in the previous object is remembered too, so a list of objects of one layout
  // finds every key at its first try, in whatever order the record asks.
  json_detail::Slot object_;
  json_detail::Slot iterator_;
  const json_detail::PathNode* path_ = nullptr;
  std::uint32_t base_ = 0;
  std::uint32_t count_ = 0;    // members remembered
  std::uint32_t position_ = 0; // members read in the current pass
  std::uint32_t hint_ = 0;     // where the next table search starts
  bool pending_ = false;       // the iterator stands on a member not yet stepped over
  bool complete_ = false;      // every member is in the table
};

class UnkeyedDecodingContainer {
public:
  UnkeyedDecodingContainer(const UnkeyedDecodingContainer&) = delete;
  UnkeyedDecodingContainer& operator=(const UnkeyedDecodingContainer&) = delete;

  bool isAtEnd();
  std::size_t currentIndex() const { return index_; }
  // Number of elements; reads ahead through the array once, so ask before decoding elements.
  std::size_t count();

  template <class T>
  T decode() {
    SingleValueDecodingContainer v(*this);
    return v.template decode<T>();
  }
  // Null gives nothing; a wrong type still fails.
  template <class T>
  std::optional<T> decodeIfPresent() {
    SingleValueDecodingContainer v(*this);
    if (v.decodeNil()) {
      return std::nullopt;
    }
    return v.template decode<T>();
  }

  std::string codingPath() const { return json_detail::formatPath(path_); }

private:
  friend class SingleValueDecodingContainer;
  UnkeyedDecodingContainer(const json_detail::Slot& iterator, const json_detail::Slot& array,
                           const json_detail::PathNode* path)
      : iterator_(iterator), array_(array), path_(path) {}

  json_detail::Slot iterator_;
  json_detail::Slot array_;
  const json_detail::PathNode* path_ = nullptr;
  std::size_t index_ = 0;
  bool pendingAdvance_ = false;
};

template <class I>
I SingleValueDecodingContainer::decodeInteger() {
  if constexpr (std::is_signed_v<I>) {
    const std::int64_t v = decodeInt64();
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) {
      throwOutOfRange(sizeof(I) == 4 ? "int32" : sizeof(I) == 2 ? "int16" : "int8", std::to_string(v));
    }
    return static_cast<I>(v);
  } else {
    const std::uint64_t v = decodeUInt64();
    if (v > std::numeric_limits<I>::max()) {
      throwOutOfRange(sizeof(I) == 4 ? "uint32" : sizeof(I) == 2 ? "uint16" : "uint8", std::to_string(v));
    }
    return static_cast<I>(v);
  }
}

template <class T>
T SingleValueDecodingContainer::decode() {
  if constexpr (std::is_same_v<T, bool>) {
    return decodeBool();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return decodeString();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return decodeInt64();
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return decodeUInt64();
  } else if constexpr (std::is_integral_v<T>) {
    return decodeInteger<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(decodeDouble());
  } else if constexpr (json_detail::IsOptional<T>::value) {
    if (decodeNil()) {
      return std::nullopt;
    }
    return decode<typename T::value_type>();
  } else if constexpr (json_detail::IsVector<T>::value) {
    using Element = typename T::value_type;
    UnkeyedDecodingContainer c = unkeyedContainer();
    T out;
    if constexpr (sizeof(Element) > 64) {
      out.reserve(c.count()); // large records: one allocation, none moved while the vector grows
    }
    while (!c.isAtEnd()) {
      if constexpr (std::is_aggregate_v<Element>) {
        // Built in place: a record is not moved out of its decode function.
        out.emplace_back(json_detail::InPlace{[&c] { return c.template decode<Element>(); }});
      } else {
        out.push_back(c.template decode<Element>());
      }
    }
    return out;
  } else if constexpr (json_detail::IsStringMap<T>::value) {
    KeyedDecodingContainer c = keyedContainer();
    T out;
    c.forEachMember([&out](std::string_view key, SingleValueDecodingContainer& v) {
      out.insert_or_assign(std::string(key), v.template decode<typename T::mapped_type>());
    });
    return out;
  } else if constexpr (json_detail::KeyedDecodable<T>) {
    KeyedDecodingContainer c = keyedContainer();
    return T::decode(c);
  } else if constexpr (json_detail::SingleValueDecodable<T>) {
    return T::decode(*this);
  } else {
    return JSONCoding<T>::decode(*this);
  }
}

namespace json_detail {
// Parses `json` and hands the top-level value to fn; returns the error of the parse or of fn.
std::optional<DecodingError> decodeDocument(std::string_view json, void* ctx,
                                            void (*fn)(void*, SingleValueDecodingContainer&));
} // namespace json_detail

class JSONDecoder {
public:
  template <class T>
  static std::expected<T, DecodingError> decode(std::string_view json) {
    std::optional<T> result;
    auto error = json_detail::decodeDocument(json, &result, [](void* ctx, SingleValueDecodingContainer& root) {
      static_cast<std::optional<T>*>(ctx)->emplace(root.template decode<T>());
    });
    if (error) {
      return std::unexpected(std::move(*error));
    }
    return std::move(*result);
  }
  template <class T>
  static std::expected<T, DecodingError> decode(const Data& data) {
    return decode<T>(data.stringView());
  }
};

} // namespace foundation
