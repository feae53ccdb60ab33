#include "Dazizo/Cards/Common/NumberDescription.h"

#include <charconv>

namespace dazizo::number_description {

std::string plain(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".eEn") == std::string::npos) {
    text += ".0";
  }
  return text;
}

} // namespace dazizo::number_description
