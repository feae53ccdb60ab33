#include "Vevirir/UserProfile/EQPanResponseModel.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

namespace {
EQPanResponseModel pan(const std::string& json) {
  auto decoded = JSONDecoder::decode<EQPanResponseModel>(json);
  EXPECT_TRUE(decoded) << json;
  return decoded.value_or(EQPanResponseModel{});
}
EQPanResponseModel withPan(const char* value) {
  EQPanResponseModel m;
  m.panNumber = value;
  return m;
}
EQPanResponseModel withMobile(const char* value) {
  EQPanResponseModel m;
  m.mobile = value;
  return m;
}
} // namespace

TEST(EQPanResponseModel, ReadsPanAndPersonalDetails) {
  const auto m = pan(R"({"panNumber":"ABCDE1234F","personal":{"mobile":"9876543210","dob":"01-04-1990",)"
                     R"("gender":"Female","email":"asha@example.test"}})");
  EXPECT_EQ(m.getDisplayPan(), "******234F");
  EXPECT_EQ(m.getDisplayMobile(), "987 654 3210");
  EXPECT_EQ(m.getDisplayDob(), "01-04-1990");
  EXPECT_EQ(m.getDisplayGender(), "Female");
  EXPECT_EQ(m.getDisplayEmail(), "asha@example.test");
}

TEST(EQPanResponseModel, AnythingMisshapenIsAbsentNeverAFailure) {
  for (const char* json : {R"({"panNumber":"ABCDE1234F"})", R"({"panNumber":"ABCDE1234F","personal":null})",
                           R"({"panNumber":"ABCDE1234F","personal":"none"})",
                           R"({"panNumber":"ABCDE1234F","personal":{"mobile":9876543210,"dob":null,"gender":[],)"
                           R"("email":{}}})"}) {
    const auto m = pan(json);
    EXPECT_EQ(m.panNumber, "ABCDE1234F") << json;
    EXPECT_EQ(m.getDisplayMobile(), "--- --- ----") << json;
    EXPECT_EQ(m.getDisplayDob(), "-- -- --") << json;
    EXPECT_EQ(m.getDisplayGender(), "-") << json;
    EXPECT_EQ(m.getDisplayEmail(), "_") << json;
  }
  for (const char* json : {R"("ABCDE1234F")", "[]", "null", "12", R"({"PanNumber":"ABCDE1234F","Personal":{}})",
                           R"({"panNumber":1234})"}) {
    const auto m = pan(json);
    EXPECT_FALSE(m.panNumber || m.mobile || m.dob || m.gender || m.email) << json;
    EXPECT_EQ(m.getDisplayPan(), "-") << json;
  }
}

TEST(EQPanResponseModel, PresentButEmptyShowsEmpty) {
  const auto m = pan(R"({"panNumber":"","personal":{"mobile":"","dob":"","gender":"","email":""}})");
  EXPECT_EQ(m.getDisplayPan(), "");
  EXPECT_EQ(m.getDisplayMobile(), "");
  EXPECT_EQ(m.getDisplayDob(), "");
  EXPECT_EQ(m.getDisplayGender(), "");
  EXPECT_EQ(m.getDisplayEmail(), "");
}

TEST(EQPanResponseModel, PanMasksItsFirstSixCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"ABCDE1234F", "******234F"}, {"ABCDEF", "******"},       {"ABC", "***"},
      {"ABCDEFG", "******G"},       {"ABCDE1é4F", "******é4F"}, {"e\u0301BCDEFG", "******G"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(withPan(value).getDisplayPan(), expected) << value;
  }
}

TEST(EQPanResponseModel, MobileIsGroupedThreeThreeAndTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"9876543210", "987 654 3210"},     {"98765", "987 65"},      {"987", "987"},        {"98", "98"},
      {"919876543210", "919 876 543210"}, {"987 654", "987  65 4"}, {"987654", "987 654"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(withMobile(value).getDisplayMobile(), expected) << value;
  }
}
