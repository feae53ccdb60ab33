#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/internal/JSONNumber.h"

#include "platform/foundation/Data.h"
#include "platform/foundation/JSONValue.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>

namespace foundation {

struct JSONEncoderAccess {
  static SingleValueEncodingContainer make(std::string* out) { return SingleValueEncodingContainer(out, {}); }
};

EncodingError::EncodingError(std::string path, std::string description)
    : codingPath(std::move(path)), debugDescription(std::move(description)) {
  message = codingPath.empty() ? debugDescription : codingPath + ": " + debugDescription;
}

std::string json_detail::formatEncodePath(const EncodePath* node) {
  std::vector<const EncodePath*> steps;
  for (; node; node = node->parent) {
    if (node->index >= 0 || !node->key.empty() || node->parent) {
      steps.push_back(node);
    }
  }
  std::string out;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if ((*it)->index >= 0) {
      out += '[' + std::to_string((*it)->index) + ']';
    } else {
      if (!out.empty()) {
        out += '.';
      }
      out += (*it)->key;
    }
  }
  return out;
}

namespace {

void appendEscaped(std::string& out, std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') {
      continue;
    }
    out.append(s.data() + runStart, i - runStart);
    runStart = i + 1;
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    default:
      out += "\\u00";
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  out.append(s.data() + runStart, s.size() - runStart);
  out.push_back('"');
}

} // namespace

void SingleValueEncodingContainer::encodeNil() {
  out_->append("null");
}
void SingleValueEncodingContainer::encodeBool(bool value) {
  out_->append(value ? "true" : "false");
}

void SingleValueEncodingContainer::encodeInt64(std::int64_t value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out_->append(buf, r.ptr);
}

void SingleValueEncodingContainer::encodeUInt64(std::uint64_t value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out_->append(buf, r.ptr);
}

void SingleValueEncodingContainer::encodeDouble(double value) {
  if (!std::isfinite(value)) {
    throw invalidValueError("a number that is not finite has no JSON form");
  }
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out_->append(buf, r.ptr);
}

void SingleValueEncodingContainer::encodeString(std::string_view value) {
  if (!simdjson::validate_utf8(value.data(), value.size())) {
    throw invalidValueError("text is not valid UTF-8");
  }
  appendEscaped(*out_, value);
}

void SingleValueEncodingContainer::encodeNumberText(std::string_view text) {
  if (!json_detail::isJSONNumberText(text)) {
    throw invalidValueError("\"" + std::string(text.substr(0, 40)) + "\" is not a JSON number");
  }
  out_->append(text);
}

KeyedEncodingContainer SingleValueEncodingContainer::keyedContainer() {
  return KeyedEncodingContainer(out_, &path_);
}
UnkeyedEncodingContainer SingleValueEncodingContainer::unkeyedContainer() {
  return UnkeyedEncodingContainer(out_, &path_);
}

EncodingError SingleValueEncodingContainer::invalidValueError(std::string description) const {
  return EncodingError(codingPath(), std::move(description));
}

SingleValueEncodingContainer KeyedEncodingContainer::valueFor(std::string_view key) {
  if (!first_) {
    out_->push_back(',');
  }
  first_ = false;
  if (!simdjson::validate_utf8(key.data(), key.size())) {
    json_detail::EncodePath node{path_, key, -1};
    throw EncodingError(json_detail::formatEncodePath(&node), "key is not valid UTF-8");
  }
  appendEscaped(*out_, key);
  out_->push_back(':');
  return SingleValueEncodingContainer(out_, {path_, key, -1});
}

SingleValueEncodingContainer UnkeyedEncodingContainer::next() {
  if (count_ > 0) {
    out_->push_back(',');
  }
  return SingleValueEncodingContainer(out_, {path_, {}, count_++});
}

void JSONCoding<Data>::encode(SingleValueEncodingContainer& c, const Data& value) {
  c.encodeString(value.base64EncodedString());
}

void JSONCoding<JSONValue>::encode(SingleValueEncodingContainer& c, const JSONValue& value) {
  switch (value.kind()) {
  case JSONValue::Kind::null:
    c.encodeNil();
    break;
  case JSONValue::Kind::boolean:
    c.encodeBool(*value.boolValue());
    break;
  case JSONValue::Kind::integer:
    c.encodeInt64(*value.integerValue());
    break;
  case JSONValue::Kind::number:
    c.encodeDouble(*value.doubleValue());
    break;
  case JSONValue::Kind::string:
    c.encodeString(*value.stringValue());
    break;
  case JSONValue::Kind::array: {
    UnkeyedEncodingContainer a = c.unkeyedContainer();
    for (const auto& element : *value.arrayValue()) {
      a.encode(element);
    }
    break;
  }
  case JSONValue::Kind::object: {
    KeyedEncodingContainer o = c.keyedContainer();
    for (const auto& [k, v] : *value.objectValue()) {
      o.encode(k, v);
    }
    break;
  }
  }
}

std::expected<std::string, EncodingError>
json_detail::encodeDocument(const void* value, void (*fn)(const void*, SingleValueEncodingContainer&)) {
  std::string out;
  try {
    SingleValueEncodingContainer root = JSONEncoderAccess::make(&out);
    fn(value, root);
  } catch (EncodingError& e) {
    return std::unexpected(std::move(e));
  }
  return out;
}

} // namespace foundation
