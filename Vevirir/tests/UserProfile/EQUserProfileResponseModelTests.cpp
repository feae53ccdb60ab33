#include "Vevirir/UserProfile/EQUserProfileResponseModel.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

TEST(EQUserProfileResponseModel, GreetingName) {
  struct Case {
    std::optional<std::string> display, first, last;
    const char* expected;
  };
  const Case cases[] = {
      {"  aBc  ", "tRADER", "ONE", "  aBc  "},
      {"", "tRADER", "ONE", "Trader One"},
      {" \t\n", "tRADER", "ONE", "Trader One"},
      {std::nullopt, "tRADER", std::nullopt, "Trader "},
      {std::nullopt, std::nullopt, "ONE", "One"},
      {std::nullopt, "", "oNE twO", "One Two"},
      {std::nullopt, "  ", std::nullopt, "   "},
      {std::nullopt, "élodie", "ÉTIENNE", "Élodie Étienne"},
      {std::nullopt, std::nullopt, std::nullopt, "Hello Investor!"},
      {"", "", "", "Hello Investor!"},
  };
  for (const auto& c : cases) {
    const EQUserProfileResponseModel profile(std::nullopt, c.display, c.first, c.last);
    EXPECT_EQ(profile.getName(), c.expected)
        << c.display.value_or("<none>") << "|" << c.first.value_or("<none>") << "|" << c.last.value_or("<none>");
  }
}

TEST(EQUserProfileResponseModel, EveryFieldIsOptionalButTyped) {
  const auto empty = JSONDecoder::decode<EQUserProfileResponseModel>("{}");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->displayPicLocation || empty->displayName || empty->firstName || empty->lastName);
  EXPECT_FALSE(JSONDecoder::decode<EQUserProfileResponseModel>(R"({"firstName":7})"));
}

TEST(EQProfileResponseModel, DataOrErrorWhateverSuccessSays) {
  const auto data =
      JSONDecoder::decode<EQProfileResponseModel>(R"({"data":{"boid":"1208160000004242"},"success":true})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->data->boid, "1208160000004242");
  EXPECT_FALSE(data->data->ucc || data->data->dpid || data->data->clientId || data->error);
  EXPECT_FALSE(data->errorDescription());
  EXPECT_EQ(data->success, true);

  const auto error = JSONDecoder::decode<EQProfileResponseModel>(
      R"({"error":{"message":"Account not found","code":"AOF404"},"success":false})");
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->data);
  EXPECT_EQ(error->errorDescription(), "Account not found");
  EXPECT_EQ(error->localizedDescription(), "Account not found");

  const auto empty = JSONDecoder::decode<EQProfileResponseModel>("{}");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->data || empty->error || empty->success);

  for (const char* json :
       {R"({"error":{"code":404}})", R"({"success":"true"})", R"({"data":{"ucc":1}})", R"({"data":"none"})"}) {
    EXPECT_FALSE(JSONDecoder::decode<EQProfileResponseModel>(json)) << json;
  }
}
