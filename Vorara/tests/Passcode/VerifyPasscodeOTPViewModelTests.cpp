// The one-time-password step of a passcode reset.
#include "Vorara/Passcode/VerifyPasscodeOTPViewModel.h"
#include "Vorara/tests/Login/LoginTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using namespace std::chrono_literals;
using State = VerifyPasscodeOTPAPIState;
using test::FakeReply;
using test::HTTPMethod;
using Text = std::optional<std::string>;

constexpr const char* sendPath = "/passcode/v2/user/1001/sendOTP";
constexpr const char* generic = "Something went wrong, please try again later";

class VerifyPasscodeOTPViewModelTest : public test::ViewModelTest {
protected:
  void SetUp() override {
    ViewModelTest::SetUp();
    client->stub(
        HTTPMethod::get, sendPath,
        FakeReply::json(200, R"({"meta":{"code":"ZM_OTP_SC_200","message":"OTP sent"},"data":{"uuid":"u-1"}})"));
    const VerifyPasscodeOTPViewModel viewModel(service, "1001");
    output = viewModel.transform(VerifyPasscodeOTPViewModel::Input{
        viewDidLoad.driver(), boxes[0].driver(), boxes[1].driver(), boxes[2].driver(), boxes[3].driver(),
        boxes[4].driver(), boxes[5].driver(), verify.driver(), resend.driver()});
    sent = std::make_unique<test::Recorded<SendPasscodeOTPResult>>(output.sendOTPAPIResponse);
    states = std::make_unique<test::Recorded<State>>(output.apiResponse);
    busy = std::make_unique<test::Recorded<bool>>(output.activityIndicatorState);
    enabled = std::make_unique<test::Recorded<bool>>(output.verifyButtonState);
    timer = std::make_unique<test::Recorded<std::string>>(output.timerHint);
    resendShown = std::make_unique<test::Recorded<bool>>(output.resendOTPButtonState);
  }
  void type(const std::string& digits) {
    for (std::size_t i = 0; i < 6; ++i) {
      boxes[i].send(i < digits.size() ? digits.substr(i, 1) : std::string());
    }
  }

  std::array<test::InputSubject<Text>, 6> boxes;
  test::InputSubject<rx::Unit> viewDidLoad, verify, resend;
  VerifyPasscodeOTPViewModel::Output output;
  std::unique_ptr<test::Recorded<SendPasscodeOTPResult>> sent;
  std::unique_ptr<test::Recorded<State>> states;
  std::unique_ptr<test::Recorded<bool>> busy, enabled, resendShown;
  std::unique_ptr<test::Recorded<std::string>> timer;
};

TEST_F(VerifyPasscodeOTPViewModelTest, LoadingTheScreenSendsAnOTPWithoutAState) {
  viewDidLoad.send({});
  ASSERT_EQ(sent->values.size(), 1u);
  EXPECT_TRUE(sent->values[0].has_value());
  EXPECT_EQ(test::pathOf(request(0)), sendPath);
  EXPECT_TRUE(states->values.empty());

  client->stub(HTTPMethod::get, sendPath, FakeReply::timeout());
  viewDidLoad.send({});
  ASSERT_EQ(sent->values.size(), 2u);
  EXPECT_FALSE(sent->values[1].has_value());
  EXPECT_TRUE(states->values.empty()) << "a failed first send shows nothing";
}

TEST_F(VerifyPasscodeOTPViewModelTest, EachValidationReplyBecomesOneState) {
  struct Case {
    FakeReply reply;
    State state;
  };
  const Case cases[] = {
      {FakeReply::json(200, R"({"meta":{"code":"ZM_OTP_SC_200"}})"), {State::Success{"OTP verified successfully."}}},
      {FakeReply::json(200, R"({"meta":{"message":""}})"), {State::Success{""}}},
      {FakeReply::json(403, R"({"meta":{"code":"ZM_OTP_EC_400403","message":"Too many wrong OTPs"}})"),
       {State::MaxAttemptsReached{"Too many wrong OTPs"}}},
      {FakeReply::json(400, R"({"meta":{"code":"ZM_OTP_EC_400401","message":"Incorrect OTP"}})"),
       {State::Error{"Incorrect OTP"}}},
      {FakeReply::timeout(), {State::Error{"The request timed out. Please try again."}}},
  };
  type("48291");
  EXPECT_EQ(enabled->last(), false);
  boxes[5].send(std::string("3"));
  EXPECT_EQ(enabled->last(), true);
  for (const auto& c : cases) {
    client->stub(HTTPMethod::get, "/passcode/v2/user/1001/otp/482913/validate", c.reply);
    verify.send({});
    EXPECT_EQ(states->values.at(states->values.size() - 2), (State{State::Loading{}}));
    EXPECT_EQ(states->last(), c.state);
    EXPECT_EQ(busy->last(), false);
  }
}

TEST_F(VerifyPasscodeOTPViewModelTest, ResendNeedsTheSuccessCodeAndRestartsTheCountdown) {
  struct Case {
    FakeReply reply;
    State state;
  };
  const Case cases[] = {
      {FakeReply::json(200, R"({"meta":{"code":"ZM_OTP_SC_200","message":"OTP sent again"}})"),
       {State::ResendOTPSuccess{"OTP sent again"}}},
      {FakeReply::json(200, R"({"meta":{"code":"ZM_OTP_SC_200"}})"), {State::ResendOTPSuccess{""}}},
      {FakeReply::json(200, R"({"meta":{"code":"ZM_OTP_EC_1","message":"Limit reached"}})"),
       {State::ResendOTPFailure{"Limit reached"}}},
      {FakeReply::json(200, R"({"meta":{"code":"ZM_OTP_EC_1"}})"), {State::ResendOTPFailure{generic}}},
      {FakeReply::noConnection(),
       {State::ResendOTPFailure{"No internet connection. Please check your network and try again."}}},
  };
  for (const auto& c : cases) {
    client->stub(HTTPMethod::get, sendPath, c.reply);
    resend.send({});
    EXPECT_EQ(states->last(), c.state);
  }
  EXPECT_EQ(resendShown->values.front(), false);
  foundation::RunLoop::main().drain();
  clock->advance(5s);
  resend.send({});
  foundation::RunLoop::main().drain();
  EXPECT_EQ(timer->last(), "15 Seconds");
  EXPECT_EQ(resendShown->last(), true);
  clock->advance(15s);
  EXPECT_EQ(timer->last(), "0 Second");
  EXPECT_EQ(resendShown->last(), false);
}

} // namespace
} // namespace vorara
