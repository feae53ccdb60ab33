// The login API's routes as the client sends them: method, host, path, query, headers and body.
#include "Vorara/Login/AuthApiRouter.h"
#include "Vorara/Login/AuthUrls.h"
#include "Vorara/tests/Login/LoginTestSupport.h"
#include "Vorara/tests/Request/RequestTestSupport.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/Logger.h"
#include "platform/networking/URLRequest.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using test::bodyOf;
using test::hostOf;
using test::pathOf;
using test::queryOf;

class LoginRoutesTest : public test::ViewModelTest {
protected:
  networking::URLRequest sent(const AuthRoutes& route) {
    client->send(router.request(route), {});
    return client->capturedRequests().back();
  }

  AuthApiRouter router{AuthQueryParams(), AuthMeta(), test::testConfig()};
  std::map<std::string, std::string> deviceQuery() const {
    const auto params = router.authQueryParams().asQueryParams();
    return {params.begin(), params.end()};
  }
};

TEST_F(LoginRoutesTest, DeviceParametersAreTheSixFixedKeys) {
  const auto params = AuthQueryParams().asQueryParams();
  std::vector<std::string> keys;
  for (const auto& [key, value] : params) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"client", "deviceIdentifier", "deviceManufacturer", "deviceName",
                                            "osVersion", "version"}));
  EXPECT_EQ(params.at("client"), "iosapp");
  EXPECT_EQ(params.at("deviceManufacturer"), "Apple");
  EXPECT_EQ(params.at("deviceIdentifier"), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
  EXPECT_EQ(params.at("osVersion"), "iOS 16.0");
  const auto meta = AuthMeta().asQueryParams();
  EXPECT_EQ(meta.size(), 4u);
  EXPECT_EQ(meta.at("do_not_redirect"), foundation::JSONValue(true)) << "a Boolean, not a text";
}

TEST_F(LoginRoutesTest, AuthoriseSendsTheMetadataAndCredentialsAsAFormAndThePasswordNeverInTheQuery) {
  const auto request = sent(AuthRoutes::authorize(Credentials{"user@duduv.in", "p&ss word"}));
  EXPECT_EQ(request.httpMethod, "POST");
  EXPECT_EQ(hostOf(request), "accounts.duduv.test");
  EXPECT_EQ(pathOf(request), "/oauth2/authorize");
  EXPECT_EQ(queryOf(request), deviceQuery());
  EXPECT_EQ(request.value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(bodyOf(request), "client_id=duduv-money&do_not_redirect=true&password=p%26ss+word&response_type=code&"
                             "scope=duduv&username=user%40duduv.in");
  EXPECT_EQ(request.url.find("ss"), std::string::npos) << "no part of the password in the address";
  EXPECT_FALSE(request.value("Authorization")) << "no session yet";
}

TEST_F(LoginRoutesTest, AppendBodyLetsTheBodyWinOverTheMetadata) {
  struct Scoped {
    std::string scope;
    void encode(foundation::KeyedEncodingContainer& c) const { c.encode("scope", scope); }
  };
  const LoginRoute route(BaseAuthParams{AuthQueryParams(), AuthMeta()}, Credentials{});
  const auto body = route.appendBody(Scoped{"trading"});
  ASSERT_NE(body.text(), nullptr);
  EXPECT_EQ(*body.text(), "client_id=duduv-money&do_not_redirect=true&response_type=code&scope=trading");
}

TEST_F(LoginRoutesTest, TokenExchangeSendsFourFormPairsWithTheConfiguredSecret) {
  const auto request = sent(AuthRoutes::token("auth-code-1"));
  EXPECT_EQ(request.httpMethod, "POST");
  EXPECT_EQ(hostOf(request), "accounts.duduv.test");
  EXPECT_EQ(pathOf(request), "/oauth2/token");
  EXPECT_EQ(queryOf(request), deviceQuery());
  EXPECT_EQ(bodyOf(request),
            "client_id=duduv-money&client_secret=prod-secret-value&code=auth-code-1&grant_type=authorization_code");
  EXPECT_EQ(request.value("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(LoginRoutesTest, OTPRoutesSendTheirRecordsAsJSONWithoutMetadata) {
  struct Case {
    AuthRoutes route;
    std::string path;
    std::string body;
  };
  const Case cases[] = {
      {AuthRoutes::validateOTP("123456", "st-1"), "/login/validate/otp", R"({"otp":"123456","state":"st-1"})"},
      {AuthRoutes::validateOTP("", "st-1"), "/login/validate/otp", R"({"otp":"","state":"st-1"})"},
      {AuthRoutes::resendOTP("st-1", ResendOTPType::normal), "/login/resend/otp",
       R"({"state":"st-1","otpDeliveryMethod":""})"},
      {AuthRoutes::resendOTP("st-1", ResendOTPType::call), "/login/resend/otp",
       R"({"state":"st-1","otpDeliveryMethod":"OBD"})"},
  };
  for (const auto& c : cases) {
    const auto request = sent(c.route);
    EXPECT_EQ(request.httpMethod, "POST") << c.body;
    EXPECT_EQ(hostOf(request), "accounts.duduv.test") << c.body;
    EXPECT_EQ(pathOf(request), c.path) << c.body;
    EXPECT_EQ(queryOf(request), deviceQuery()) << c.body;
    EXPECT_EQ(request.value("Content-Type"), "application/json") << c.body;
    EXPECT_EQ(bodyOf(request), c.body);
  }
}

TEST_F(LoginRoutesTest, ResendTypeReadsOnlyItsTwoRawValues) {
  EXPECT_EQ(resendOTPTypeFromRawValue("OBD"), ResendOTPType::call);
  EXPECT_EQ(resendOTPTypeFromRawValue(""), ResendOTPType::normal);
  EXPECT_EQ(resendOTPTypeFromRawValue("obd"), std::nullopt);
  EXPECT_EQ(resendOTPTypeFromRawValue("SMS"), std::nullopt);
}

TEST_F(LoginRoutesTest, LogoutPutsTheTokenInOneEscapedSegmentWithNoQueryOrBody) {
  struct Case {
    std::string token;
    std::string path;
  };
  const Case cases[] = {
      {"abc123XYZ", "/oauth2/accessToken/abc123XYZ/"},
      {"a/b", "/oauth2/accessToken/a%2Fb/"},
      {"..", "/oauth2/accessToken/%2E%2E/"},
      {"x y?z", "/oauth2/accessToken/x%20y%3Fz/"},
  };
  for (const auto& c : cases) {
    const auto request = sent(AuthRoutes::logout(c.token));
    EXPECT_EQ(request.httpMethod, "DELETE") << c.token;
    EXPECT_EQ(hostOf(request), "accounts.duduv.test") << c.token;
    EXPECT_EQ(pathOf(request), c.path) << c.token;
    EXPECT_TRUE(queryOf(request).empty()) << c.token;
    EXPECT_EQ(request.httpBody.size(), 0u) << c.token;
  }
}

TEST_F(LoginRoutesTest, TheHostIsTheSameInEveryEnvironment) {
  for (auto environment : networking::allAPIClientEnvironments) {
    auto config = test::testConfig();
    config.apiClientEnvironment = environment;
    networking::APIClient::resetForTesting();
    networking::APIClient(std::make_shared<networking::URLSession>()).setup(config, nullptr);
    for (const auto& route : {AuthRoutes::authorize({}), AuthRoutes::token("c"), AuthRoutes::validateOTP("1", "s"),
                              AuthRoutes::resendOTP("s", ResendOTPType::normal), AuthRoutes::logout("t")}) {
      EXPECT_EQ(router.request(route).customHost(), "accounts.duduv.test");
    }
  }
}

TEST_F(LoginRoutesTest, TheLogoutTokenNeverReachesTheLog) {
  const std::string token = "logout-secret-7Q";
  const std::string output = test::loggedWhileSending(router.request(AuthRoutes::logout(token)));
  EXPECT_NE(output.find("DELETE http://accounts.duduv.test/oauth2/accessToken/<token>/"), std::string::npos) << output;
  EXPECT_EQ(output.find(token), std::string::npos) << output;
}

TEST_F(LoginRoutesTest, ATokenRequestWithoutAConfigurationStops) {
  EXPECT_DEATH(AuthApiRouter().request(AuthRoutes::token("c")), "TokenRoute needs a config");
  EXPECT_EQ(AuthApiRouter().request(AuthRoutes::logout("t")).endpoint(), "/oauth2/accessToken/t/");
}

} // namespace
} // namespace vorara
