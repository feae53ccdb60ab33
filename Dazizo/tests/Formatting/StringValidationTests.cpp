// Validators of typed input, the regular-expression test, blank text and word-prefix search.
#include "Dazizo/Formatting/StringValidation.h"

#include <gtest/gtest.h>

using namespace dazizo::string_ext;

namespace {

TEST(StringValidationTest, ValidatorsMatchTheWholeUntrimmedText) {
  using Check = bool (*)(std::string_view);
  struct Case {
    Check check;
    const char* text;
    bool valid;
  };
  for (const Case& c : {
           Case{isValidPanCardNumber, "abcde1234f", true},
           Case{isValidPanCardNumber, "ABCDE1234", false},
           Case{isValidPanCardNumber, " ABCDE1234F", false},
           Case{isValidPanCardNumber, "ABCDE1234F\n", false},
           Case{isValidIFSCCode, "abcd0123456", true},
           Case{isValidIFSCCode, "ABCD 123456", false},
           Case{isValidVPA, "a@b", true},
           Case{isValidVPA, "a@b@c", true},
           Case{isValidVPA, "@bank", false},
           Case{isValidVPA, "name@", false},
           Case{isValidEmail, "ab.c@de.fg", true},
           Case{isValidEmail, "ab.c@de.f", false},
           Case{isValidEmail, "ab.c@defg", false},
           Case{isValidEmail, "ab c@de.fg", false},
           Case{isValidMobileNumber, "9876543210", true},
           Case{isValidMobileNumber, "5876543210", false},
           Case{isValidMobileNumber, "09876543210", false},
           Case{isValidMobileNumber, "+919876543210", false},
           Case{isValidMobileNumber, "98765 43210", false},
           Case{isValidAccountNumber, "ab12345", true},
           Case{isValidAccountNumber, "ab12", false},
           Case{isValidAccountNumber, "abcdefghij1234567890abcdef", false},
       }) {
    EXPECT_EQ(c.check(c.text), c.valid) << c.text;
  }
  for (Check check :
       {isValidPanCardNumber, isValidIFSCCode, isValidVPA, isValidEmail, isValidMobileNumber, isValidAccountNumber}) {
    EXPECT_FALSE(check(""));
  }
}

TEST(StringValidationTest, RegexSearchesAnywhereAndRefusesBadPatterns) {
  EXPECT_TRUE(matchesRegex("Rs 10", "[0-9]"));
  EXPECT_FALSE(matchesRegex("Rupees", "[0-9]"));
  EXPECT_FALSE(matchesRegex("[", "["));
}

TEST(StringValidationTest, BlankText) {
  EXPECT_TRUE(containsBlankText(""));
  EXPECT_TRUE(containsBlankText("  \n\t"));
  EXPECT_TRUE(containsBlankText("\u00A0\u2028"));
  EXPECT_FALSE(containsBlankText(" a "));
}

TEST(StringValidationTest, WordPrefixMatchesStartOfWordsWithFollowingSpaces) {
  struct Case {
    const char* prefix;
    std::optional<foundation::TextRange> range;
  };
  for (const Case& c :
       {Case{"red", foundation::TextRange{4, 4}}, Case{"Big", foundation::TextRange{0, 4}}, Case{"ed", std::nullopt},
        Case{"apple", foundation::TextRange{8, 5}}, Case{"(", std::nullopt}}) {
    EXPECT_EQ(wordWisePrefixMatch("Big Red Apple", c.prefix), c.range) << c.prefix;
  }
}

} // namespace
