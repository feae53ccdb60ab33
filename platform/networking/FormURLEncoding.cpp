#include "platform/networking/FormURLEncoding.h"

#include "platform/foundation/Data.h"

namespace networking::dictionary_encoding {

std::string formURLEncode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
        c == '.' || c == '_') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0x0F]);
    }
  }
  return out;
}

namespace {
void appendPair(std::string& out, std::string_view key, std::string_view value) {
  if (!out.empty()) {
    out.push_back('&');
  }
  out += formURLEncode(key);
  out.push_back('=');
  out += formURLEncode(value);
}
} // namespace

std::string formUrlEncodedString(const std::map<std::string, std::string>& dictionary) {
  std::string out;
  for (const auto& [key, value] : dictionary) {
    if (!foundation::isValidUTF8(key) || !foundation::isValidUTF8(value)) {
      throw FormURLEncodingError("form field \"" + formURLEncode(key) + "\" is not UTF-8 text");
    }
    appendPair(out, key, value);
  }
  return out;
}

std::string toQueryParameterString(const foundation::JSONValue::Object& dictionary) {
  std::string out;
  for (const auto& [key, value] : dictionary) {
    std::string text;
    switch (value.kind()) {
    case foundation::JSONValue::Kind::null:
      break;
    case foundation::JSONValue::Kind::string:
      text = *value.stringValue();
      break;
    default:
      text = value.serialized().value_or("");
      break;
    }
    appendPair(out, key, text);
  }
  return out;
}

} // namespace networking::dictionary_encoding
