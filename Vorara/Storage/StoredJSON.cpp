#include "Vorara/Storage/StoredJSON.h"

namespace vorara::detail {

bool isJSONNull(std::string_view json) {
  constexpr std::string_view whitespace = " \t\n\r";
  const auto first = json.find_first_not_of(whitespace);
  if (first == std::string_view::npos) {
    return false;
  }
  const auto last = json.find_last_not_of(whitespace);
  return json.substr(first, last - first + 1) == "null";
}

} // namespace vorara::detail
