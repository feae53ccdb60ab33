// The platform host's passcode service over loopback: create, verify, the forgotten-passcode reset, their error
// codes, the owner check and persistence across a restart.
#include "sandbox/tests/SandboxTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace sandbox;
using namespace sandbox::testing;
using namespace std::chrono_literals;

namespace {

class PasscodeTest : public ::testing::Test {
protected:
  void SetUp() override {
    port = backend.start();
    session = signIn(port, backend.fixtures().demoUser);
  }

  std::string base() const { return "/passcode/v2/user/" + std::to_string(session.userID); }
  Reply get(const std::string& path) { return call(port, http::verb::get, base() + path, {}, session.headers()); }
  Reply post(const std::string& path, const json& body) {
    return call(port, http::verb::post, base() + path, body.dump(), session.headers());
  }
  static json newPasscode(const std::string& passcode, const std::string& confirmation) {
    return json{{"passcode", passcode}, {"confirmPasscode", confirmation}};
  }
  static json passcode(const std::string& value) { return json{{"passcode", value}}; }
  // The error code of an envelope.
  static std::string code(const Reply& reply) { return reply.body["meta"].value("code", ""); }

  TestClock clock;
  Sandbox backend{*loadFixtures(defaultFixturesFolder()), {}, quickSettings(clock)};
  std::uint16_t port = 0;
  Session session;
};

TEST_F(PasscodeTest, CreateThenVerifyWithEachRefusalItsCode) {
  EXPECT_EQ(get("/passcode").body["data"], json({{"exists", false}}));
  EXPECT_EQ(code(post("/passcode/validate", passcode("1234"))), "ZM_PC_EC_104");

  struct Case {
    const char* name;
    json body;
    int status;
    const char* code;
  };
  const Case refused[] = {
      {"mismatch", newPasscode("1234", "1243"), 400, "ZM_PC_EC_113"},
      {"three digits", newPasscode("123", "123"), 400, "ZM_PC_EC_101"},
      {"letters", newPasscode("12a4", "12a4"), 400, "ZM_PC_EC_101"},
      {"no confirmation", passcode("1234"), 400, "ZM_PC_EC_100"},
  };
  for (const Case& c : refused) {
    const auto reply = post("/passcode", c.body);
    EXPECT_EQ(reply.status, c.status) << c.name;
    EXPECT_EQ(code(reply), c.code) << c.name;
  }

  const auto created = post("/passcode", newPasscode("1234", "1234"));
  EXPECT_EQ(created.status, 200);
  EXPECT_FALSE(created.body["meta"].contains("message")); // the app shows its own success text
  EXPECT_EQ(get("/passcode").body["data"], json({{"exists", true}}));
  EXPECT_EQ(code(post("/passcode", newPasscode("5678", "5678"))), "ZM_PC_EC_109");

  const auto wrong = post("/passcode/validate", passcode("4321"));
  EXPECT_EQ(wrong.status, 400);
  EXPECT_EQ(code(wrong), "ZM_PC_EC_105");
  EXPECT_EQ(wrong.body["meta"]["message"], "Incorrect passcode. 4 attempts left");
  const auto right = post("/passcode/validate", passcode("1234"));
  EXPECT_EQ(right.status, 200);
  EXPECT_FALSE(right.body["meta"].contains("message"));
}

TEST_F(PasscodeTest, TooManyWrongPasscodesEndTheUsersSessionsAndANewLoginOpensItAgain) {
  ASSERT_EQ(post("/passcode", newPasscode("1234", "1234")).status, 200);
  FeedConnection feed(port, session);
  ASSERT_TRUE(feed.receivesPrices());
  for (int attempt = 1; attempt < PasscodeService::passcodeAttempts; ++attempt) {
    EXPECT_EQ(code(post("/passcode/validate", passcode("0000"))), "ZM_PC_EC_105") << attempt;
  }
  const auto last = post("/passcode/validate", passcode("0000"));
  EXPECT_EQ(last.status, 403);
  EXPECT_EQ(code(last), "ZM_PC_EC_106");
  EXPECT_TRUE(feed.closedByServer());
  EXPECT_EQ(post("/passcode/validate", passcode("1234")).status, 401);

  session = signIn(port, backend.fixtures().demoUser);
  EXPECT_EQ(post("/passcode/validate", passcode("1234")).status, 200);
}

TEST_F(PasscodeTest, AnOldPasscodeHasExpired) {
  ASSERT_EQ(post("/passcode", newPasscode("1234", "1234")).status, 200);
  clock.advance(std::chrono::days(PasscodeService::passcodeLifetimeDays) - 1min);
  session = signIn(port, backend.fixtures().demoUser); // the first session has ended by now
  EXPECT_EQ(post("/passcode/validate", passcode("1234")).status, 200);
  clock.advance(1min);
  const auto expired = post("/passcode/validate", passcode("1234"));
  EXPECT_EQ(expired.status, 403);
  EXPECT_EQ(code(expired), "ZM_PC_EC_108");
}

TEST_F(PasscodeTest, AForgottenPasscodeIsResetOnlyAfterTheOTP) {
  ASSERT_EQ(post("/passcode", newPasscode("1234", "1234")).status, 200);
  EXPECT_EQ(code(post("/passcode/reset", newPasscode("5678", "5678"))), "ZM_PC_EC_112");
  EXPECT_EQ(code(get(std::string("/otp/") + testOTP + "/validate")), "ZM_OTP_EC_400404"); // none sent yet

  const auto sent = get("/sendOTP");
  EXPECT_EQ(sent.status, 200);
  EXPECT_TRUE(sent.body["data"]["uuid"].is_string());
  EXPECT_EQ(code(get("/otp/000000/validate")), "ZM_OTP_EC_400401");
  EXPECT_EQ(code(get("/otp/..%2F..%2F/validate")), "ZM_OTP_EC_400401");
  const auto exhausted = get("/otp/111111/validate");
  EXPECT_EQ(exhausted.status, 403);
  EXPECT_EQ(code(exhausted), "ZM_OTP_EC_400403");
  EXPECT_EQ(code(get(std::string("/otp/") + testOTP + "/validate")), "ZM_OTP_EC_400404"); // ask again first

  ASSERT_EQ(get("/sendOTP").status, 200);
  const auto verified = get(std::string("/otp/") + testOTP + "/validate");
  EXPECT_EQ(verified.status, 200);
  EXPECT_FALSE(verified.body["meta"].contains("message"));
  EXPECT_EQ(code(post("/passcode/reset", newPasscode("5678", "8765"))), "ZM_PC_EC_113");
  EXPECT_EQ(post("/passcode/reset", newPasscode("5678", "5678")).status, 200);
  EXPECT_EQ(code(post("/passcode/validate", passcode("1234"))), "ZM_PC_EC_105");
  EXPECT_EQ(post("/passcode/validate", passcode("5678")).status, 200);
  // One OTP, one reset.
  EXPECT_EQ(code(post("/passcode/reset", newPasscode("9999", "9999"))), "ZM_PC_EC_112");
}

TEST_F(PasscodeTest, OnlyTheSignedInUserReachesTheirPasscode) {
  const std::string other = "/passcode/v2/user/" + std::to_string(backend.fixtures().otherUsers.at(0).userID);
  EXPECT_EQ(call(port, http::verb::get, other + "/passcode", {}, session.headers()).status, 403);
  EXPECT_EQ(call(port, http::verb::get, other + "/sendOTP", {}, session.headers()).status, 403);
  EXPECT_EQ(call(port, http::verb::get, base() + "/passcode").status, 401);
  EXPECT_EQ(call(port, http::verb::get, base() + "/passcode", {}, Session{session.userID, "made-up"}.headers()).status,
            401);
}

TEST(PasscodeStoreTest, APasscodeSurvivesARestartAsAHashOnly) {
  TestClock clock;
  auto settings = persistentSettings(clock, "passcode-data");
  const auto fixtures = *loadFixtures(defaultFixturesFolder());
  Session session;
  const auto path = [&] { return "/passcode/v2/user/" + std::to_string(session.userID) + "/passcode"; };
  {
    Sandbox first(fixtures, {}, settings);
    const auto port = first.start();
    session = signIn(port, fixtures.demoUser);
    ASSERT_EQ(call(port, http::verb::post, path(), R"({"passcode":"2580","confirmPasscode":"2580"})", session.headers())
                  .status,
              200);
  }
  Sandbox second(fixtures, {}, settings);
  const auto port = second.start();
  EXPECT_EQ(call(port, http::verb::get, path(), {}, session.headers()).body["data"]["exists"], true);
  EXPECT_EQ(call(port, http::verb::post, path() + "/validate", R"({"passcode":"2580"})", session.headers()).status,
            200);
  const auto stored = second.database().queryOne("SELECT passcode_hash FROM passcodes");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->text(0).starts_with("$argon2id$"));
}

} // namespace
