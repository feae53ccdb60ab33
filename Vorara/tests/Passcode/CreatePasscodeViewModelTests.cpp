// Setting a passcode in two steps, and replacing a forgotten one.
#include "Vorara/Passcode/CreatePasscodeViewModel.h"
#include "Vorara/tests/Login/LoginTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using State = CreatePasscodeAPIState;
using test::FakeReply;
using test::HTTPMethod;
using Text = std::optional<std::string>;

constexpr const char* setUp = "Great! Your Passcode is set up successfully.";
constexpr const char* mismatch = "Passcode and confirm passcode do not match";

class CreatePasscodeViewModelTest : public test::ViewModelTest {
protected:
  template <class ViewModel>
  void bind(const ViewModel& viewModel) {
    output = viewModel.transform(CreatePasscodeViewModel::Input{boxes[0].driver(), boxes[1].driver(), boxes[2].driver(),
                                                                boxes[3].driver(), tap.driver()});
    states = std::make_unique<test::Recorded<State>>(output.apiResponse);
    busy = std::make_unique<test::Recorded<bool>>(output.activityIndicatorState);
    enabled = std::make_unique<test::Recorded<bool>>(output.verifyButtonState);
    hint = std::make_unique<test::Recorded<std::string>>(output.hint);
    title = std::make_unique<test::Recorded<std::string>>(output.verifyButtonTitle);
  }
  void type(const std::string& digits) {
    for (std::size_t i = 0; i < 4; ++i) {
      boxes[i].send(i < digits.size() ? digits.substr(i, 1) : std::string());
    }
  }

  std::array<test::InputSubject<Text>, 4> boxes;
  test::InputSubject<rx::Unit> tap;
  CreatePasscodeViewModel::Output output;
  std::unique_ptr<test::Recorded<State>> states;
  std::unique_ptr<test::Recorded<bool>> busy, enabled;
  std::unique_ptr<test::Recorded<std::string>> hint, title;
};

TEST_F(CreatePasscodeViewModelTest, TheSetStepHandsItsEntryToTheConfirmStep) {
  bind(CreatePasscodeViewModel(service, CreatePasscodeScreenType::set(), "app-secret"));
  EXPECT_EQ(hint->values, std::vector<std::string>{"Set your Passcode"});
  EXPECT_EQ(title->values, std::vector<std::string>{"Proceed"});
  EXPECT_EQ(busy->values, std::vector<bool>{false});
  EXPECT_TRUE(enabled->values.empty());
  tap.send({});
  type("4821");
  EXPECT_EQ(enabled->last(), true);
  tap.send({});
  EXPECT_EQ(states->values, (std::vector<State>{{State::Confirm{""}}, {State::Confirm{"4821"}}}));
  EXPECT_EQ(requestCount(), 0u);
}

TEST_F(CreatePasscodeViewModelTest, AMatchingConfirmationCreatesThePasscodeAndMarksTheSession) {
  client->stub(HTTPMethod::post, "/passcode/v2/user/1001/passcode", FakeReply::json(201, R"({"data":"created"})"));
  bind(CreatePasscodeViewModel(service, CreatePasscodeScreenType::confirm("4821", "1001"), "app-secret"));
  EXPECT_EQ(hint->values, std::vector<std::string>{"Confirm Passcode"});
  EXPECT_EQ(title->values, std::vector<std::string>{"Submit"});
  type("4821");
  tap.send({});
  EXPECT_EQ(states->values, (std::vector<State>{{State::Loading{"4821", "1001"}}, {State::Success{setUp}}}));
  EXPECT_EQ(busy->values, (std::vector<bool>{true, false}));
  EXPECT_EQ(test::bodyOf(request(0)), R"({"passcode":"4821","confirmPasscode":"4821"})");
  EXPECT_EQ(AuthUserData::shared()->userPasscodeState(), "set");
  EXPECT_FALSE(AuthUserData::shared()->isPasscodeSessionExpired());
}

TEST_F(CreatePasscodeViewModelTest, AMismatchOrAFailureStoresNothing) {
  client->stub(HTTPMethod::post, "/passcode/v2/user/1001/passcode",
               FakeReply::json(400, R"({"meta":{"code":"ZM_PC_EC_113","message":"Passcodes differ"}})"));
  bind(CreatePasscodeViewModel(service, CreatePasscodeScreenType::confirm("4821", "1001"), "app-secret"));
  type("4822");
  tap.send({});
  EXPECT_EQ(states->values, std::vector<State>{{State::Mismatch{mismatch}}});
  EXPECT_EQ(requestCount(), 0u);
  boxes[3].send(std::string("1"));
  tap.send({});
  EXPECT_EQ(states->last(), (State{State::Error{"Passcodes differ"}})) << "the create step reads no code";
  EXPECT_EQ(AuthUserData::shared()->userPasscodeState(), std::nullopt);
  EXPECT_TRUE(AuthUserData::shared()->isPasscodeSessionExpired());
}

TEST_F(CreatePasscodeViewModelTest, AResetTurnsTheServersMismatchCodeIntoAMismatch) {
  struct Case {
    FakeReply reply;
    State state;
  };
  const Case cases[] = {
      {FakeReply::json(400, R"({"meta":{"code":"ZM_PC_EC_113","message":"Passcode reused"}})"),
       {State::Mismatch{"Passcode reused"}}},
      {FakeReply::json(400, R"({"meta":{"code":"ZM_PC_EC_112","message":"Not allowed"}})"),
       {State::Error{"Not allowed"}}},
      {FakeReply::json(400, "not json"), {State::Error{"Something went wrong, please try again later"}}},
      {FakeReply::noConnection(), {State::Error{"No internet connection. Please check your network and try again."}}},
      {FakeReply::json(200, R"({"meta":{"message":"Passcode changed"}})"), {State::Success{"Passcode changed"}}},
  };
  for (const auto& c : cases) {
    client->stub(HTTPMethod::post, "/passcode/v2/user/1001/passcode/reset", c.reply);
    bind(ForgotPasscodeViewModel(service, CreatePasscodeScreenType::confirm("4821", "1001"), "app-secret"));
    type("4821");
    tap.send({});
    EXPECT_EQ(states->values, (std::vector<State>{{State::Loading{"4821", "1001"}}, c.state}));
  }
  EXPECT_EQ(test::pathOf(request(0)), "/passcode/v2/user/1001/passcode/reset");
  EXPECT_EQ(AuthUserData::shared()->userPasscodeState(), "set") << "after the successful reset";
}

} // namespace
} // namespace vorara
