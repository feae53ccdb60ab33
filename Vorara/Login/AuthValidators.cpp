#include "Vorara/Login/AuthValidators.h"

#include "platform/foundation/RegularExpression.h"
#include "platform/foundation/StringUtils.h"

#include <string_view>

namespace vorara {

namespace {

// Whole-text match, as a "SELF MATCHES" predicate does.
bool matchesWhole(std::string_view pattern, const std::optional<std::string>& text) {
  if (!text) {
    return false;
  }
  auto regex = foundation::RegularExpression::make("\\A(?:" + std::string(pattern) + ")\\z");
  return regex && regex->firstMatch(*text).has_value();
}

} // namespace

bool EmailValidator::validate(const std::optional<std::string>& text) const {
  return matchesWhole("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}", text);
}

bool PhoneValidator::validate(const std::optional<std::string>& text) const {
  // The first digit is a range: a comma is no digit.
  return matchesWhole("^([6-9]{1}+[0-9]{9})$", text);
}

bool PasswordValidator::validate(const std::optional<std::string>& text) const {
  return text && foundation::string_format::graphemeCount(*text) >= 5;
}

bool AuthValidator::validate(const std::optional<std::string>& text) const {
  switch (type_) {
  case ValidationType::email:
    return EmailValidator().validate(text);
  case ValidationType::phone:
    return PhoneValidator().validate(text);
  case ValidationType::password:
    return PasswordValidator().validate(text);
  }
  return false;
}

} // namespace vorara
