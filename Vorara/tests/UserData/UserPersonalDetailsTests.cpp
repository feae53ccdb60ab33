#include "Vorara/UserData/UserPersonalDetails.h"

#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using Text = std::optional<std::string>;

UserPersonalDetails named(Text first, Text last, Text display) {
  UserPersonalDetails details;
  details.firstName = std::move(first);
  details.lastName = std::move(last);
  details.displayName = std::move(display);
  return details;
}

TEST(UserPersonalDetails, TheNameByWhichTheUserIsAddressed) {
  struct Case {
    Text first;
    Text last;
    Text display;
    std::string name;
    std::string firstName;
    std::string lastName;
  };
  const std::vector<Case> cases{
      {"gamma", "delta", "ALPHA BETA", "Alpha Beta", "Gamma", "Delta"},
      {std::nullopt, std::nullopt, " alpha beta ", " Alpha Beta ", " Alpha Beta ", ""},
      {"alpha", "beta", "   ", "Alpha Beta", "Alpha", "Beta"},
      {"alpha", std::nullopt, std::nullopt, "Alpha ", "Alpha", ""},
      {"alpha", "", std::nullopt, "Alpha ", "Alpha", ""},
      {std::nullopt, "beta", std::nullopt, "Beta", "Beta", "Beta"},
      {std::nullopt, std::nullopt, std::nullopt, "Hello Investor!", "Hello Investor!", ""},
      {"", "", "", "Hello Investor!", "Hello Investor!", ""},
      {"ALPHA", "BETA", std::nullopt, "Alpha Beta", "Alpha", "Beta"},
      {"mary-ann", "o'neil", std::nullopt, "Mary-ann O'neil", "Mary-ann", "O'neil"},
      {"élodie", "ÉTIENNE", std::nullopt, "Élodie Étienne", "Élodie", "Étienne"},
      {"  ", "beta", std::nullopt, "   Beta", "  ", "Beta"},
      {std::nullopt, std::nullopt, "alpha\tbeta\ngamma", "Alpha\tBeta\nGamma", "Alpha\tBeta\nGamma", ""},
  };
  for (const Case& c : cases) {
    const auto details = named(c.first, c.last, c.display);
    const std::string label = c.first.value_or("-") + "|" + c.last.value_or("-") + "|" + c.display.value_or("-");
    EXPECT_EQ(details.getName(), c.name) << label;
    EXPECT_EQ(details.getFirstName(), c.firstName) << label;
    EXPECT_EQ(details.getLastName(), c.lastName) << label;
  }
}

TEST(UserPersonalDetails, TheInitialiserFillsInAnEmptyLastNameWhileDecodingKeepsItAbsent) {
  const UserPersonalDetails made("a@b.c", 5, "999", "alpha", std::nullopt, std::nullopt, "+91", "pic");
  EXPECT_EQ(made.lastName, "");
  EXPECT_EQ(made.displayName, std::nullopt);
  const auto decoded = foundation::JSONDecoder::decode<UserPersonalDetails>(
      R"({"email":"a@b.c","userId":5,"mobileNumber":"999","firstName":"alpha","countryCode":"+91",)"
      R"("displayPicLocation":"pic"})");
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->lastName, std::nullopt);
  EXPECT_NE(*decoded, made);
  EXPECT_EQ(decoded->getName(), made.getName());

  // The initialiser takes the last name before the display name.
  const UserPersonalDetails ordered(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "last", "display",
                                    std::nullopt, std::nullopt);
  EXPECT_EQ(ordered.lastName, "last");
  EXPECT_EQ(ordered.displayName, "display");
}

TEST(UserPersonalDetails, DecodingIsAllOrNothing) {
  struct Case {
    const char* json;
    bool decodes;
  };
  const std::vector<Case> cases{
      {R"({})", true},
      {R"({"userId":null,"email":null,"other":{"x":1}})", true},
      {R"({"userId":9223372036854775807})", true},
      {R"({"userId":"5"})", false},
      {R"({"userId":1.5})", false},
      {R"({"firstName":7})", false},
      {R"({"mobileNumber":9876543210})", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foundation::JSONDecoder::decode<UserPersonalDetails>(c.json).has_value(), c.decodes) << c.json;
  }
  EXPECT_EQ(*foundation::JSONDecoder::decode<UserPersonalDetails>("{}"), UserPersonalDetails{});
}

} // namespace
} // namespace vorara
