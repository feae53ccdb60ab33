#include "Vorara/UserData/UserPersonalDetails.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/StringUtils.h"

#include <algorithm>

namespace vorara {

namespace {

bool isWordSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes in the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte, so it is passed over).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  if (lead >= 0xE0) {
    return lead <= 0xEF ? 3 : 1;
  }
  if (lead >= 0xC2) {
    return 2;
  }
  return 1;
}

// Every word's first character in upper case, the rest in lower case; separators kept as they are.
std::string capitalized(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (isWordSeparator(text[i])) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !isWordSeparator(text[end])) {
      ++end;
    }
    const std::string_view word = text.substr(i, end - i);
    const std::size_t first = std::min(sequenceLength(static_cast<unsigned char>(word[0])), word.size());
    out += foundation::string_format::uppercased(word.substr(0, first));
    out += foundation::string_format::lowercased(word.substr(first));
    i = end;
  }
  return out;
}

} // namespace

UserPersonalDetails::UserPersonalDetails(std::optional<std::string> email, std::optional<std::int64_t> userId,
                                         std::optional<std::string> mobileNumber, std::optional<std::string> firstName,
                                         std::optional<std::string> lastName, std::optional<std::string> displayName,
                                         std::optional<std::string> countryCode,
                                         std::optional<std::string> displayPicLocation)
    : email(std::move(email)), userId(userId), mobileNumber(std::move(mobileNumber)), firstName(std::move(firstName)),
      displayName(std::move(displayName)), lastName(std::move(lastName).value_or("")),
      countryCode(std::move(countryCode)), displayPicLocation(std::move(displayPicLocation)) {}

UserPersonalDetails UserPersonalDetails::decode(foundation::KeyedDecodingContainer& c) {
  UserPersonalDetails details;
  details.email = c.decodeIfPresent<std::string>("email");
  details.userId = c.decodeIfPresent<std::int64_t>("userId");
  details.mobileNumber = c.decodeIfPresent<std::string>("mobileNumber");
  details.firstName = c.decodeIfPresent<std::string>("firstName");
  details.displayName = c.decodeIfPresent<std::string>("displayName");
  details.lastName = c.decodeIfPresent<std::string>("lastName");
  details.countryCode = c.decodeIfPresent<std::string>("countryCode");
  details.displayPicLocation = c.decodeIfPresent<std::string>("displayPicLocation");
  return details;
}

std::string UserPersonalDetails::getName() const {
  const std::string display = displayName.value_or("");
  if (!foundation::string_format::trimmingWhitespaceAndNewlines(display).empty()) {
    return capitalized(display);
  }
  std::string name = firstName.value_or("");
  if (name.empty()) {
    name = lastName.value_or("");
  } else {
    name += " " + lastName.value_or("");
  }
  return name.empty() ? "Hello Investor!" : capitalized(name);
}

std::string UserPersonalDetails::getFirstName() const {
  const std::string first = firstName.value_or("");
  return first.empty() ? getName() : capitalized(first);
}

std::string UserPersonalDetails::getLastName() const {
  const std::string last = lastName.value_or("");
  return last.empty() ? std::string() : capitalized(last);
}

} // namespace vorara
