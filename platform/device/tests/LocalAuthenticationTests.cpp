#include "platform/device/LocalAuthentication.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace device;

class LocalAuthenticationTest : public testing::Test {
protected:
  void SetUp() override { LocalAuthenticationDevice::shared().reset(); }
  void TearDown() override { LocalAuthenticationDevice::shared().reset(); }

  struct Reply {
    bool arrived = false;
    bool success = false;
    std::optional<LAError> error;
    std::thread::id thread;
  };

  // Evaluates and waits for the reply, which comes on a background queue; like the app, the reply is moved to
  // the main queue.
  Reply evaluate(LAContext& context, LAPolicy policy = LAPolicy::deviceOwnerAuthenticationWithBiometrics) {
    auto reply = std::make_shared<Reply>();
    context.evaluatePolicy(policy, "Validate Passcode", [reply](bool success, std::optional<LAError> error) {
      const auto thread = std::this_thread::get_id();
      foundation::DispatchQueue::main()->async([reply, success, error, thread] {
        reply->success = success;
        reply->error = error;
        reply->thread = thread;
        reply->arrived = true;
      });
    });
    EXPECT_FALSE(reply->arrived);
    EXPECT_TRUE(foundation::RunLoop::main().runUntil([reply] { return reply->arrived; }));
    EXPECT_NE(reply->thread, std::this_thread::get_id());
    return *reply;
  }
};

TEST(LAErrorCodeTable, RawValuesRunFromMinusOneToMinusTen) {
  const std::vector<std::pair<LAErrorCode, int>> table{
      {LAErrorCode::authenticationFailed, -1},
      {LAErrorCode::userCancel, -2},
      {LAErrorCode::userFallback, -3},
      {LAErrorCode::systemCancel, -4},
      {LAErrorCode::passcodeNotSet, -5},
      {LAErrorCode::biometryNotAvailable, -6},
      {LAErrorCode::biometryNotEnrolled, -7},
      {LAErrorCode::biometryLockout, -8},
      {LAErrorCode::appCancel, -9},
      {LAErrorCode::invalidContext, -10},
  };
  ASSERT_EQ(table.size(), allLAErrorCodes.size());
  for (const auto& [code, raw] : table) {
    EXPECT_EQ(rawValue(code), raw);
    EXPECT_EQ(laErrorCodeFromRawValue(raw), code);
    const LAError error = LAError::make(code);
    EXPECT_EQ(error.domain, laErrorDomain);
    EXPECT_EQ(error.code, raw);
    EXPECT_FALSE(error.localizedDescription.empty());
    EXPECT_EQ(error.laCode(), code);
  }
  EXPECT_EQ(laErrorCodeFromRawValue(0), std::nullopt);
  EXPECT_EQ(laErrorCodeFromRawValue(-11), std::nullopt);
  EXPECT_EQ((LAError{"OtherDomain", -8, "x"}).laCode(), std::nullopt);
}

TEST_F(LocalAuthenticationTest, BiometryKindIsKnownOnlyAfterACheck) {
  const std::vector<LABiometryType> kinds{LABiometryType::touchID, LABiometryType::faceID};
  for (LABiometryType kind : kinds) {
    LocalAuthenticationDevice::shared().setBiometryType(kind);
    LAContext context;
    EXPECT_EQ(context.biometryType(), LABiometryType::none);
    std::optional<LAError> error;
    EXPECT_TRUE(context.canEvaluatePolicy(LAPolicy::deviceOwnerAuthenticationWithBiometrics, error));
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(context.biometryType(), kind);
  }
}

TEST_F(LocalAuthenticationTest, WithoutBiometryTheBiometricCheckFailsButThePasscodeOneDoesNot) {
  LocalAuthenticationDevice::shared().setBiometryType(LABiometryType::none);
  LAContext context;
  std::optional<LAError> error;
  EXPECT_FALSE(context.canEvaluatePolicy(LAPolicy::deviceOwnerAuthenticationWithBiometrics, error));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->laCode(), LAErrorCode::biometryNotAvailable);
  EXPECT_EQ(context.biometryType(), LABiometryType::none);

  std::optional<LAError> ownerError;
  EXPECT_TRUE(context.canEvaluatePolicy(LAPolicy::deviceOwnerAuthentication, ownerError));
  EXPECT_EQ(ownerError, std::nullopt);
}

TEST_F(LocalAuthenticationTest, ACheckCanFailWithAnyCodeOrWithoutError) {
  auto& device = LocalAuthenticationDevice::shared();
  for (LAErrorCode code : allLAErrorCodes) {
    device.setAvailability(LAPolicy::deviceOwnerAuthenticationWithBiometrics, LAOutcome::failed(code));
    LAContext context;
    std::optional<LAError> error;
    EXPECT_FALSE(context.canEvaluatePolicy(LAPolicy::deviceOwnerAuthenticationWithBiometrics, error));
    EXPECT_EQ(error, LAError::make(code));
  }
  device.setAvailability(LAPolicy::deviceOwnerAuthenticationWithBiometrics, LAOutcome::failedWithoutError());
  LAContext context;
  std::optional<LAError> slot = LAError::make(LAErrorCode::appCancel);
  EXPECT_FALSE(context.canEvaluatePolicy(LAPolicy::deviceOwnerAuthenticationWithBiometrics, slot));
  EXPECT_EQ(slot, std::nullopt);
}

TEST_F(LocalAuthenticationTest, EvaluationRepliesWithEachScriptedAnswerInOrder) {
  auto& device = LocalAuthenticationDevice::shared();
  for (LAErrorCode code : allLAErrorCodes) {
    device.enqueueEvaluationOutcome(LAOutcome::failed(code));
  }
  LAContext context;
  context.setLocalizedFallbackTitle("Enter Passcode");
  for (LAErrorCode code : allLAErrorCodes) {
    const Reply reply = evaluate(context);
    ASSERT_TRUE(reply.arrived);
    EXPECT_FALSE(reply.success);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->laCode(), code);
  }
  const Reply afterScript = evaluate(context); // back to the default answer
  EXPECT_TRUE(afterScript.success);
  EXPECT_EQ(afterScript.error, std::nullopt);

  const auto prompts = device.evaluations();
  ASSERT_EQ(prompts.size(), allLAErrorCodes.size() + 1);
  EXPECT_EQ(prompts[0].localizedReason, "Validate Passcode");
  EXPECT_EQ(prompts[0].localizedFallbackTitle, "Enter Passcode");
  EXPECT_EQ(prompts[0].policy, LAPolicy::deviceOwnerAuthenticationWithBiometrics);
}

TEST_F(LocalAuthenticationTest, FailureWithoutErrorAndDefaultAnswerAreSettable) {
  auto& device = LocalAuthenticationDevice::shared();
  device.setDefaultEvaluationOutcome(LAOutcome::failed(LAErrorCode::biometryLockout));
  device.enqueueEvaluationOutcome(LAOutcome::failedWithoutError());
  LAContext context;
  const Reply first = evaluate(context);
  EXPECT_FALSE(first.success);
  EXPECT_EQ(first.error, std::nullopt);
  const Reply second = evaluate(context);
  ASSERT_TRUE(second.error.has_value());
  EXPECT_EQ(second.error->code, -8);
}

TEST_F(LocalAuthenticationTest, APolicyThatCannotBeEvaluatedFailsWithoutAPrompt) {
  auto& device = LocalAuthenticationDevice::shared();
  device.setAvailability(LAPolicy::deviceOwnerAuthenticationWithBiometrics,
                         LAOutcome::failed(LAErrorCode::biometryNotEnrolled));
  device.enqueueEvaluationOutcome(LAOutcome::succeeded());
  LAContext context;
  const Reply reply = evaluate(context);
  EXPECT_FALSE(reply.success);
  ASSERT_TRUE(reply.error.has_value());
  EXPECT_EQ(reply.error->laCode(), LAErrorCode::biometryNotEnrolled);
  EXPECT_TRUE(device.evaluations().empty());
  // The passcode policy is still available and takes the queued answer.
  EXPECT_TRUE(evaluate(context, LAPolicy::deviceOwnerAuthentication).success);
}

} // namespace

namespace {

TEST_F(LocalAuthenticationTest, AnInteractivePromptAnswersWhenNothingIsQueued) {
  auto& device = LocalAuthenticationDevice::shared();
  std::vector<std::string> shown;
  std::function<void(LAOutcome)> pending;
  device.setInteractivePrompt([&](const LAEvaluation& evaluation, std::function<void(LAOutcome)> answer) {
    shown.push_back(evaluation.localizedReason);
    pending = std::move(answer);
  });

  // A queued answer still comes first (tests answer in code), without showing the prompt.
  device.enqueueEvaluationOutcome(LAOutcome::failed(LAErrorCode::userCancel));
  LAContext context;
  EXPECT_EQ(evaluate(context).error->laCode(), LAErrorCode::userCancel);
  EXPECT_TRUE(shown.empty());

  // Then the person's answer, given later from outside the evaluation.
  auto reply = std::make_shared<std::optional<bool>>();
  context.evaluatePolicy(LAPolicy::deviceOwnerAuthenticationWithBiometrics, "Unlock Duduv",
                         [reply](bool success, std::optional<LAError>) {
                           foundation::DispatchQueue::main()->async([reply, success] { *reply = success; });
                         });
  ASSERT_EQ(shown, std::vector<std::string>{"Unlock Duduv"});
  ASSERT_TRUE(pending);
  foundation::RunLoop::main().drain();
  EXPECT_FALSE(reply->has_value()) << "no reply before the answer";
  pending(LAOutcome::failed(LAErrorCode::authenticationFailed));
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([reply] { return reply->has_value(); }));
  EXPECT_FALSE(**reply);
  EXPECT_EQ(device.evaluations().size(), 2U);

  // Without a prompt the default answer is back: deterministic for tests.
  device.reset();
  EXPECT_FALSE(device.hasInteractivePrompt());
  EXPECT_TRUE(evaluate(context).success);
}

} // namespace
