// The whole sign-in through the real API client over loopback: authorise, OTP, token, the session in the keychain,
// the passcode check, then passcode verification. The accounts and passcode endpoints are scripted on the
// in-process sandbox's server.
#include "Vorara/Login/LoginViewModel.h"
#include "Vorara/Login/OTPViewModel.h"
#include "Vorara/Passcode/VerifyPasscodeViewModel.h"
#include "Vorara/tests/Login/LoginTestSupport.h"
#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vorara {
namespace {

using namespace std::chrono_literals;
using Text = std::optional<std::string>;

constexpr const char* accessToken = "loopback-Token-8c2e71";

class LoginOverLoopbackTest : public test::ViewModelTest {
protected:
  void SetUp() override {
    ViewModelTest::SetUp();
    const auto port = backend.start();
    networking::URLSessionConfiguration configuration;
    for (const char* host : {"accounts.duduv.test", "platform.duduv.test"}) {
      configuration.hostMap[host] = networking::HostRoute{"127.0.0.1", port};
    }
    auto client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>(configuration));
    loopback = std::make_shared<AnyService>(client);
    scriptAccountsAndPasscode();
  }
  void TearDown() override {
    backend.stop();
    ViewModelTest::TearDown();
  }

  void scriptAccountsAndPasscode() {
    auto& server = backend.server();
    server.route("POST", "/oauth2/authorize", [](const sandbox::Request& r) {
      const bool known = r.body.find("username=9876543210") != std::string::npos &&
                         r.body.find("password=secret1") != std::string::npos;
      return known ? sandbox::Response::json(200, R"({"state":"st-1","statusCode":"01","displayMessage":"OTP sent"})")
                   : sandbox::Response::json(200, R"({"statusCode":"ERROR","statusMessage":"Invalid credentials"})");
    });
    server.route("POST", "/login/validate/otp", [](const sandbox::Request& r) {
      return r.body == R"({"otp":"123456","state":"st-1"})"
                 ? sandbox::Response::json(200, R"({"code":"code-7"})")
                 : sandbox::Response::json(200, R"({"code":"","message":"Incorrect OTP"})");
    });
    server.route("POST", "/oauth2/token", [](const sandbox::Request& r) {
      return r.body.find("code=code-7") != std::string::npos
                 ? sandbox::Response::json(200, std::string(R"({"access_token":")") + accessToken +
                                                    R"(","resourceOwnerId":"1001","expires":3600})")
                 : sandbox::Response::json(400, R"({"error":"invalid_grant"})");
    });
    const auto signedIn = [](const sandbox::Request& r) {
      return r.header("Authorization") == std::string("Bearer ") + accessToken && r.header("X-User-Id") == "1001";
    };
    server.route("GET", "/passcode/v2/user/1001/passcode", [signedIn](const sandbox::Request& r) {
      return signedIn(r) ? sandbox::Response::json(200, R"({"data":{"exists":true}})")
                         : sandbox::envelope(401, "401", "Unauthorised");
    });
    server.route("POST", "/passcode/v2/user/1001/passcode/validate", [signedIn](const sandbox::Request& r) {
      if (!signedIn(r)) {
        return sandbox::envelope(401, "401", "Unauthorised");
      }
      return r.body == R"({"passcode":"2580"})" ? sandbox::Response::json(200, R"({"meta":{"code":"ZM_PC_SC_200"}})")
                                                : sandbox::envelope(400, "ZM_PC_EC_101", "Incorrect passcode");
    });
  }

  template <class T>
  bool waitFor(const test::Recorded<T>& recorded, std::size_t count) {
    return runUntil([&] { return recorded.values.size() >= count; });
  }

  /// Login with OTP, then passcode verification.
  void signInAndVerify();

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::shared_ptr<const AnyServiceable> loopback;
};

TEST_F(LoginOverLoopbackTest, SignInWithOTPStoresTheSessionAndVerifiesThePasscodeWithoutRevealingTheToken) {
  std::optional<test::OutputCapture> capture(std::in_place);
  networking::Logger::print("probe-line");
  signInAndVerify();
  const std::string output = capture->stop();
  capture.reset();
  if (HasFailure()) {
    std::fputs(output.c_str(), stderr); // what the failures said while the output was captured
  }
  restart();
  EXPECT_EQ(filesRevealing(accessToken), std::vector<std::filesystem::path>{});
  ASSERT_NE(output.find("probe-line"), std::string::npos) << "the capture sees the log";
  EXPECT_NE(output.find("/passcode/v2/user/1001/passcode"), std::string::npos) << "requests were logged";
  EXPECT_EQ(output.find(accessToken), std::string::npos);
  EXPECT_EQ(output.find("secret1"), std::string::npos);
}

void LoginOverLoopbackTest::signInAndVerify() {

  // Login: user name and password, then the OTP step.
  test::InputSubject<Text> username, password;
  test::InputSubject<rx::Unit> end, tap, programmatic;
  test::InputSubject<std::string> code;
  const auto login = LoginViewModel(loopback, test::testConfig())
                         .transform({username.driver(), password.driver(), end.driver(), tap.driver(),
                                     programmatic.driver(), code.driver()});
  test::Recorded<LoginAPIState> loginStates(login.apiResponse);
  for (const Text& text : {Text(""), Text(""), Text("9876543210")}) {
    username.send(text);
  }
  for (const Text& text : {Text(""), Text(""), Text("secret1")}) {
    password.send(text);
  }
  clock->advance(1s);
  tap.send({});
  ASSERT_TRUE(waitFor(loginStates, 2));
  ASSERT_EQ(loginStates.values[1], (LoginAPIState{LoginAPIState::Otp{"st-1", "OTP sent"}}));

  // The OTP screen: a wrong OTP, then the right one.
  std::array<test::InputSubject<Text>, 6> boxes;
  test::InputSubject<rx::Unit> verify, resend, call;
  test::InputSubject<std::string> state;
  const auto otp =
      OTPViewModel(loopback, test::testConfig(), "OTP sent")
          .transform({boxes[0].driver(), boxes[1].driver(), boxes[2].driver(), boxes[3].driver(), boxes[4].driver(),
                      boxes[5].driver(), verify.driver(), state.driver(), resend.driver(), call.driver()});
  test::Recorded<OTPAPIState> otpStates(otp.apiResponse);
  state.send("st-1");
  for (std::size_t i = 0; i < 6; ++i) {
    boxes[i].send(std::string(1, "123450"[i]));
  }
  verify.send({});
  ASSERT_TRUE(waitFor(otpStates, 2));
  EXPECT_EQ(otpStates.values[1], (OTPAPIState{OTPAPIState::Error{"Incorrect OTP"}}));
  boxes[5].send(std::string("6"));
  verify.send({});
  ASSERT_TRUE(waitFor(otpStates, 4));
  ASSERT_EQ(otpStates.values[3], (OTPAPIState{OTPAPIState::Success{"code-7"}}));

  // Back on the login screen: the code becomes a session and the passcode check answers.
  code.send("code-7");
  ASSERT_TRUE(waitFor(loginStates, 4));
  EXPECT_EQ(loginStates.values[2], (LoginAPIState{LoginAPIState::Access{accessToken, "1001"}}));
  EXPECT_EQ(loginStates.values[3],
            (LoginAPIState{LoginAPIState::Passcode{true, "Please validate Passcode to continue"}}));
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), (networking::UserMeta{accessToken, 1001}));
  EXPECT_EQ(AuthUserData::shared()->userPasscodeState(), "set");

  // Passcode verification with the new session.
  std::array<test::InputSubject<Text>, 4> digits;
  test::InputSubject<rx::Unit> load, next, face, switchAccount, forgot;
  const auto passcode =
      VerifyPasscodeViewModel(loopback, "app-secret", "1001")
          .transform({load.driver(), digits[0].driver(), digits[1].driver(), digits[2].driver(), digits[3].driver(),
                      next.driver(), face.driver(), switchAccount.driver(), forgot.driver()});
  test::Recorded<VerifyPasscodeAPIState> passcodeStates(passcode.apiResponse);
  for (std::size_t i = 0; i < 4; ++i) {
    digits[i].send(std::string(1, "2580"[i]));
  }
  ASSERT_TRUE(waitFor(passcodeStates, 2));
  EXPECT_EQ(
      passcodeStates.values[1],
      (VerifyPasscodeAPIState{VerifyPasscodeAPIState::Success{"Great! Your Passcode is verified successfully."}}));
  EXPECT_FALSE(AuthUserData::shared()->isPasscodeSessionExpired());
}

} // namespace
} // namespace vorara
