// The verify-passcode view model: the boxes submit themselves, the service's expiry codes, biometrics, and every
// success recorded for the expiry rule.
#include "Vorara/Passcode/PasscodeDates.h"
#include "Vorara/Passcode/VerifyPasscodeViewModel.h"
#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/tests/Login/LoginTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using State = VerifyPasscodeAPIState;
using device::LAErrorCode;
using device::LAOutcome;
using test::FakeReply;
using test::HTTPMethod;
using Text = std::optional<std::string>;

constexpr const char* validatePath = "/passcode/v2/user/1001/passcode/validate";
constexpr const char* verified = "Great! Your Passcode is verified successfully.";

class VerifyPasscodeViewModelTest : public test::ViewModelTest {
protected:
  void SetUp() override {
    ViewModelTest::SetUp();
    client->stub(HTTPMethod::post, validatePath, FakeReply::json(200, R"({"meta":{"code":"ZM_PC_SC_200"}})"));
  }

  void bind() {
    const VerifyPasscodeViewModel viewModel(service, "app-secret", "1001", keychain);
    output = viewModel.transform(VerifyPasscodeViewModel::Input{
        viewDidLoad.driver(), boxes[0].driver(), boxes[1].driver(), boxes[2].driver(), boxes[3].driver(),
        verify.driver(), faceID.driver(), switchAccount.driver(), forgot.driver()});
    states = std::make_unique<test::Recorded<State>>(output.apiResponse);
    busy = std::make_unique<test::Recorded<bool>>(output.activityIndicatorState);
    enabled = std::make_unique<test::Recorded<bool>>(output.verifyButtonState);
  }

  void type(const std::string& digits) {
    for (std::size_t i = 0; i < 4; ++i) {
      boxes[i].send(i < digits.size() ? digits.substr(i, 1) : std::string());
    }
  }

  std::optional<foundation::Date> storedVerification() {
    return passcode_dates::load(*keychain, KeychainStorageConstants::Passcode::lastVerifiedPasscodeDateKey);
  }

  std::shared_ptr<AnyKeychainStorage> keychain = std::make_shared<AnyKeychainStore>();
  std::array<test::InputSubject<Text>, 4> boxes;
  test::InputSubject<rx::Unit> viewDidLoad, verify, faceID, switchAccount, forgot;
  VerifyPasscodeViewModel::Output output;
  std::unique_ptr<test::Recorded<State>> states;
  std::unique_ptr<test::Recorded<bool>> busy, enabled;
};

TEST_F(VerifyPasscodeViewModelTest, TheFourthDigitSubmitsAndASuccessIsRecorded) {
  bind();
  client->setHoldReplies(true);
  type("1234");
  EXPECT_EQ(enabled->last(), true);
  ASSERT_EQ(requestCount(), 1u) << "no tap needed";
  EXPECT_EQ(test::bodyOf(request(0)), R"({"passcode":"1234"})");
  EXPECT_EQ(states->values, std::vector<State>{{State::Loading{}}});
  EXPECT_EQ(busy->last(), true);

  client->deliverPending();
  EXPECT_EQ(states->last(), (State{State::Success{verified}}));
  EXPECT_EQ(busy->last(), false);
  EXPECT_FALSE(AuthUserData::shared()->isPasscodeSessionExpired());
  EXPECT_EQ(storedVerification(), foundation::Date::now());
}

TEST_F(VerifyPasscodeViewModelTest, EachValidateReplyBecomesOneState) {
  struct Case {
    FakeReply reply;
    State state;
  };
  const Case cases[] = {
      {FakeReply::json(200, R"({"meta":{"code":"ZM_PC_SC_200","message":"Welcome back"}})"),
       {State::Success{"Welcome back"}}},
      {FakeReply::json(200, R"({"meta":{"message":""}})"), {State::Success{""}}},
      {FakeReply::json(200, R"({"data":"ok"})"), {State::Success{verified}}},
      {FakeReply::json(403, R"({"meta":{"code":"ZM_PC_EC_108","message":"Your passcode has expired"}})"),
       {State::Expired{"Your passcode has expired"}}},
      {FakeReply::json(403, R"({"meta":{"code":"ZM_PC_EC_106","message":"Too many logins"}})"),
       {State::Expired{"Too many logins"}}},
      {FakeReply::json(400, R"({"meta":{"code":"ZM_PC_EC_113","message":"Incorrect passcode"}})"),
       {State::Error{"Incorrect passcode"}}},
      {FakeReply::json(400, R"({"meta":{"code":"zm_pc_ec_108","message":"Incorrect passcode"}})"),
       {State::Error{"Incorrect passcode"}}},
      {FakeReply::json(400, R"({"meta":{"code":"ZM_PC_EC_108 ","message":"Incorrect passcode"}})"),
       {State::Error{"Incorrect passcode"}}},
      {FakeReply::timeout(), {State::Error{"The request timed out. Please try again."}}},
  };
  bind();
  type("123");
  for (const auto& c : cases) {
    client->stub(HTTPMethod::post, validatePath, c.reply);
    boxes[3].send(std::string());
    boxes[3].send(std::string("4"));
    EXPECT_EQ(states->last(), c.state);
    EXPECT_EQ(busy->last(), false);
  }
}

TEST_F(VerifyPasscodeViewModelTest, OnlyFourCharactersThatReadAsAnIntegerAreSent) {
  bind();
  struct Case {
    std::string entry;
    bool valid;
  };
  const Case cases[] = {{"12a4", false}, {"123", false},  {"+123", true},
                        {"-123", true},  {"+-12", false}, {"0000", true}};
  for (const auto& c : cases) {
    const auto before = requestCount();
    type(c.entry);
    EXPECT_EQ(enabled->last(), c.valid) << c.entry;
    EXPECT_EQ(requestCount() - before, c.valid ? 1u : 0u) << c.entry;
    type("");
  }
}

TEST_F(VerifyPasscodeViewModelTest, ANewEntryOrTapReplacesTheCheckInFlight) {
  bind();
  client->setHoldReplies(true);
  type("1234");
  boxes[3].send(std::string("5"));
  EXPECT_EQ(test::bodyOf(request(1)), R"({"passcode":"1235"})");
  EXPECT_EQ(client->cancelledCount(), 1u);
  verify.send({});
  EXPECT_EQ(test::bodyOf(request(2)), R"({"passcode":"1235"})");
  EXPECT_EQ(client->cancelledCount(), 2u);
  client->deliverPending();
  EXPECT_EQ(std::count(states->values.begin(), states->values.end(), State{State::Success{verified}}), 1);
}

TEST_F(VerifyPasscodeViewModelTest, BiometricsRunOnLoadAndOnTheButton) {
  struct Case {
    std::optional<LAOutcome> answer;
    std::optional<LAOutcome> availability;
    State state;
  };
  const Case cases[] = {
      {LAOutcome::succeeded(), std::nullopt, {State::Success{verified}}},
      {LAOutcome::failed(LAErrorCode::userCancel), std::nullopt, {State::PasscodeFallbackFromBiometric{}}},
      {LAOutcome::failed(LAErrorCode::userFallback), std::nullopt, {State::PasscodeFallbackFromBiometric{}}},
      {std::nullopt, LAOutcome::failed(LAErrorCode::biometryLockout), {State::BiometricError{"Face ID is locked."}}},
      {std::nullopt,
       LAOutcome::failed(LAErrorCode::biometryNotEnrolled),
       {State::BiometricError{"Face ID is not set up."}}},
  };
  for (const auto& c : cases) {
    device::LocalAuthenticationDevice::shared().reset();
    if (c.answer) {
      device::LocalAuthenticationDevice::shared().enqueueEvaluationOutcome(*c.answer);
    }
    if (c.availability) {
      device::LocalAuthenticationDevice::shared().setAvailability(
          device::LAPolicy::deviceOwnerAuthenticationWithBiometrics, *c.availability);
    }
    bind();
    viewDidLoad.send({});
    ASSERT_TRUE(runUntil([&] { return !states->values.empty(); }));
    EXPECT_EQ(states->values, std::vector<State>{c.state}) << "no loading for a biometric check";
    EXPECT_EQ(requestCount(), 0u);
  }
  EXPECT_NE(storedVerification(), std::nullopt) << "the biometric success was recorded";

  device::LocalAuthenticationDevice::shared().reset();
  device::LocalAuthenticationDevice::shared().enqueueEvaluationOutcome(LAOutcome::failed(LAErrorCode::userCancel));
  bind();
  viewDidLoad.send({});
  faceID.send({});
  ASSERT_TRUE(runUntil([&] { return states->values.size() == 2; }));
  EXPECT_EQ(device::LocalAuthenticationDevice::shared().evaluations().size(), 2u) << "the button asks again";
}

TEST_F(VerifyPasscodeViewModelTest, GreetingPictureAndBiometricHintFollowTheProfileAndDevice) {
  struct Case {
    std::optional<UserPersonalDetails> details;
    std::string greeting;
    PasscodeProfileImageType image;
  };
  const auto person = [](Text display, Text first, Text picture) {
    UserPersonalDetails d;
    d.displayName = display;
    d.firstName = first;
    d.lastName = "kumar";
    d.displayPicLocation = picture;
    return std::optional(d);
  };
  const Case cases[] = {
      {std::nullopt, "Hi There!", {PasscodeProfileImageType::Initials{"Hello Investor!"}}},
      {person("ravi kumar", "ravi", "https://cdn.duduv.test/p/1.png"),
       "Welcome, Ravi Kumar",
       {PasscodeProfileImageType::ImageURL{"https://cdn.duduv.test/p/1.png"}}},
      {person("", "ravi", ""), "Welcome, Ravi", {PasscodeProfileImageType::Initials{"Ravi Kumar"}}},
      {person(std::nullopt, std::nullopt, std::nullopt), "Hi There!", {PasscodeProfileImageType::Initials{"Kumar"}}},
  };
  for (const auto& c : cases) {
    UserData::shared()->personalDetails().accept(c.details);
    bind();
    test::Recorded<std::string> greeting(output.welcomeText);
    test::Recorded<PasscodeProfileImageType> image(output.profileImage);
    EXPECT_EQ(greeting.values, std::vector<std::string>{c.greeting});
    EXPECT_EQ(image.last(), c.image) << c.greeting;
  }

  device::LocalAuthenticationDevice::shared().setBiometryType(device::LABiometryType::touchID);
  bind();
  test::Recorded<BiometricHint> touch(output.biometricHint);
  EXPECT_EQ(touch.values, (std::vector<BiometricHint>{{"fingerprint1", "Verify using Touch ID"}}));
  device::LocalAuthenticationDevice::shared().setBiometryType(device::LABiometryType::none);
  bind();
  test::Recorded<BiometricHint> none(output.biometricHint);
  EXPECT_EQ(none.values, (std::vector<BiometricHint>{{std::nullopt, "Verify using Biometrics"}}));
}

} // namespace
} // namespace vorara
