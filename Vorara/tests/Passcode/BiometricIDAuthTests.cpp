// Touch ID / Face ID over the device's local-authentication stand-in.
#include "Vorara/Passcode/BiometricIDAuth.h"
#include "Vorara/tests/Login/LoginTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using device::LABiometryType;
using device::LAErrorCode;
using device::LAOutcome;
using device::LAPolicy;

struct Outcome {
  std::optional<bool> value;
  std::optional<std::string> error; // the description, "<none>" without one
  bool onMain = false;
};

class BiometricIDAuthTest : public test::ViewModelTest {
protected:
  Outcome verify() {
    auto auth = BiometricIDAuth::make();
    Outcome outcome;
    bool done = false;
    auto subscription = auth->verify().asObservable().subscribe(
        [&](bool v) {
          outcome.value = v;
          outcome.onMain = foundation::isMainThread();
          done = true;
        },
        [&](std::exception_ptr e) {
          outcome.error = describe(e);
          outcome.onMain = foundation::isMainThread();
          done = true;
        });
    EXPECT_TRUE(runUntil([&] { return done; }));
    return outcome;
  }
  static std::string describe(std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const BiometricIDAuth::BiometricError& error) {
      return error.errorDescription().value_or("<none>");
    }
  }
  device::LocalAuthenticationDevice& device() { return device::LocalAuthenticationDevice::shared(); }
};

TEST_F(BiometricIDAuthTest, AnEnrolledFaceMatchesThroughThePrompt) {
  const auto outcome = verify();
  EXPECT_EQ(outcome.value, true);
  EXPECT_TRUE(outcome.onMain);
  ASSERT_EQ(device().evaluations().size(), 1u);
  EXPECT_EQ(device().evaluations()[0].localizedReason, "Validate Passcode");
  EXPECT_EQ(device().evaluations()[0].localizedFallbackTitle, "Enter Passcode");
  EXPECT_EQ(device().evaluations()[0].policy, LAPolicy::deviceOwnerAuthenticationWithBiometrics);
}

TEST_F(BiometricIDAuthTest, EveryFailureIsToldInWords) {
  struct Case {
    LABiometryType type;
    std::optional<LAOutcome> availability;
    std::optional<LAOutcome> answer;
    std::string description;
  };
  const Case cases[] = {
      {LABiometryType::none, std::nullopt, std::nullopt, "Biometric is not available."},
      {LABiometryType::touchID, LAOutcome::failed(LAErrorCode::biometryNotEnrolled), std::nullopt,
       "Touch ID is not set up."},
      {LABiometryType::faceID, LAOutcome::failed(LAErrorCode::biometryNotEnrolled), std::nullopt,
       "Face ID is not set up."},
      {LABiometryType::faceID, LAOutcome::failed(LAErrorCode::biometryLockout), std::nullopt, "Face ID is locked."},
      {LABiometryType::faceID, LAOutcome::failedWithoutError(), std::nullopt,
       "There was a problem verifying your Face ID"},
      {LABiometryType::faceID, std::nullopt, LAOutcome::failed(LAErrorCode::userCancel), "<none>"},
      {LABiometryType::touchID, std::nullopt, LAOutcome::failed(LAErrorCode::userFallback), "<none>"},
      {LABiometryType::faceID, std::nullopt, LAOutcome::failed(LAErrorCode::authenticationFailed),
       "There was a problem verifying your identity."},
      {LABiometryType::faceID, std::nullopt, LAOutcome::failed(LAErrorCode::systemCancel),
       "There was a problem verifying your Face ID"},
      {LABiometryType::touchID, std::nullopt, LAOutcome::failedWithoutError(),
       "There was a problem verifying your Touch ID"},
  };
  for (const auto& c : cases) {
    device().reset();
    device().setBiometryType(c.type);
    if (c.availability) {
      device().setAvailability(LAPolicy::deviceOwnerAuthenticationWithBiometrics, *c.availability);
    }
    if (c.answer) {
      device().enqueueEvaluationOutcome(*c.answer);
    }
    const auto outcome = verify();
    EXPECT_EQ(outcome.value, std::nullopt) << c.description;
    EXPECT_EQ(outcome.error, c.description);
  }
}

TEST_F(BiometricIDAuthTest, TheKindOfBiometryIsKnownAtOnce) {
  struct Case {
    LABiometryType type;
    std::optional<LAOutcome> availability;
    std::optional<BiometricIDAuth::BiometricType> kind;
  };
  const Case cases[] = {
      {LABiometryType::faceID, std::nullopt, BiometricIDAuth::BiometricType::faceID},
      {LABiometryType::touchID, std::nullopt, BiometricIDAuth::BiometricType::touchID},
      {LABiometryType::none, std::nullopt, std::nullopt},
      {LABiometryType::faceID, LAOutcome::failed(LAErrorCode::biometryNotEnrolled), std::nullopt},
  };
  for (const auto& c : cases) {
    device().reset();
    device().setBiometryType(c.type);
    if (c.availability) {
      device().setAvailability(LAPolicy::deviceOwnerAuthenticationWithBiometrics, *c.availability);
    }
    auto auth = BiometricIDAuth::make();
    std::optional<BiometricIDAuth::BiometricType> kind;
    bool failed = false;
    auth->biometricType().subscribe([&](BiometricIDAuth::BiometricType t) { kind = t; },
                                    [&](std::exception_ptr) { failed = true; });
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(failed, !c.kind.has_value()) << "answered before the subscription returned";
  }
}

TEST(BiometricTypeTest, RawValuesReadBackExactly) {
  EXPECT_EQ(biometricTypeFromRawValue("Touch ID"), BiometricIDAuth::BiometricType::touchID);
  EXPECT_EQ(biometricTypeFromRawValue("Face ID"), BiometricIDAuth::BiometricType::faceID);
  EXPECT_EQ(biometricTypeFromRawValue("Biometric"), BiometricIDAuth::BiometricType::unknown);
  EXPECT_EQ(biometricTypeFromRawValue("face id"), std::nullopt);
}

} // namespace
} // namespace vorara
