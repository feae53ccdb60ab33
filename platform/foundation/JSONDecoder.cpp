#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/internal/JSONNumber.h"
#include "platform/foundation/internal/JSONString.h"
#include "platform/foundation/internal/JSONSyntax.h"

#include "platform/foundation/JSONValue.h"
#include "platform/foundation/StringUtils.h"

#include <simdjson.h>

#include <cstring>
#include <new>

namespace foundation {

namespace od = simdjson::ondemand;

// The decoder reads straight from simdjson's on-demand cursor: nothing of the document is copied into a
// second tree. Cursors are small trivially copyable values kept in the containers' slots.
static_assert(sizeof(od::value) <= sizeof(json_detail::Slot) && std::is_trivially_copyable_v<od::value>);
static_assert(sizeof(od::object) <= sizeof(json_detail::Slot) && std::is_trivially_copyable_v<od::object>);
static_assert(sizeof(od::object_iterator) <= sizeof(json_detail::Slot) &&
              std::is_trivially_copyable_v<od::object_iterator>);
static_assert(sizeof(od::array_iterator) <= sizeof(json_detail::Slot) &&
              std::is_trivially_copyable_v<od::array_iterator>);

struct JSONDecoderAccess {
  static SingleValueDecodingContainer* makeRoot(void* storage) { return new (storage) SingleValueDecodingContainer(); }
  static od::value& value(SingleValueDecodingContainer& c) {
    return *std::launder(reinterpret_cast<od::value*>(c.value_.bytes));
  }
  static void setValue(SingleValueDecodingContainer& c, od::value v) {
    new (c.value_.bytes) od::value(v);
    c.present_ = true;
  }
  template <class T>
  static bool readMember(KeyedDecodingContainer& c, std::string_view key, T& out, bool nullable);
  template <class T>
  static void read(KeyedDecodingContainer& c, std::string_view key, T& out);
  template <class T>
  static void readIfPresent(KeyedDecodingContainer& c, std::string_view key, std::optional<T>& out);
};

namespace {

// Copies a cursor value that was just assembled on the stack. The value is a json iterator pointer, a depth and a
// token position; copying it field by field lets each load take its data straight from the store that wrote it,
// where one wide copy would wait for those stores to finish (this sits on the path of every member).
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3 && sizeof(od::value) == 24 && alignof(od::value) == 8);
inline void copyValue(void* dst, const od::value& src) {
  const auto* from = reinterpret_cast<const unsigned char*>(&src);
  auto* to = static_cast<unsigned char*>(dst);
  std::memcpy(to, from, 8);           // json iterator
  std::memcpy(to + 8, from + 8, 4);   // depth
  std::memcpy(to + 16, from + 16, 8); // start position
}

template <class T>
T& as(json_detail::Slot& slot) {
  return *std::launder(reinterpret_cast<T*>(slot.bytes));
}

const char* typeName(od::json_type t) {
  switch (t) {
  case od::json_type::array:
    return "array";
  case od::json_type::object:
    return "object";
  case od::json_type::number:
    return "number";
  case od::json_type::string:
    return "string";
  case od::json_type::boolean:
    return "bool";
  case od::json_type::null:
    return "null";
  }
  return "invalid value";
}

std::string_view trimmedToken(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

[[noreturn]] void throwInvalid(const json_detail::PathNode* path, simdjson::error_code code) {
  throw DecodingError(DecodingError::Kind::invalidJSON, json_detail::formatPath(path),
                      std::string("malformed JSON (") + simdjson::error_message(code) + ")");
}

[[noreturn]] void throwSyntaxError(const json_detail::SyntaxError& error) {
  throw DecodingError(DecodingError::Kind::invalidJSON, "",
                      "malformed JSON at byte " + std::to_string(error.offset) + " (" + error.what + ")");
}

// The parser's first stage refused the document; for the faults it does not place, find the place here.
[[noreturn]] void throwScanFailure(std::string_view json, simdjson::error_code code) {
  if (code == simdjson::UTF8_ERROR || code == simdjson::UNESCAPED_CHARS || code == simdjson::UNCLOSED_STRING) {
    if (auto error = json_detail::findScanError(json)) {
      throwSyntaxError(*error);
    }
  }
  const json_detail::PathNode root{};
  throwInvalid(&root, code);
}

// The parser's first stage leaves the offsets of all tokens in an index that the document's cursor starts
// from; the syntax check walks that index rather than finding the tokens again.
struct DocumentTokens : od::document {
  static const std::uint32_t* of(od::document& doc) { return (doc.*&DocumentTokens::iter).root_position(); }
};
static_assert(std::is_same_v<od::token_position, const std::uint32_t*>);

// A read of `expected` failed with `code`: say what was there instead.
[[noreturn]] void throwReadFailure(od::value& v, const json_detail::PathNode* path, simdjson::error_code code,
                                   const char* expected) {
  if (code == simdjson::INCORRECT_TYPE) {
    od::json_type t;
    if (v.type().get(t) == simdjson::SUCCESS && std::string_view(typeName(t)) != expected) {
      std::string found = typeName(t);
      if (t == od::json_type::number) {
        found += " " + std::string(trimmedToken(v.raw_json_token()).substr(0, 40));
      }
      const auto kind =
          t == od::json_type::null ? DecodingError::Kind::valueNotFound : DecodingError::Kind::typeMismatch;
      throw DecodingError(kind, json_detail::formatPath(path),
                          std::string("expected ") + expected + ", found " + found);
    }
  }
  if (code == simdjson::NUMBER_OUT_OF_RANGE) {
    throw DecodingError(DecodingError::Kind::dataCorrupted, json_detail::formatPath(path),
                        std::string("number does not fit in ") + expected);
  }
  throwInvalid(path, code);
}

// Unescapes a JSON string body (starting after its opening quote) straight into `out`. The document's syntax
// was checked before, and its buffer is padded. Values are unescaped here rather than in the parser's string
// buffer, which is sized for reading each string once.
bool unescapeInto(const char* p, std::string& out) {
  const char* end = json_detail::plainRunEnd(p);
  if (*end == '"') { // no escapes: one copy
    out.assign(p, static_cast<std::size_t>(end - p));
    return true;
  }
  out.clear();
  for (;;) {
    const char* run = p;
    p = json_detail::plainRunEnd(p);
    out.append(run, static_cast<std::size_t>(p - run));
    if (*p == '"') {
      return true;
    }
    ++p; // backslash
    std::uint32_t codePoint;
    if (!json_detail::readEscape(p, codePoint)) {
      return false;
    }
    if (codePoint < 0x80) {
      out.push_back(static_cast<char>(codePoint));
    } else {
      string_format::appendUTF8(out, codePoint);
    }
  }
}

// One parser and one padded copy of the input per thread, reused across documents. A decode that starts
// another decode from inside (a record decoding an embedded JSON text) gets a fresh pair.
struct Member {
  const char* key; // raw key text, after its opening quote
  od::value value;
};

// Where a key (by the address of its text) was found in the last object that had it.
struct Prediction {
  const char* key = nullptr;
  std::uint32_t index = 0;
};
constexpr std::size_t kPredictions = 1024;

struct ParserState {
  od::parser parser;
  std::string buffer;
  std::vector<Member> members; // the keyed containers' tables, innermost last
  std::string openBrackets;    // the syntax check's scratch room
  Prediction predictions[kPredictions];
  bool busy = false;
};

Prediction& predictionFor(ParserState& state, std::string_view key) {
  return state.predictions[(reinterpret_cast<std::uintptr_t>(key.data()) >> 3) % kPredictions];
}

// Compares a document key (raw text after its opening quote) with a record's key. Record keys are plain text
// without quotes; the document buffer is padded, so looking at raw[key.size()] first is safe for keys of up to
// the padding's length, and turns away most other keys with one load.
[[gnu::always_inline]] inline bool keyEquals(const char* raw, std::string_view key) {
  const std::size_t n = key.size();
  const char* k = key.data();
  if (n > simdjson::SIMDJSON_PADDING) {
    for (std::size_t i = 0; i < n; ++i) {
      if (raw[i] != k[i]) {
        return false;
      }
    }
    return raw[n] == '"';
  }
  if (raw[n] != '"') {
    return false;
  }
  auto load8 = [](const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
  };
  auto load4 = [](const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  };
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 < n; i += 8) {
      if (load8(raw + i) != load8(k + i)) {
        return false;
      }
    }
    return load8(raw + n - 8) == load8(k + n - 8);
  }
  if (n >= 4) {
    return load4(raw) == load4(k) && load4(raw + n - 4) == load4(k + n - 4);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (raw[i] != k[i]) {
      return false;
    }
  }
  return true;
}

thread_local ParserState* currentState = nullptr;

bool isContainer(od::value& v) {
  od::json_type t;
  return v.type().get(t) == simdjson::SUCCESS && (t == od::json_type::object || t == od::json_type::array);
}

} // namespace

DecodingError::DecodingError(Kind k, std::string path, std::string description)
    : kind(k), codingPath(std::move(path)), debugDescription(std::move(description)) {
  message = codingPath.empty() ? debugDescription : codingPath + ": " + debugDescription;
}

std::string json_detail::formatPath(const PathNode* node) {
  std::vector<const PathNode*> steps;
  for (; node; node = node->parent) {
    if (node->index >= 0 || !node->key.empty() || node->parent) {
      steps.push_back(node);
    }
  }
  std::string out;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if ((*it)->index >= 0) {
      out += '[';
      out += std::to_string((*it)->index);
      out += ']';
    } else {
      if (!out.empty()) {
        out += '.';
      }
      out += (*it)->key;
    }
  }
  return out;
}

// MARK: SingleValueDecodingContainer

SingleValueDecodingContainer::SingleValueDecodingContainer(KeyedDecodingContainer& parent, std::string_view key) {
  path_.parent = parent.path_;
  path_.key = key;
  path_.depth = parent.path_->depth + 1;
  present_ = parent.find(key, value_);
}

SingleValueDecodingContainer::SingleValueDecodingContainer(UnkeyedDecodingContainer& parent) {
  if (parent.isAtEnd()) {
    throw DecodingError(DecodingError::Kind::valueNotFound, parent.codingPath(), "unkeyed container is at its end");
  }
  path_ = {parent.path_, {}, static_cast<std::int64_t>(parent.index_), parent.path_->depth + 1};
  od::value v;
  if (auto code = (*as<od::array_iterator>(parent.iterator_)).get(v)) {
    throwInvalid(&path_, code);
  }
  new (value_.bytes) od::value(v);
  present_ = true;
  parent.pendingAdvance_ = true;
  ++parent.index_;
}

bool SingleValueDecodingContainer::decodeNil() {
  bool isNull = false;
  if (auto code = as<od::value>(value_).is_null().get(isNull)) {
    throwInvalid(&path_, code);
  }
  return isNull;
}

bool SingleValueDecodingContainer::decodeBool() {
  auto& v = as<od::value>(value_);
  bool out = false;
  if (auto code = v.get_bool().get(out)) {
    throwReadFailure(v, &path_, code, "bool");
  }
  return out;
}

std::int64_t SingleValueDecodingContainer::decodeInt64() {
  auto& v = as<od::value>(value_);
  std::int64_t out = 0;
  if (auto code = v.get_int64().get(out)) {
    throwReadFailure(v, &path_, code, "integer");
  }
  return out;
}

std::uint64_t SingleValueDecodingContainer::decodeUInt64() {
  auto& v = as<od::value>(value_);
  std::uint64_t out = 0;
  if (auto code = v.get_uint64().get(out)) {
    throwReadFailure(v, &path_, code, "unsigned integer");
  }
  return out;
}

double SingleValueDecodingContainer::decodeDouble() {
  auto& v = as<od::value>(value_);
  double out = 0;
  if (auto code = v.get_double().get(out)) {
    throwReadFailure(v, &path_, code, "number");
  }
  return out;
}

std::string SingleValueDecodingContainer::decodeString() {
  auto& v = as<od::value>(value_);
  od::raw_json_string raw;
  if (auto code = v.get_raw_json_string().get(raw)) {
    throwReadFailure(v, &path_, code, "string");
  }
  std::string out;
  if (!unescapeInto(raw.raw(), out)) {
    throwInvalid(&path_, simdjson::STRING_ERROR);
  }
  return out;
}

std::string SingleValueDecodingContainer::decodeNumberText() {
  auto& v = as<od::value>(value_);
  od::json_type t;
  if (auto code = v.type().get(t)) {
    throwInvalid(&path_, code);
  }
  if (t != od::json_type::number) {
    throwReadFailure(v, &path_, simdjson::INCORRECT_TYPE, "number");
  }
  const std::string_view text = trimmedToken(v.raw_json_token());
  if (!json_detail::isJSONNumberText(text)) {
    throwInvalid(&path_, simdjson::NUMBER_ERROR);
  }
  // Step past the number; a value beyond the double range is still a valid number here.
  double ignored;
  if (v.get_double().get(ignored) != simdjson::SUCCESS) {
    // Out of the double range: the cursor stays on the value, and the next step skips it.
  }
  return std::string(text);
}

[[noreturn]] static void throwTooDeep(const json_detail::PathNode* path) {
  throw DecodingError(DecodingError::Kind::invalidJSON, json_detail::formatPath(path), "nesting is too deep");
}

KeyedDecodingContainer SingleValueDecodingContainer::keyedContainer() {
  if (path_.depth >= json_detail::kMaxDepth) {
    throwTooDeep(&path_);
  }
  auto& v = as<od::value>(value_);
  od::object object;
  if (auto code = v.get_object().get(object)) {
    throwReadFailure(v, &path_, code, "object");
  }
  new (value_.bytes) od::object(object);
  return KeyedDecodingContainer(value_, &path_);
}

UnkeyedDecodingContainer SingleValueDecodingContainer::unkeyedContainer() {
  if (path_.depth >= json_detail::kMaxDepth) {
    throwTooDeep(&path_);
  }
  auto& v = as<od::value>(value_);
  od::array array;
  if (auto code = v.get_array().get(array)) {
    throwReadFailure(v, &path_, code, "array");
  }
  od::array_iterator it;
  if (auto code = array.begin().get(it)) {
    throwInvalid(&path_, code);
  }
  json_detail::Slot iterator;
  new (iterator.bytes) od::array_iterator(it);
  new (value_.bytes) od::array(array);
  return UnkeyedDecodingContainer(iterator, value_, &path_);
}

JSONValue SingleValueDecodingContainer::decodeJSONValue() {
  auto& v = as<od::value>(value_);
  od::json_type t;
  if (auto code = v.type().get(t)) {
    throwInvalid(&path_, code);
  }
  switch (t) {
  case od::json_type::null:
    decodeNil();
    return JSONValue(nullptr);
  case od::json_type::boolean:
    return JSONValue(decodeBool());
  case od::json_type::string:
    return JSONValue(decodeString());
  case od::json_type::number: {
    od::number n;
    if (v.get_number().get(n) != simdjson::SUCCESS) {
      return JSONValue(decodeDouble()); // integers beyond 64 bits
    }
    if (n.is_int64()) {
      return JSONValue(n.get_int64());
    }
    if (n.is_uint64() && n.get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return JSONValue(static_cast<std::int64_t>(n.get_uint64()));
    }
    return JSONValue(n.as_double());
  }
  case od::json_type::array: {
    JSONValue::Array out;
    UnkeyedDecodingContainer c = unkeyedContainer();
    while (!c.isAtEnd()) {
      SingleValueDecodingContainer element(c);
      out.push_back(element.decodeJSONValue());
    }
    return JSONValue(std::move(out));
  }
  case od::json_type::object: {
    JSONValue::Object out;
    KeyedDecodingContainer c = keyedContainer();
    c.forEachMember([&out](std::string_view key, SingleValueDecodingContainer& member) {
      out.insert_or_assign(std::string(key), member.decodeJSONValue());
    });
    return JSONValue(std::move(out));
  }
  }
  throwInvalid(&path_, simdjson::TAPE_ERROR);
}

DecodingError SingleValueDecodingContainer::dataCorruptedError(std::string description) const {
  return DecodingError(DecodingError::Kind::dataCorrupted, codingPath(), std::move(description));
}

void SingleValueDecodingContainer::throwOutOfRange(std::string_view typeName, std::string_view text) const {
  throw DecodingError(DecodingError::Kind::dataCorrupted, codingPath(),
                      "number " + std::string(text) + " does not fit in " + std::string(typeName));
}

// MARK: KeyedDecodingContainer

bool KeyedDecodingContainer::contains(std::string_view key) {
  SingleValueDecodingContainer v(*this, key);
  return v.present_;
}

bool KeyedDecodingContainer::decodeNil(std::string_view key) {
  SingleValueDecodingContainer v(*this, key);
  if (!v.present_) {
    throwKeyNotFound(key);
  }
  return v.decodeNil();
}

KeyedDecodingContainer::KeyedDecodingContainer(const json_detail::Slot& object, const json_detail::PathNode* path)
    : object_(object), path_(path) {
  base_ = static_cast<std::uint32_t>(currentState->members.size());
  od::object_iterator it;
  if (auto code = as<od::object>(object_).begin().get(it)) {
    throwInvalid(path_, code);
  }
  new (iterator_.bytes) od::object_iterator(it);
}

KeyedDecodingContainer::~KeyedDecodingContainer() {
  auto& members = currentState->members;
  if (members.size() == base_ + count_) {
    members.resize(base_);
  }
}

bool KeyedDecodingContainer::find(std::string_view key, json_detail::Slot& out) {
  ParserState& state = *currentState;
  auto& members = state.members;
  if (members.size() != base_ + count_) {
    throw DecodingError(DecodingError::Kind::invalidJSON, codingPath(),
                        "a nested container was still open while its parent was read");
  }
  Member* table = members.data() + base_;
  // A member already passed: scalars are read where they stand, a container is entered from the cursor.
  auto take = [&](std::uint32_t j) {
    hint_ = j + 1;
    od::value& value = table[j].value;
    if (!isContainer(value)) {
      new (out.bytes) od::value(value);
      return true;
    }
    moveTo(j, out);
    return true;
  };
  // Objects of a list usually share one layout: try where this key was found last time, then the member after
  // the last one found (records often ask in document order).
  Prediction& prediction = predictionFor(state, key);
  bool expectAhead = !complete_;
  if (prediction.key == key.data()) {
    const std::uint32_t j = prediction.index;
    if (j < count_) {
      if (keyEquals(table[j].key, key)) {
        return take(j);
      }
      expectAhead = false;
    }
  } else if (hint_ < count_) {
    if (keyEquals(table[hint_].key, key)) {
      prediction = {key.data(), hint_};
      return take(hint_);
    }
    expectAhead = false;
  }
  auto searchTable = [&]() -> std::int64_t {
    for (std::uint32_t i = 0; i < count_; ++i) {
      const std::uint32_t j = hint_ + i < count_ ? hint_ + i : hint_ + i - count_;
      if (keyEquals(table[j].key, key)) {
        return j;
      }
    }
    return -1;
  };
  if (!expectAhead) {
    if (const std::int64_t j = searchTable(); j >= 0) {
      prediction = {key.data(), static_cast<std::uint32_t>(j)};
      return take(static_cast<std::uint32_t>(j));
    }
  }
  if (!complete_) {
    // Read on in document order, remembering what is passed.
    auto& it = as<od::object_iterator>(iterator_);
    for (;;) {
      if (pending_) {
        ++it;
        pending_ = false;
      }
      if (!(it != it)) { // the end of the object (the document's syntax was checked before)
        complete_ = true;
        break;
      }
      od::field field;
      if (auto code = (*it).get(field)) {
        throwInvalid(path_, code);
      }
      pending_ = true;
      ++position_;
      const char* fieldKey = field.key().raw();
      if (position_ > count_) {
        Member& m = members.emplace_back();
        m.key = fieldKey;
        copyValue(&m.value, field.value());
        ++count_;
      }
      if (keyEquals(fieldKey, key)) {
        prediction = {key.data(), position_ - 1};
        hint_ = position_;
        copyValue(out.bytes, field.value());
        return true;
      }
    }
    if (expectAhead) {
      table = members.data() + base_;
      if (const std::int64_t j = searchTable(); j >= 0) {
        prediction = {key.data(), static_cast<std::uint32_t>(j)};
        return take(static_cast<std::uint32_t>(j));
      }
    }
  }
  return false;
}

namespace {

simdjson::error_code readValue(od::value& v, bool& out) {
  return v.get_bool().get(out);
}
simdjson::error_code readValue(od::value& v, std::int64_t& out) {
  return v.get_int64().get(out);
}
simdjson::error_code readValue(od::value& v, std::uint64_t& out) {
  return v.get_uint64().get(out);
}
simdjson::error_code readValue(od::value& v, double& out) {
  return v.get_double().get(out);
}

const char* expectedName(bool*) {
  return "bool";
}
const char* expectedName(std::int64_t*) {
  return "integer";
}
const char* expectedName(std::uint64_t*) {
  return "unsigned integer";
}
const char* expectedName(double*) {
  return "number";
}
const char* expectedName(std::string*) {
  return "string";
}

} // namespace

// Reads member `key` into `out`: false when it is missing, or null and `nullable`.
template <class T>
bool JSONDecoderAccess::readMember(KeyedDecodingContainer& c, std::string_view key, T& out, bool nullable) {
  json_detail::Slot slot;
  if (!c.find(key, slot)) {
    return false;
  }
  auto& v = as<od::value>(slot);
  simdjson::error_code code;
  if constexpr (std::is_same_v<T, std::string>) {
    od::raw_json_string raw;
    code = v.get_raw_json_string().get(raw);
    if (!code) {
      if (unescapeInto(raw.raw(), out)) {
        return true;
      }
      code = simdjson::STRING_ERROR;
    }
  } else {
    code = readValue(v, out);
    if (!code) {
      return true;
    }
  }
  bool isNull = false;
  if (nullable && code == simdjson::INCORRECT_TYPE && v.is_null().get(isNull) == simdjson::SUCCESS && isNull) {
    return false;
  }
  const json_detail::PathNode node{c.path_, key, -1, c.path_->depth + 1};
  if (code == simdjson::STRING_ERROR) {
    throwInvalid(&node, code);
  }
  throwReadFailure(v, &node, code, expectedName(static_cast<T*>(nullptr)));
}

template <class T>
void JSONDecoderAccess::read(KeyedDecodingContainer& c, std::string_view key, T& out) {
  if (!readMember(c, key, out, false)) {
    c.throwKeyNotFound(key);
  }
}

template <class T>
void JSONDecoderAccess::readIfPresent(KeyedDecodingContainer& c, std::string_view key, std::optional<T>& out) {
  if (!readMember(c, key, out.emplace(), true)) {
    out.reset();
  }
}

void KeyedDecodingContainer::read(std::string_view key, bool& out) {
  JSONDecoderAccess::read(*this, key, out);
}
void KeyedDecodingContainer::read(std::string_view key, std::int64_t& out) {
  JSONDecoderAccess::read(*this, key, out);
}
void KeyedDecodingContainer::read(std::string_view key, std::uint64_t& out) {
  JSONDecoderAccess::read(*this, key, out);
}
void KeyedDecodingContainer::read(std::string_view key, double& out) {
  JSONDecoderAccess::read(*this, key, out);
}
void KeyedDecodingContainer::read(std::string_view key, std::string& out) {
  JSONDecoderAccess::read(*this, key, out);
}
void KeyedDecodingContainer::readIfPresent(std::string_view key, std::optional<bool>& out) {
  JSONDecoderAccess::readIfPresent(*this, key, out);
}
void KeyedDecodingContainer::readIfPresent(std::string_view key, std::optional<std::int64_t>& out) {
  JSONDecoderAccess::readIfPresent(*this, key, out);
}
void KeyedDecodingContainer::readIfPresent(std::string_view key, std::optional<std::uint64_t>& out) {
  JSONDecoderAccess::readIfPresent(*this, key, out);
}
void KeyedDecodingContainer::readIfPresent(std::string_view key, std::optional<double>& out) {
  JSONDecoderAccess::readIfPresent(*this, key, out);
}
void KeyedDecodingContainer::readIfPresent(std::string_view key, std::optional<std::string>& out) {
  JSONDecoderAccess::readIfPresent(*this, key, out);
}

void KeyedDecodingContainer::moveTo(std::uint32_t fieldIndex, json_detail::Slot& out) {
  auto& object = as<od::object>(object_);
  bool nonEmpty = false;
  if (auto code = object.reset().get(nonEmpty)) {
    throwInvalid(path_, code);
  }
  auto& it = as<od::object_iterator>(iterator_);
  // end() is the same cursor as begin(), without the check that iteration has not started.
  if (auto code = object.end().get(it)) {
    throwInvalid(path_, code);
  }
  position_ = 0;
  pending_ = false;
  for (;;) {
    if (pending_) {
      ++it;
      pending_ = false;
    }
    if (!(it != it)) {
      throwInvalid(path_, simdjson::TAPE_ERROR);
    }
    od::field field;
    if (auto code = (*it).get(field)) {
      throwInvalid(path_, code);
    }
    pending_ = true;
    if (position_++ == fieldIndex) {
      new (out.bytes) od::value(field.value());
      return;
    }
  }
}

void KeyedDecodingContainer::forEachMemberImpl(void* ctx,
                                               void (*fn)(void*, std::string_view, SingleValueDecodingContainer&)) {
  auto& object = as<od::object>(object_);
  if (position_ > 0 || pending_) {
    bool nonEmpty = false;
    if (auto code = object.reset().get(nonEmpty)) {
      throwInvalid(path_, code);
    }
  }
  auto& it = as<od::object_iterator>(iterator_);
  if (auto code = object.end().get(it)) {
    throwInvalid(path_, code);
  }
  pending_ = false;
  position_ = 0;
  std::string key;
  for (;;) {
    if (pending_) {
      ++it;
      pending_ = false;
    }
    if (!(it != it)) {
      return;
    }
    od::field field;
    if (auto code = (*it).get(field)) {
      throwInvalid(path_, code);
    }
    pending_ = true;
    ++position_;
    if (!unescapeInto(field.key().raw(), key)) {
      throwInvalid(path_, simdjson::STRING_ERROR);
    }
    SingleValueDecodingContainer v;
    v.path_ = {path_, key, -1, path_->depth + 1};
    JSONDecoderAccess::setValue(v, field.value());
    fn(ctx, key, v);
  }
}

void KeyedDecodingContainer::throwKeyNotFound(std::string_view key) const {
  json_detail::PathNode node{path_, key, -1};
  throw DecodingError(DecodingError::Kind::keyNotFound, json_detail::formatPath(&node), "key not found");
}

DecodingError KeyedDecodingContainer::dataCorruptedError(std::string_view key, std::string description) const {
  json_detail::PathNode node{path_, key, -1};
  return DecodingError(DecodingError::Kind::dataCorrupted, json_detail::formatPath(&node), std::move(description));
}

// MARK: UnkeyedDecodingContainer

bool UnkeyedDecodingContainer::isAtEnd() {
  auto& it = as<od::array_iterator>(iterator_);
  if (pendingAdvance_) {
    ++it;
    pendingAdvance_ = false;
  }
  // The iterator ignores its argument: this asks "still inside the array".
  return !(it != it);
}

std::size_t UnkeyedDecodingContainer::count() {
  if (index_ > 0 || pendingAdvance_) {
    throw DecodingError(DecodingError::Kind::invalidJSON, codingPath(), "count asked after elements were read");
  }
  std::size_t n = 0;
  if (auto code = as<od::array>(array_).count_elements().get(n)) {
    throwInvalid(path_, code);
  }
  return n;
}

// MARK: Built-in codings

Data JSONCoding<Data>::decode(SingleValueDecodingContainer& c) {
  auto data = Data::fromBase64(c.decodeString());
  if (!data) {
    throw c.dataCorruptedError("expected base64 text");
  }
  return *std::move(data);
}

JSONValue JSONCoding<JSONValue>::decode(SingleValueDecodingContainer& c) {
  return c.decodeJSONValue();
}

// MARK: Documents

std::optional<DecodingError> json_detail::decodeDocument(std::string_view json, void* ctx,
                                                         void (*fn)(void*, SingleValueDecodingContainer&)) {
  thread_local ParserState shared;
  std::unique_ptr<ParserState> own;
  ParserState* state = &shared;
  if (shared.busy) {
    own = std::make_unique<ParserState>();
    state = own.get();
  }
  state->busy = true;
  ParserState* previous = currentState;
  currentState = state;
  struct Release {
    ParserState* s;
    ParserState* previous;
    ~Release() {
      s->busy = false;
      s->members.clear();
      currentState = previous;
    }
  } release{state, previous};

  // The top-level value is read as the one element of an array: the cursor cannot hold a scalar at the root,
  // and a root value cannot be asked whether it is null (an optional record at the top) without tripping the
  // parser's root-depth assertion.
  std::string& buffer = state->buffer;
  const std::size_t length = json.size() + 2;
  buffer.resize(length + simdjson::SIMDJSON_PADDING);
  buffer[0] = '[';
  if (!json.empty()) {
    std::memcpy(buffer.data() + 1, json.data(), json.size());
  }
  buffer[json.size() + 1] = ']';
  std::memset(buffer.data() + length, ' ', simdjson::SIMDJSON_PADDING);

  const PathNode rootPath{};
  try {
    od::document doc;
    if (auto code = state->parser.iterate(buffer.data(), length, buffer.size()).get(doc)) {
      throwScanFailure(json, code);
    }
    if (auto error = json_detail::checkSyntax(buffer.data(), length, DocumentTokens::of(doc), state->openBrackets)) {
      throwSyntaxError(*error);
    }
    alignas(SingleValueDecodingContainer) unsigned char storage[sizeof(SingleValueDecodingContainer)];
    SingleValueDecodingContainer* root = JSONDecoderAccess::makeRoot(storage);
    struct Destroy {
      SingleValueDecodingContainer* p;
      ~Destroy() { p->~SingleValueDecodingContainer(); }
    } destroy{root};

    // The syntax check saw exactly one value inside the added brackets.
    od::array array;
    if (auto code = doc.get_array().get(array)) {
      throwInvalid(&rootPath, code);
    }
    od::array_iterator it;
    if (auto code = array.begin().get(it)) {
      throwInvalid(&rootPath, code);
    }
    od::value v;
    if (auto code = (*it).get(v)) {
      throwInvalid(&rootPath, code);
    }
    JSONDecoderAccess::setValue(*root, v);
    fn(ctx, *root);
  } catch (DecodingError& e) {
    return std::move(e);
  } catch (const std::bad_alloc&) {
    return DecodingError(DecodingError::Kind::invalidJSON, "", "out of memory");
  }
  return std::nullopt;
}

} // namespace foundation
