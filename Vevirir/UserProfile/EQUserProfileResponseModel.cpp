#include "Vevirir/UserProfile/EQUserProfileResponseModel.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/StringUtils.h"

namespace vevirir {

namespace {

bool isWordBreak(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The bytes of the code point that starts at `at`.
std::size_t codePointLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    ++end;
  }
  return end - at;
}

// Every run between spaces, tabs and line breaks: its first character upper case, the rest lower case (full
// Unicode case mapping, no locale); the breaks pass through.
std::string capitalizedWords(std::string_view text) {
  using foundation::string_format::lowercased;
  using foundation::string_format::uppercased;
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (isWordBreak(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !isWordBreak(text[end])) {
      ++end;
    }
    const std::size_t first = codePointLength(text, i);
    out += uppercased(text.substr(i, first));
    out += lowercased(text.substr(i + first, end - i - first));
    i = end;
  }
  return out;
}

} // namespace

EQUserProfileResponseModel EQUserProfileResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  EQUserProfileResponseModel m;
  m.displayPicLocation = c.decodeIfPresent<std::string>("displayPicLocation");
  m.displayName = c.decodeIfPresent<std::string>("displayName");
  m.firstName = c.decodeIfPresent<std::string>("firstName");
  m.lastName = c.decodeIfPresent<std::string>("lastName");
  return m;
}

std::string EQUserProfileResponseModel::getName() const {
  const std::string display = displayName.value_or("");
  if (!foundation::string_format::trimmingWhitespaceAndNewlines(display).empty()) {
    return display;
  }
  const std::string first = firstName.value_or("");
  const std::string candidate = first.empty() ? lastName.value_or("") : first + " " + lastName.value_or("");
  if (candidate.empty()) {
    return "Hello Investor!";
  }
  return capitalizedWords(candidate);
}

EQProfileData EQProfileData::decode(foundation::KeyedDecodingContainer& c) {
  EQProfileData d;
  d.ucc = c.decodeIfPresent<std::string>("ucc");
  d.boid = c.decodeIfPresent<std::string>("boid");
  d.dpid = c.decodeIfPresent<std::string>("dpid");
  d.clientId = c.decodeIfPresent<std::string>("clientId");
  return d;
}

EQProfileError EQProfileError::decode(foundation::KeyedDecodingContainer& c) {
  EQProfileError e;
  e.message = c.decodeIfPresent<std::string>("message");
  e.code = c.decodeIfPresent<std::string>("code");
  return e;
}

EQProfileResponseModel EQProfileResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  EQProfileResponseModel m;
  m.data = c.decodeIfPresent<EQProfileData>("data");
  m.error = c.decodeIfPresent<EQProfileError>("error");
  m.success = c.decodeIfPresent<bool>("success");
  return m;
}

std::optional<std::string> EQProfileResponseModel::errorDescription() const {
  return error ? error->message : std::nullopt;
}

} // namespace vevirir
