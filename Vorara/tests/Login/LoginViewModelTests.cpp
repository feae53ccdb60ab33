// The login view model on the virtual clock with a scripted client: field checks, authorise, OTP, token, the
// stored session and the passcode check.
#include "Vorara/Login/LoginViewModel.h"
#include "Vorara/tests/Login/LoginTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {

namespace {

using namespace std::chrono_literals;
using State = LoginAPIState;
using test::FakeReply;
using test::HTTPMethod;
using Text = std::optional<std::string>;

constexpr const char* accessToken = "tok-Secret-4e1f9a";
constexpr const char* generic = "Something went wrong, please try again later";

class LoginViewModelTest : public test::ViewModelTest {
protected:
  void SetUp() override {
    ViewModelTest::SetUp();
    client->stub(HTTPMethod::post, "/oauth2/authorize", FakeReply::json(200, R"({"code":"code-1"})"));
    client->stub(HTTPMethod::post, "/oauth2/token",
                 FakeReply::json(200, std::string(R"({"access_token":")") + accessToken +
                                          R"(","resourceOwnerId":"1001","expires":3600,"scope":"duduv"})"));
    client->stub(HTTPMethod::get, "/passcode/v2/user/1001/passcode",
                 FakeReply::json(200, R"({"data":{"exists":true}})"));
  }

  /// Binds a view model as the login screen does.
  void bind(LoginViewModel viewModel) {
    output = viewModel.transform(LoginViewModel::Input{username.driver(), password.driver(), usernameEnd.driver(),
                                                       manualTap.driver(), programmaticTap.driver(), otpCode.driver()});
    states = std::make_unique<test::Recorded<State>>(output.apiResponse);
    busy = std::make_unique<test::Recorded<bool>>(output.activityIndicatorState);
    button = std::make_unique<test::Recorded<bool>>(output.loginButtonState);
    usernameError = std::make_unique<test::Recorded<Text>>(output.usernameError);
    passwordError = std::make_unique<test::Recorded<Text>>(output.passwordError);
    // The fields report their empty text twice as the screen binds them.
    for (int i = 0; i < 2; ++i) {
      username.send(std::string());
      password.send(std::string());
    }
  }
  void bindApp() { bind(LoginViewModel(service, test::testConfig())); }

  /// Types both fields and lets the checks settle.
  void typeCredentials(const std::string& name, const std::string& secret) {
    username.send(name);
    password.send(secret);
    clock->advance(1s);
  }

  std::vector<std::string> paths() const {
    std::vector<std::string> all;
    for (const auto& r : client->capturedRequests()) {
      all.push_back(r.httpMethod + " " + test::pathOf(r));
    }
    return all;
  }

  test::InputSubject<Text> username, password;
  test::InputSubject<rx::Unit> usernameEnd, manualTap, programmaticTap;
  test::InputSubject<std::string> otpCode;
  LoginViewModel::Output output;
  std::unique_ptr<test::Recorded<State>> states;
  std::unique_ptr<test::Recorded<bool>> busy, button;
  std::unique_ptr<test::Recorded<Text>> usernameError, passwordError;
};

TEST_F(LoginViewModelTest, ACodeLeadsToAStoredSessionAndThePasscodeCheck) {
  test::OutputCapture capture;
  bindApp();
  typeCredentials("investor@duduv.in", "secret1");
  manualTap.send({});

  EXPECT_EQ(states->values, (std::vector<State>{{State::Loading{}},
                                                {State::Auth{"code-1"}},
                                                {State::Access{accessToken, "1001"}},
                                                {State::Passcode{true, "Please validate Passcode to continue"}}}));
  EXPECT_EQ(busy->values, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(paths(), (std::vector<std::string>{"POST /oauth2/authorize", "POST /oauth2/token",
                                               "GET /passcode/v2/user/1001/passcode"}));
  EXPECT_EQ(request(2).value("Authorization"), std::string("Bearer ") + accessToken) << "the new session is in force";
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), (networking::UserMeta{accessToken, 1001}));
  EXPECT_EQ(AuthUserData::shared()->userPasscodeState(), "set");
  EXPECT_EQ(networking::APIClient::getUserMeta(), (networking::UserMeta{accessToken, 1001}));

  restart();
  EXPECT_EQ(filesRevealing(accessToken), std::vector<std::filesystem::path>{});
  EXPECT_EQ(capture.stop().find(accessToken), std::string::npos);
}

TEST_F(LoginViewModelTest, AnOTPStepHandsBackACodeThatFinishesTheSignIn) {
  client->stub(HTTPMethod::post, "/oauth2/authorize",
               FakeReply::json(200, R"({"state":"otp-state","statusCode":"01"})"));
  client->stub(HTTPMethod::get, "/passcode/v2/user/1001/passcode",
               FakeReply::json(200, R"({"data":{"exists":false}})"));
  bindApp();
  typeCredentials("9876543210", "secret1");
  manualTap.send({});
  EXPECT_EQ(states->values,
            (std::vector<State>{{State::Loading{}}, {State::Otp{"otp-state", "We have sent an OTP to your number"}}}));
  EXPECT_EQ(busy->last(), false) << "the OTP screen takes over";

  otpCode.send("code-from-otp");
  EXPECT_EQ(states->values.at(2), (State{State::Access{accessToken, "1001"}}));
  EXPECT_EQ(states->values.at(3), (State{State::Passcode{false, "Please create a Passcode to continue"}}));
  EXPECT_NE(test::bodyOf(request(1)).find("&code=code-from-otp&"), std::string::npos);
  EXPECT_EQ(AuthUserData::shared()->userPasscodeState(), "notSet");
}

TEST_F(LoginViewModelTest, EachAuthoriseReplyBecomesOneState) {
  struct Case {
    FakeReply reply;
    State state;
  };
  const Case cases[] = {
      {FakeReply::json(200, R"({"code":"c"})"), {State::Auth{"c"}}},
      {FakeReply::json(200, R"({"code":"c","statusCode":"ERROR","statusMessage":"Invalid credentials"})"),
       {State::Error{"Invalid credentials"}}},
      {FakeReply::json(200, R"({"code":"c","statusCode":"ERROR"})"), {State::Error{generic}}},
      {FakeReply::json(200, R"({"code":"","statusCode":"ERROR","statusMessage":"Account locked"})"),
       {State::Error{"Account locked"}}},
      {FakeReply::json(200, R"({"code":"c","state":"s","statusCode":"01","displayMessage":"OTP sent"})"),
       {State::Otp{"s", "OTP sent"}}},
      {FakeReply::json(200, R"({"state":"","statusCode":"01"})"),
       {State::Otp{"", "We have sent an OTP to your number"}}},
      {FakeReply::json(200, R"({"statusCode":"01"})"), {State::Error{generic}}},
      {FakeReply::json(200, R"({"state":"s","statusCode":"1"})"), {State::Error{generic}}},
      {FakeReply::json(200, "{}"), {State::Error{generic}}},
      {FakeReply::json(200, R"({"code":7})"), {State::Error{generic}}},
      {FakeReply::timeout(), {State::Error{"The request timed out. Please try again."}}},
      {FakeReply::noConnection(), {State::Error{"No internet connection. Please check your network and try again."}}},
  };
  for (const auto& c : cases) {
    client->stub(HTTPMethod::post, "/oauth2/authorize", c.reply);
    bindApp();
    typeCredentials("investor@duduv.in", "secret1");
    manualTap.send({});
    ASSERT_GE(states->values.size(), 2u);
    EXPECT_EQ(states->values[1], c.state) << test::bodyOf(client->capturedRequests().back());
  }
}

TEST_F(LoginViewModelTest, TokenRepliesWithoutAUsableSessionFailAndStoreNothing) {
  const char* replies[] = {
      R"({"access_token":"t","resourceOwnerId":""})",
      R"({"accessToken":"t","resourceOwnerId":"1001"})",
      R"({"access_token":"t","resourceOwnerId":"10a1"})",
      R"({"access_token":"t","resourceOwnerId":"99999999999999999999"})",
  };
  for (const char* reply : replies) {
    client->stub(HTTPMethod::post, "/oauth2/token", FakeReply::json(200, reply));
    bindApp();
    typeCredentials("investor@duduv.in", "secret1");
    const auto sentBefore = requestCount();
    manualTap.send({});
    EXPECT_EQ(states->last(), (State{State::Error{generic}})) << reply;
    EXPECT_EQ(requestCount(), sentBefore + 2) << "no passcode check: " << reply;
    EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), std::nullopt) << reply;
  }
}

TEST_F(LoginViewModelTest, FieldErrorsAppearOneSecondAfterTheLastKeystroke) {
  bindApp();
  username.send(std::string("abc"));
  password.send(std::string("1234"));
  clock->advance(999ms);
  EXPECT_TRUE(usernameError->values.empty());
  clock->advance(1ms);
  EXPECT_EQ(usernameError->values, (std::vector<Text>{"Please enter a valid Email or Phone"}));
  EXPECT_EQ(passwordError->values, (std::vector<Text>{"Password should be more than 5 characters"}));
  EXPECT_EQ(button->last(), false);

  manualTap.send({});
  EXPECT_TRUE(states->values.empty()) << "a tap on a disabled button does nothing";

  username.send(std::string("abc@duduv.in"));
  password.send(std::string("12345"));
  clock->advance(1s);
  EXPECT_EQ(usernameError->last(), std::nullopt);
  EXPECT_EQ(passwordError->last(), std::nullopt) << "five characters pass";
  EXPECT_EQ(button->values, (std::vector<bool>{false, false, false, true})) << "recomputed on each field's check";

  password.send(std::string("12"));
  programmaticTap.send({});
  EXPECT_EQ(states->values.front(), (State{State::Loading{}})) << "judged on the values before the last keystroke";
}

TEST_F(LoginViewModelTest, ANewTapCancelsTheAuthorisationInFlight) {
  bindApp();
  typeCredentials("investor@duduv.in", "secret1");
  client->setHoldReplies(true);
  manualTap.send({});
  manualTap.send({});
  EXPECT_EQ(states->values, (std::vector<State>{{State::Loading{}}, {State::Loading{}}}));
  EXPECT_EQ(client->cancelledCount(), 1u);
  client->deliverPending();
  client->deliverPending();
  client->deliverPending();
  EXPECT_EQ(std::count(states->values.begin(), states->values.end(), State{State::Auth{"code-1"}}), 1);
}

TEST_F(LoginViewModelTest, TheResetModeProvesThePasswordOfTheStoredUserAndStoresNothing) {
  UserPersonalDetails details;
  details.mobileNumber = "9876543210";
  details.email = "investor@duduv.in";
  UserData::shared()->personalDetails().accept(details);
  bind(LoginViewModel(service, test::testConfig(), LoginType::resetPasscode, false, false));
  test::Recorded<bool> hidden(output.shouldHideUsernameTextField);
  test::Recorded<std::string> description(output.description), buttonTitle(output.loginButtonTitle);
  test::Recorded<ui::AttributedString> title(output.title);
  test::Recorded<std::optional<ui::Image>> footer(output.footerImage);

  password.send(std::string("secret1"));
  clock->advance(1s);
  manualTap.send({});
  EXPECT_EQ(
      states->values,
      (std::vector<State>{{State::Loading{}}, {State::Auth{"code-1"}}, {State::Success{"Logged in Successfully"}}}));
  EXPECT_NE(test::bodyOf(request(0)).find("username=9876543210"), std::string::npos);
  EXPECT_EQ(requestCount(), 2u) << "no passcode check";
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), std::nullopt);
  EXPECT_EQ(networking::APIClient::getUserMeta(), std::nullopt);

  EXPECT_EQ(hidden.values, std::vector<bool>{true});
  EXPECT_EQ(description.values, std::vector<std::string>{"Please enter your Duduv Password."});
  EXPECT_EQ(buttonTitle.values, std::vector<std::string>{"Proceed"});
  EXPECT_EQ(title.last().string(), std::string("Login with ") + ui::kAttachmentCharacter);
  EXPECT_EQ(footer.values, std::vector<std::optional<ui::Image>>{std::nullopt});
}

TEST_F(LoginViewModelTest, TheResetModeWithoutAStoredProfileAsksForTheUserName) {
  bind(LoginViewModel(service, test::testConfig(), LoginType::resetPasscode, false, false));
  test::Recorded<bool> hidden(output.shouldHideUsernameTextField);
  typeCredentials("investor@duduv.in", "secret1");
  manualTap.send({});
  EXPECT_EQ(hidden.values, std::vector<bool>{false});
  EXPECT_NE(test::bodyOf(request(0)).find("username=investor%40duduv.in"), std::string::npos);
  EXPECT_EQ(states->last(), (State{State::Success{"Logged in Successfully"}}));
}

TEST_F(LoginViewModelTest, TheAppModeShowsItsOwnTexts) {
  bindApp();
  test::Recorded<bool> hidden(output.shouldHideUsernameTextField), descriptionHidden(output.isDescriptionLabelHidden);
  test::Recorded<std::string> description(output.description), buttonTitle(output.loginButtonTitle);
  test::Recorded<ui::AttributedString> title(output.title);
  EXPECT_EQ(hidden.values, std::vector<bool>{false});
  EXPECT_EQ(descriptionHidden.values, std::vector<bool>{true});
  EXPECT_TRUE(description.values.empty());
  EXPECT_EQ(buttonTitle.values, std::vector<std::string>{"Login"});
  EXPECT_EQ(title.last().string(), "Login and Start Investing:");
  EXPECT_TRUE(busy->values.empty());
  EXPECT_TRUE(states->values.empty());
  EXPECT_EQ(button->values, std::vector<bool>{false});
}

} // namespace
} // namespace vorara
