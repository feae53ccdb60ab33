// The OTP view model: the six boxes, validation with the attempts limit, resend by message or call, and the
// countdown on the virtual clock.
#include "Vorara/Login/OTPViewModel.h"
#include "Vorara/tests/Login/LoginTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using namespace std::chrono_literals;
using State = OTPAPIState;
using test::FakeReply;
using test::HTTPMethod;
using Text = std::optional<std::string>;

constexpr const char* generic = "Something went wrong, please try again later";

class OTPViewModelTest : public test::ViewModelTest {
protected:
  void SetUp() override {
    ViewModelTest::SetUp();
    const OTPViewModel viewModel(service, test::testConfig(), "OTP sent to ******3210");
    output = viewModel.transform(OTPViewModel::Input{boxes[0].driver(), boxes[1].driver(), boxes[2].driver(),
                                                     boxes[3].driver(), boxes[4].driver(), boxes[5].driver(),
                                                     verify.driver(), state.driver(), resend.driver(), call.driver()});
    states = std::make_unique<test::Recorded<State>>(output.apiResponse);
    busy = std::make_unique<test::Recorded<bool>>(output.activityIndicatorState);
    verifyEnabled = std::make_unique<test::Recorded<bool>>(output.verifyButtonState);
    timer = std::make_unique<test::Recorded<std::string>>(output.timerHint);
    hint = std::make_unique<test::Recorded<std::string>>(output.otpActionHint);
    timerHidden = std::make_unique<test::Recorded<bool>>(output.timerLabelState);
    resendShown = std::make_unique<test::Recorded<bool>>(output.resendOTPButtonState);
    callShown = std::make_unique<test::Recorded<bool>>(output.callToVerifyButtonState);
    state.send("otp-state");
  }

  void type(const std::string& digits) {
    for (std::size_t i = 0; i < 6; ++i) {
      boxes[i].send(i < digits.size() ? digits.substr(i, 1) : std::string());
    }
  }

  std::array<test::InputSubject<Text>, 6> boxes;
  test::InputSubject<rx::Unit> verify, resend, call;
  test::InputSubject<std::string> state;
  OTPViewModel::Output output;
  std::unique_ptr<test::Recorded<State>> states;
  std::unique_ptr<test::Recorded<bool>> busy, verifyEnabled, timerHidden, resendShown, callShown;
  std::unique_ptr<test::Recorded<std::string>> timer, hint;
};

TEST_F(OTPViewModelTest, SixDigitsEnableVerifyAndAreSentWithTheState) {
  client->stub(HTTPMethod::post, "/login/validate/otp", FakeReply::json(200, R"({"code":"auth-9","status":"FAILED"})"));
  type("12345");
  EXPECT_EQ(verifyEnabled->last(), false);
  boxes[5].send(std::string("6"));
  EXPECT_EQ(verifyEnabled->last(), true);
  verify.send({});
  EXPECT_EQ(test::bodyOf(request(0)), R"({"otp":"123456","state":"otp-state"})");
  EXPECT_EQ(states->values, (std::vector<State>{{State::Loading{}}, {State::Success{"auth-9"}}}));
  EXPECT_EQ(busy->values, (std::vector<bool>{true, false}));
}

TEST_F(OTPViewModelTest, BoxesDropRepeatsAndAbsentTextsAndKeepLongerTexts) {
  type("123456");
  const auto enabledBefore = verifyEnabled->values.size();
  boxes[2].send(std::string("3"));
  boxes[2].send(std::nullopt);
  EXPECT_EQ(verifyEnabled->values.size(), enabledBefore) << "a repeat and an absent text change nothing";
  boxes[2].send(std::string("3"));
  EXPECT_EQ(verifyEnabled->values.size(), enabledBefore + 1) << "the same text after an absent one counts";
  boxes[0].send(std::string("19"));
  verify.send({});
  EXPECT_EQ(test::bodyOf(request(0)), R"({"otp":"1923456","state":"otp-state"})");
}

TEST_F(OTPViewModelTest, EachVerifyReplyBecomesOneState) {
  struct Case {
    FakeReply reply;
    State state;
  };
  const Case cases[] = {
      {FakeReply::json(200, R"({"responseCode":"708","code":"c","message":"Maximum attempts reached"})"),
       {State::MaxAttemptsReached{"Maximum attempts reached"}}},
      {FakeReply::json(200, R"({"responseCode":"708"})"), {State::MaxAttemptsReached{generic}}},
      {FakeReply::json(200, R"({"code":"","message":"Incorrect OTP"})"), {State::Error{"Incorrect OTP"}}},
      {FakeReply::json(200, R"({"code":""})"), {State::Error{generic}}},
      {FakeReply::json(200, R"({"responseCode":"709","code":"c"})"), {State::Success{"c"}}},
      {FakeReply::timeout(), {State::Error{"The request timed out. Please try again."}}},
      {FakeReply::json(503, R"({"message":"Service unavailable"})"), {State::Error{"Service unavailable"}}},
      {FakeReply::json(500, "<html>"), {State::Error{generic}}},
  };
  type("123456");
  for (const auto& c : cases) {
    client->stub(HTTPMethod::post, "/login/validate/otp", c.reply);
    verify.send({});
    EXPECT_EQ(states->last(), c.state);
    EXPECT_EQ(busy->last(), false);
  }
}

TEST_F(OTPViewModelTest, ResendAndCallCarryTheirDeliveryMethodAndMapTheirReplies) {
  struct Case {
    test::InputSubject<rx::Unit>* tap;
    FakeReply reply;
    std::string method;
    State state;
  };
  const Case cases[] = {
      {&resend, FakeReply::json(200, R"({"message":"OTP resent"})"), "", {State::ResendOTPSuccess{"OTP resent"}}},
      {&call,
       FakeReply::json(200, R"({"message":"You will get a call"})"),
       "OBD",
       {State::ResendOTPSuccess{"You will get a call"}}},
      {&resend, FakeReply::json(200, "{}"), "", {State::ResendOTPFailure{generic}}},
      {&resend, FakeReply::json(200, R"({"message":""})"), "", {State::ResendOTPFailure{""}}},
      {&call,
       FakeReply::noConnection(),
       "OBD",
       {State::ResendOTPFailure{"No internet connection. Please check your network and try again."}}},
  };
  for (const auto& c : cases) {
    client->stub(HTTPMethod::post, "/login/resend/otp", c.reply);
    c.tap->send({});
    EXPECT_EQ(test::bodyOf(client->capturedRequests().back()),
              R"({"state":"otp-state","otpDeliveryMethod":")" + c.method + R"("})");
    EXPECT_EQ(states->values.at(states->values.size() - 2), (State{State::Loading{}}));
    EXPECT_EQ(states->last(), c.state);
  }
}

TEST_F(OTPViewModelTest, TheCountdownRunsFifteenSecondsAfterEachResend) {
  EXPECT_TRUE(timer->values.empty());
  EXPECT_TRUE(timerHidden->values.empty());
  EXPECT_EQ(hint->values, std::vector<std::string>{"Didn\u2019t receive OTP?"});
  EXPECT_EQ(resendShown->values, std::vector<bool>{false});

  client->stub(HTTPMethod::post, "/login/resend/otp", FakeReply::json(200, R"({"message":"OTP resent"})"));
  resend.send({});
  foundation::RunLoop::main().drain();
  EXPECT_EQ(timer->last(), "15 Seconds");
  EXPECT_EQ(hint->last(), "Waiting for OTP:");
  EXPECT_EQ(resendShown->last(), true);
  clock->advance(14s);
  EXPECT_EQ(timer->last(), "1 Second");
  clock->advance(1s);
  EXPECT_EQ(timer->last(), "0 Second");
  EXPECT_EQ(timerHidden->last(), true);
  EXPECT_EQ(hint->last(), "Didn\u2019t receive OTP?");
  EXPECT_EQ(resendShown->last(), false);
  EXPECT_EQ(callShown->values, resendShown->values);
  EXPECT_EQ(timer->values.size(), 16u);
  clock->advance(5s);
  EXPECT_EQ(timer->values.size(), 16u) << "no tick after the last";

  call.send({});
  foundation::RunLoop::main().drain();
  clock->advance(5s);
  call.send({});
  foundation::RunLoop::main().drain();
  EXPECT_EQ(timer->last(), "15 Seconds") << "a second tap restarts the countdown";
}

TEST_F(OTPViewModelTest, OnlyTheLatestVerificationIsDeliveredAndResendRunsBesideIt) {
  type("123456");
  client->setHoldReplies(true);
  client->stub(HTTPMethod::post, "/login/validate/otp", FakeReply::json(200, R"({"code":"c"})"));
  client->stub(HTTPMethod::post, "/login/resend/otp", FakeReply::json(200, R"({"message":"OTP resent"})"));
  verify.send({});
  verify.send({});
  resend.send({});
  EXPECT_EQ(client->cancelledCount(), 1u);
  client->deliverPending();
  EXPECT_EQ(std::count(states->values.begin(), states->values.end(), State{State::Success{"c"}}), 1);
  EXPECT_EQ(std::count(states->values.begin(), states->values.end(), State{State::ResendOTPSuccess{"OTP resent"}}), 1);
}

TEST_F(OTPViewModelTest, ATapBeforeEveryBoxHasReportedSendsNothing) {
  boxes[0].send(std::string("1"));
  verify.send({});
  EXPECT_EQ(requestCount(), 0u);
  EXPECT_TRUE(states->values.empty());
  test::Recorded<std::string> message(output.displayMessage);
  EXPECT_EQ(message.values, std::vector<std::string>{"OTP sent to ******3210"});
}

} // namespace
} // namespace vorara
