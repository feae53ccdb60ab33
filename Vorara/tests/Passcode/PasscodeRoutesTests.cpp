// The passcode service's routes as the client sends them, their replies, and the OTP kept out of the log.
#include "Vorara/Passcode/PasscodeDisplayMessages.h"
#include "Vorara/Passcode/PasscodeRoutes.h"
#include "Vorara/tests/Login/LoginTestSupport.h"
#include "platform/networking/APIClientResponseModel.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using test::bodyOf;
using test::hostOf;
using test::pathOf;

class PasscodeRoutesTest : public test::ViewModelTest {
protected:
  networking::URLRequest sent(const networking::APIRequestable& route) {
    client->send(route, {});
    return client->capturedRequests().back();
  }
};

TEST_F(PasscodeRoutesTest, EachRouteHasItsMethodPathAndBody) {
  struct Case {
    std::shared_ptr<networking::APIRequestable> route;
    std::string method;
    std::string path;
    std::string body;
  };
  const Case cases[] = {
      {std::make_shared<CheckIfPasscodeExistsRoute>("1001"), "GET", "/passcode/v2/user/1001/passcode", ""},
      {std::make_shared<CreatePasscodeRoute>("1001", CreatePasscodeBody("1234", "1234", "app-secret")), "POST",
       "/passcode/v2/user/1001/passcode", R"({"passcode":"1234","confirmPasscode":"1234"})"},
      {std::make_shared<VerifyPasscodeRoute>("1001", VerifyPasscodeBody("0042", "app-secret")), "POST",
       "/passcode/v2/user/1001/passcode/validate", R"({"passcode":"0042"})"},
      {std::make_shared<ForgotPasscodeRoute>("1001", ForgotPasscodeBody("", "", "app-secret")), "POST",
       "/passcode/v2/user/1001/passcode/reset", R"({"passcode":"","confirmPasscode":""})"},
      {std::make_shared<SendPasscodeOTPRoute>("1001"), "GET", "/passcode/v2/user/1001/sendOTP", ""},
      {std::make_shared<VerifyPasscodeOTPRoute>("1001", "482913"), "GET", "/passcode/v2/user/1001/otp/482913/validate",
       ""},
      {std::make_shared<VerifyPasscodeOTPRoute>("1001", "../x"), "GET",
       "/passcode/v2/user/1001/otp/%2E%2E%2Fx/validate", ""},
      {std::make_shared<VerifyPasscodeOTPRoute>("1001", "1 2/3"), "GET",
       "/passcode/v2/user/1001/otp/1%202%2F3/validate", ""},
      {std::make_shared<CheckIfPasscodeExistsRoute>(""), "GET", "/passcode/v2/user//passcode", ""},
  };
  for (const auto& c : cases) {
    const auto request = sent(*c.route);
    EXPECT_EQ(request.httpMethod, c.method) << c.path;
    EXPECT_EQ(hostOf(request), "platform.duduv.test") << c.path;
    EXPECT_EQ(pathOf(request), c.path);
    EXPECT_EQ(bodyOf(request), c.body) << c.path;
    EXPECT_EQ(bodyOf(request).find("app-secret"), std::string::npos) << "no request carries the secret";
    EXPECT_EQ(request.url.find('?'), std::string::npos) << c.path;
  }
}

TEST_F(PasscodeRoutesTest, TheHostFollowsTheEnvironment) {
  struct Case {
    std::optional<networking::APIClientEnvironment> environment;
    std::string host;
  };
  const Case cases[] = {
      {std::nullopt, ""},
      {networking::APIClientEnvironment::production, "platform.duduv.test"},
      {networking::APIClientEnvironment::staging, "platform-staging.duduv.test"},
      {networking::APIClientEnvironment::develop, "platform-staging.duduv.test"},
      {networking::APIClientEnvironment::preprod, "platform-staging.duduv.test"},
  };
  for (const auto& c : cases) {
    networking::APIClient::resetForTesting();
    if (c.environment) {
      auto config = test::testConfig();
      config.apiClientEnvironment = *c.environment;
      networking::APIClient(std::make_shared<networking::URLSession>()).setup(config, nullptr);
    }
    EXPECT_EQ(SendPasscodeOTPRoute("1").customHost(), c.host);
    EXPECT_EQ(VerifyPasscodeRoute("1", VerifyPasscodeBody("1", "s")).customHost(), c.host);
  }
}

TEST_F(PasscodeRoutesTest, RepliesNeedTheirOneKey) {
  using Exists = networking::APIClientResponseModel<CheckIfPasscodeExistsResponse>;
  using Sent = networking::APIClientResponseModel<SendPasscodeOTPRouteResponseModel>;
  const auto decode = [](auto type, std::string_view json) {
    return foundation::JSONDecoder::decode<typename decltype(type)::type>(foundation::Data::fromString(json));
  };
  const auto no = decode(std::type_identity<Exists>{}, R"({"meta":{"code":"200"},"data":{"exists":false}})");
  ASSERT_TRUE(no && no->data);
  EXPECT_FALSE(no->data->exists);
  EXPECT_FALSE(decode(std::type_identity<Exists>{}, R"({"data":{}})"));
  EXPECT_FALSE(decode(std::type_identity<Exists>{}, R"({"data":{"exists":"true"}})"));
  EXPECT_TRUE(decode(std::type_identity<Sent>{}, R"({"data":{"uuid":"any"}})"));
  EXPECT_FALSE(decode(std::type_identity<Sent>{}, R"({"data":{"id":"any"}})"));
}

TEST_F(PasscodeRoutesTest, TheOneTimePasswordNeverReachesTheLog) {
  const std::string output = test::loggedWhileSending(VerifyPasscodeOTPRoute("1001", "482913"));
  EXPECT_NE(output.find("/passcode/v2/user/1001/otp/<otp>/validate"), std::string::npos) << output;
  EXPECT_EQ(output.find("482913"), std::string::npos) << output;
}

TEST(PasscodeDisplayMessagesTest, DescriptionsAreOneLineAndCodesExact) {
  EXPECT_EQ(PasscodeCoreDisplayMessages::Create::hintDescription.size(), 82u);
  EXPECT_EQ(PasscodeCoreDisplayMessages::Create::hintDescription.find('\n'), std::string_view::npos);
  EXPECT_EQ(PasscodeCoreDisplayMessages::Verify::unknown, PasscodeServiceConstants::somethingWentWrongDisplayMessage);
  EXPECT_EQ(PasscodeServiceConstants::ForgotPasscode::match, "ZM_PC_EC_113");
}

} // namespace
} // namespace vorara
