// The login fields' on-device checks.
#include "Vorara/Login/AuthDisplayMessages.h"
#include "Vorara/Login/AuthValidators.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

struct Case {
  ValidationType type;
  std::optional<std::string> text;
  bool valid;
};

TEST(AuthValidatorTest, AcceptsExactlyWhatTheFieldsAllow) {
  const Case cases[] = {
      {ValidationType::email, std::nullopt, false},
      {ValidationType::email, "", false},
      {ValidationType::email, "a.b_c%d+e-f@mail-1.example.in", true},
      {ValidationType::email, "USER@DUDUV.COM", true},
      {ValidationType::email, "user@duduv.c", false},
      {ValidationType::email, " user@duduv.com", false},
      {ValidationType::email, "user@duduv.com ", false},
      {ValidationType::email, "user@duduv.com\n", false},
      {ValidationType::email, "user@@duduv.com", false},
      {ValidationType::email, "user@a@duduv.com", false},
      {ValidationType::phone, std::nullopt, false},
      {ValidationType::phone, "", false},
      {ValidationType::phone, "9876543210", true},
      {ValidationType::phone, "6000000000", true},
      {ValidationType::phone, "5876543210", false},
      {ValidationType::phone, "0876543210", false},
      {ValidationType::phone, ",876543210", false},
      {ValidationType::phone, "+919876543210", false},
      {ValidationType::phone, "98765 43210", false},
      {ValidationType::phone, "98765432101", false},
      {ValidationType::phone, "987654321", false},
      {ValidationType::password, std::nullopt, false},
      {ValidationType::password, "", false},
      {ValidationType::password, "abcd", false},
      {ValidationType::password, "abcde", true},
      {ValidationType::password, "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", true},
      {ValidationType::password, "e\u0301e\u0301e\u0301e\u0301", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AuthValidator(c.type).validate(c.text), c.valid) << c.text.value_or("<absent>");
  }
  EXPECT_TRUE(EmailValidator().validate("me@duduv.in"));
  EXPECT_TRUE(PhoneValidator().validate("7000000001"));
  EXPECT_FALSE(PasswordValidator().validate("1234"));
}

TEST(AuthDisplayMessagesTest, CodesAreTextsWithTheirExactSpelling) {
  EXPECT_EQ(AuthServiceDisplayMessages::Login::statusCode, "01");
  EXPECT_EQ(AuthServiceDisplayMessages::Login::errorStatusCode, "ERROR");
  EXPECT_EQ(AuthServiceDisplayMessages::OTP::responseCode, "708");
  EXPECT_EQ(AuthServiceDisplayMessages::Logout::failure, AuthServiceDisplayMessages::Login::genericErrorDisplayMessage);
  // Kept as written: the text says "more than 5" while 5 characters pass.
  EXPECT_EQ(AuthCoreDisplayMessages::Login::passwordError, "Password should be more than 5 characters");
}

} // namespace
} // namespace vorara
