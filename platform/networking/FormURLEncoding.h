// application/x-www-form-urlencoded text from dictionaries.
#pragma once

#include "platform/foundation/JSONValue.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace networking {

struct FormURLEncodingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace dictionary_encoding {

/// One name or value: letters, digits and "*-._" stay, a space becomes "+", every other byte "%HH".
std::string formURLEncode(std::string_view text);

/// "k1=v1&k2=v2" in key order. Throws FormURLEncodingError when a key or value is not UTF-8 text.
std::string formUrlEncodedString(const std::map<std::string, std::string>& dictionary);

/// The same for a dictionary of any values: texts as they are, numbers and Booleans ("true"/"false") as their
/// JSON text, null as an empty value, arrays and objects as their JSON text.
std::string toQueryParameterString(const foundation::JSONValue::Object& dictionary);

} // namespace dictionary_encoding
} // namespace networking
