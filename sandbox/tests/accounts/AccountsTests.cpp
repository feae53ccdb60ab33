// The accounts host over loopback: sign-in, the OTP step, the token exchange, logout, and the one session
// registry behind every host and feed.
#include "sandbox/tests/SandboxTestSupport.h"

#include "sandbox/AccessLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sandbox;
using namespace sandbox::testing;
using namespace std::chrono_literals;

namespace {

class AccountsTest : public ::testing::Test {
protected:
  void SetUp() override { port = backend.start(); }

  const DemoUser& demo() const { return backend.fixtures().demoUser; }
  Reply orderBook(const Session& session) {
    return call(port, http::verb::get, "/order/info/v1/orderbook", {}, session.headers());
  }

  TestClock clock;
  Sandbox backend{*loadFixtures(defaultFixturesFolder()), {}, quickSettings(clock)};
  std::uint16_t port = 0;
};

TEST_F(AccountsTest, PasswordThenOTPThenTokenGivesASessionThatWorksOnEveryHostAndFeed) {
  const auto authorized = authorize(port, demo().username, demo().password);
  ASSERT_EQ(authorized.status, 200);
  EXPECT_EQ(authorized.body["statusCode"], "01");
  EXPECT_EQ(authorized.body["displayMessage"], "We have sent an OTP to your mobile number ending with 0042");
  EXPECT_FALSE(authorized.body.contains("code"));

  const auto verified = validateOTP(port, testOTP, authorized.body["state"]);
  ASSERT_EQ(verified.status, 200);
  ASSERT_TRUE(verified.body["code"].is_string());

  const auto token = exchangeCode(port, verified.body["code"]);
  ASSERT_EQ(token.status, 200) << token.text;
  EXPECT_EQ(token.body["resourceOwnerId"], std::to_string(demo().userID));
  EXPECT_EQ(token.body["scope"], "duduv");
  EXPECT_DOUBLE_EQ(token.body["expires"].get<double>(), clock.milliseconds / 1000.0 + 24 * 3600);
  const Session session{demo().userID, token.body["access_token"]};
  EXPECT_NE(session.accessToken, demo().accessToken);
  EXPECT_LE(session.accessToken.size(), 50u); // it fits the feeds' authentication packet

  EXPECT_EQ(orderBook(session).status, 200);
  EXPECT_EQ(orderBook(Session{demo().userID + 1, session.accessToken}).status, 401); // not this token's user
  FeedConnection feed(port, session);
  ASSERT_TRUE(feed.receivesPrices());

  // A code works once.
  EXPECT_EQ(exchangeCode(port, verified.body["code"]).body["error"], "invalid_grant");

  // Logout ends the session on every host and closes the feed that used it.
  const auto loggedOut = call(port, http::verb::delete_, "/oauth2/accessToken/" + session.accessToken + "/");
  EXPECT_EQ(loggedOut.status, 200);
  EXPECT_EQ(loggedOut.text.find(session.accessToken), std::string::npos);
  EXPECT_TRUE(feed.closedByServer());
  EXPECT_EQ(orderBook(session).status, 401);
  EXPECT_EQ(call(port, http::verb::delete_, "/oauth2/accessToken/" + session.accessToken + "/").body["error"],
            "invalid_token");
  // The fixture session is untouched.
  EXPECT_EQ(orderBook(Session{demo().userID, demo().accessToken}).status, 200);
}

TEST_F(AccountsTest, AUserWithoutTheOTPStepGetsTheCodeAtOnceSignedInByMobileNumber) {
  const DemoUser& blocked = backend.fixtures().otherUsers.at(0);
  const auto authorized = authorize(port, blocked.mobile, blocked.password);
  ASSERT_TRUE(authorized.body["code"].is_string()) << authorized.text;
  EXPECT_FALSE(authorized.body.contains("state"));
  const auto token = exchangeCode(port, authorized.body["code"]);
  EXPECT_EQ(token.body["resourceOwnerId"], std::to_string(blocked.userID));
}

TEST_F(AccountsTest, WrongPasswordsAreRefusedWithTheServersTextAndLockTheUserForAWhile) {
  const auto refused = [&](const Reply& reply) {
    return reply.status == 200 && reply.body["statusCode"] == "ERROR" && !reply.body.contains("code") &&
           !reply.body.contains("state");
  };
  const auto unknown = authorize(port, "nobody@duduv.test", demo().password);
  EXPECT_TRUE(refused(unknown));
  EXPECT_EQ(unknown.body["statusMessage"], "Invalid username or password");
  EXPECT_EQ(call(port, http::verb::post, "/oauth2/authorize",
                 "client_id=someone&response_type=code&username=" + demo().username + "&password=" + demo().password)
                .status,
            400);

  for (int attempt = 1; attempt < AccountsService::passwordAttempts; ++attempt) {
    const auto reply = authorize(port, demo().username, "wrong-password");
    EXPECT_TRUE(refused(reply)) << attempt;
    EXPECT_EQ(reply.body["statusMessage"], "Invalid username or password");
  }
  const auto locked = authorize(port, demo().username, "wrong-password");
  EXPECT_TRUE(refused(locked));
  EXPECT_EQ(locked.body["statusMessage"], "Too many wrong passwords. Please try again after 15 minutes");
  EXPECT_TRUE(refused(authorize(port, demo().username, demo().password))); // even the right one, for now

  clock.advance(15min);
  EXPECT_EQ(authorize(port, demo().username, demo().password).body["statusCode"], "01");
}

TEST_F(AccountsTest, WrongOTPsCountDownTo708AndTheStateEnds) {
  const std::string state = authorize(port, demo().username, demo().password).body["state"];
  struct Step {
    const char* otp;
    const char* responseCode;
    const char* message;
  };
  const Step steps[] = {
      {"000000", "701", "Incorrect OTP. 2 attempts left"},
      {"", "701", "Incorrect OTP. 1 attempt left"},
      {"2468100", "708", "You have reached the maximum OTP attempts. Please login again"},
      {testOTP, "707", "Your OTP has expired. Please login again"},
  };
  for (const Step& step : steps) {
    const auto reply = validateOTP(port, step.otp, state);
    EXPECT_EQ(reply.status, 200) << step.otp;
    EXPECT_EQ(reply.body["responseCode"], step.responseCode) << step.otp;
    EXPECT_EQ(reply.body["message"], step.message) << step.otp;
    EXPECT_FALSE(reply.body.contains("code")) << step.otp;
  }
  EXPECT_EQ(call(port, http::verb::post, "/login/validate/otp", "{\"otp\":1}").status, 400);
}

TEST_F(AccountsTest, ResendBySMSOrCallKeepsTheStateAliveUpToItsLimit) {
  const std::string state = authorize(port, demo().username, demo().password).body["state"];
  const auto resend = [&](const std::string& method) {
    return call(port, http::verb::post, "/login/resend/otp",
                json{{"state", state}, {"otpDeliveryMethod", method}}.dump());
  };
  EXPECT_EQ(resend("").body["message"], "OTP has been resent to your mobile number");
  EXPECT_EQ(resend("OBD").body["message"], "You will shortly receive a call with your OTP");
  EXPECT_EQ(resend("obd").status, 400);
  clock.advance(9min); // each resend gives the OTP ten more minutes
  EXPECT_EQ(resend("").body["state"], state);
  const auto exhausted = resend("");
  EXPECT_EQ(exhausted.body["responseCode"], "709");
  EXPECT_EQ(exhausted.body["status"], "FAILURE");
  clock.advance(9min);
  EXPECT_TRUE(validateOTP(port, testOTP, state).body["code"].is_string());
}

TEST_F(AccountsTest, TheTokenExchangeChecksClientGrantAndCode) {
  const auto codeFor = [&] {
    const std::string state = authorize(port, demo().username, demo().password).body["state"];
    return validateOTP(port, testOTP, state).body["code"].get<std::string>();
  };
  const std::string code = codeFor();
  EXPECT_EQ(exchangeCode(port, code, "another-secret").body["error"], "invalid_client");
  EXPECT_EQ(exchangeCode(port, code, "").body["error"], "invalid_client");
  EXPECT_EQ(exchangeCode(port, code, testClientSecret, "password").body["error"], "unsupported_grant_type");
  EXPECT_EQ(exchangeCode(port, "not-a-code").body["error"], "invalid_grant");
  EXPECT_EQ(exchangeCode(port, code).status, 200);

  const std::string late = codeFor();
  clock.advance(5min);
  const auto expired = exchangeCode(port, late);
  EXPECT_EQ(expired.status, 400);
  EXPECT_EQ(expired.body["error"], "invalid_grant");
}

TEST_F(AccountsTest, AnExpiredSessionEndsEverywhereAndItsFeedCloses) {
  const Session session = signIn(port, demo());
  FeedConnection feed(port, session);
  ASSERT_TRUE(feed.receivesPrices());
  EXPECT_EQ(orderBook(session).status, 200);
  clock.advance(24h);
  backend.feeds().tick();
  EXPECT_TRUE(feed.closedByServer());
  EXPECT_EQ(orderBook(session).status, 401);
}

TEST(AccountsStoreTest, SessionsAndPasswordsSurviveARestartAndNeverLieInTheStoreInClear) {
  TestClock clock;
  auto settings = persistentSettings(clock, "sandbox-data");
  const auto folder = *settings.dataFolder;
  settings.oauthClientSecret.reset(); // the data folder's own, generated at its first start
  const auto fixtures = *loadFixtures(defaultFixturesFolder());
  Session session;
  std::string generatedSecret;
  {
    Sandbox first(fixtures, {}, settings);
    const auto port = first.start();
    generatedSecret = first.secrets().oauthClientSecret;
    EXPECT_NE(generatedSecret, fixtures.settings.oauthClientSecret);
    const std::string state = authorize(port, fixtures.demoUser.username, fixtures.demoUser.password).body["state"];
    const std::string code = validateOTP(port, testOTP, state).body["code"];
    const auto token = exchangeCode(port, code, generatedSecret);
    session = Session{fixtures.demoUser.userID, token.body["access_token"]};
  }
  Sandbox second(fixtures, {}, settings);
  const auto port = second.start();
  EXPECT_EQ(second.secrets().oauthClientSecret, generatedSecret);
  EXPECT_EQ(call(port, http::verb::get, "/order/info/v1/orderbook", {}, session.headers()).status, 200);

  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(session.accessToken), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(fixtures.demoUser.password), std::string::npos) << entry.path();
  }
  const auto hash =
      second.database().queryOne("SELECT password_hash FROM users WHERE id = ?1", {fixtures.demoUser.userID});
  ASSERT_TRUE(hash.has_value());
  EXPECT_TRUE(hash->text(0).starts_with("$argon2id$")) << hash->text(0);
}

TEST(AccessLogTest, MasksTheSecretsThatPathsCarry) {
  struct Case {
    const char* method;
    const char* path;
    const char* line;
  };
  const Case cases[] = {
      {"GET", "/passcode/v2/user/7/otp/123456/validate", "GET /passcode/v2/user/7/otp/<otp>/validate"},
      {"DELETE", "/oauth2/accessToken/abc123/", "DELETE /oauth2/accessToken/<token>/"},
      {"GET", "/order/info/v1/orderbook", "GET /order/info/v1/orderbook"},
      {"GET", "/", "GET /"},
      {"GET", "/otp/", "GET /otp/"},
  };
  for (const Case& c : cases) {
    Request request;
    request.method = c.method;
    request.path = c.path;
    EXPECT_EQ(accessLogLine(request), c.line) << c.path;
  }
}

} // namespace
