// On-device checks of the login fields: e-mail, Indian mobile number, password length.
#pragma once

#include <optional>
#include <string>

namespace vorara {

class Validator {
public:
  virtual ~Validator() = default;
  /// True when the text is acceptable; an absent text never is.
  virtual bool validate(const std::optional<std::string>& text) const = 0;
};

enum class ValidationType { email, phone, password };

/// The whole text matches "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}".
class EmailValidator final : public Validator {
public:
  bool validate(const std::optional<std::string>& text) const override;
};

/// Ten digits, the first 6 to 9.
class PhoneValidator final : public Validator {
public:
  bool validate(const std::optional<std::string>& text) const override;
};

/// At least 5 user-perceived characters.
class PasswordValidator final : public Validator {
public:
  bool validate(const std::optional<std::string>& text) const override;
};

/// The validator that `type` names.
class AuthValidator final : public Validator {
public:
  explicit AuthValidator(ValidationType type) : type_(type) {}
  ValidationType type() const { return type_; }
  bool validate(const std::optional<std::string>& text) const override;

private:
  ValidationType type_;
};

} // namespace vorara
