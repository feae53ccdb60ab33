#include "Vorara/UserData/ServiceKit.h"
#include "Vorara/UserData/UserReadinessFlags.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using namespace ServiceKit;

std::optional<UserReadinessFlags> decoded(std::string_view json) {
  auto result = foundation::JSONDecoder::decode<UserReadinessFlags>(json);
  return result ? std::optional<UserReadinessFlags>(*result) : std::nullopt;
}

std::string encoded(const UserReadinessFlags& flags) {
  return foundation::JSONEncoder::encode(flags).value();
}

TEST(ServiceKitVocabularies, RawValuesRoundTripAndLookupsAreExact) {
  for (UserKYCStatus status : allUserKYCStatuses) {
    EXPECT_EQ(userKYCStatusFromRawValue(rawValue(status)), status);
  }
  for (HasInvestedStatus status : allHasInvestedStatuses) {
    EXPECT_EQ(hasInvestedStatusFromRawValue(rawValue(status)), status);
  }
  EXPECT_EQ(rawValue(UserKYCStatus::default_), "DEFAULT");
  EXPECT_EQ(rawValue(UserKYCStatus::kycUnderProcess), "KYCUNDERPROCESS");
  EXPECT_EQ(rawValue(UserKYCStatus::otherCRMVerificationStates), "otherCRMVerificationStates");
  EXPECT_EQ(rawValue(UserKYCStatus::kycOnHold), "KYCONHOLD");
  EXPECT_EQ(rawValue(HasInvestedStatus::inProcess), "INPROCESS");
  EXPECT_EQ(kycTypeFromRawValue("NORMAL_KYC"), KycType::normal);
  EXPECT_EQ(kycTypeFromRawValue("DIGILOCKER_INSTANT_KYC"), KycType::digilocker);
  EXPECT_EQ(kycTypeFromRawValue("normal_kyc"), std::nullopt);
  EXPECT_EQ(userKYCStatusFromRawValue("verified"), std::nullopt);
  EXPECT_EQ(userKYCStatusFromRawValue(" VERIFIED"), std::nullopt);
}

TEST(UserReadinessFlags, BuildingFromStatusWordsUpperCasesThemAndNeverFails) {
  struct Case {
    std::optional<std::string> word;
    std::optional<UserKYCStatus> status;
  };
  const std::vector<Case> cases{
      {"verified", UserKYCStatus::verified},
      {"Kycunderprocess", UserKYCStatus::kycUnderProcess},
      {"VERIFIED", UserKYCStatus::verified},
      // Upper-cased it is no raw value any more.
      {"otherCRMVerificationStates", std::nullopt},
      {" VERIFIED", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
      {"nonsense", std::nullopt},
  };
  for (const Case& c : cases) {
    const UserReadinessFlags flags(c.word, c.word, std::nullopt, c.word, c.word, std::nullopt, std::nullopt,
                                   std::nullopt);
    EXPECT_EQ(flags.isBankAdded, c.status) << c.word.value_or("(absent)");
    EXPECT_EQ(flags.isOtmAdded, c.status);
    EXPECT_EQ(flags.kycStatus, c.status);
    EXPECT_EQ(flags.isInvestmentReady, c.status);
  }
  const UserReadinessFlags invested(std::nullopt, std::nullopt, "inprocess", std::nullopt, std::nullopt, 3,
                                    UserDisplayInfo{"t", std::nullopt, std::nullopt, "#fff"}, "revoked because");
  EXPECT_EQ(invested.hasInvested, HasInvestedStatus::inProcess);
  EXPECT_EQ(invested.version, 3);
  EXPECT_EQ(invested.displayInfo->colorCode, "#fff");
  EXPECT_EQ(invested.revokeMsg, "revoked because");
}

TEST(UserReadinessFlags, DecodingIsExactAndAllOrNothing) {
  struct Case {
    const char* json;
    bool decodes;
  };
  const std::vector<Case> cases{
      {R"({})", true},
      {R"({"kycStatus":"VERIFIED"})", true},
      {R"({"isBankAdded":"otherCRMVerificationStates"})", true},
      {R"({"version":null,"revokeMsg":null,"displayInfo":null})", true},
      {R"({"unknownKey":[1,2,3],"kycStatus":"PARTIAL"})", true},
      {R"({"kycStatus":"verified"})", false},
      {R"({"kycStatus":"VERIFIED","isBankAdded":"NOPE"})", false},
      {R"({"hasInvested":"VERIFIED"})", false},
      {R"({"kycStatus":1})", false},
      {R"({"version":"2"})", false},
      {R"({"version":1.5})", false},
      {R"({"displayInfo":"text"})", false},
      {R"({"displayInfo":{"colorCode":5}})", false},
      {R"([])", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decoded(c.json).has_value(), c.decodes) << c.json;
  }
  const auto flags = decoded(R"({"kycStatus":"VERIFIED","isBankAdded":"otherCRMVerificationStates",)"
                             R"("hasInvested":"HASINVESTED","version":null})");
  EXPECT_EQ(flags->kycStatus, UserKYCStatus::verified);
  EXPECT_EQ(flags->isBankAdded, UserKYCStatus::otherCRMVerificationStates);
  EXPECT_EQ(flags->hasInvested, HasInvestedStatus::hasInvested);
  EXPECT_EQ(flags->version, std::nullopt);
  EXPECT_EQ(flags->isOtmAdded, std::nullopt);
}

TEST(UserReadinessFlags, EncodingWritesPresentFieldsOnlyAndRoundTrips) {
  EXPECT_EQ(encoded(UserReadinessFlags{}), "{}");
  UserReadinessFlags flags;
  flags.kycStatus = UserKYCStatus::kycOnHold;
  flags.isOtmAdded = UserKYCStatus::otherCRMVerificationStates;
  flags.version = 7;
  flags.displayInfo = UserDisplayInfo{"Title", std::nullopt, "Description", std::nullopt};
  flags.hasInvested = HasInvestedStatus::notInvested;
  flags.revokeMsg = "why";
  const std::string json = encoded(flags);
  EXPECT_EQ(json, R"({"kycStatus":"KYCONHOLD","isOtmAdded":"otherCRMVerificationStates","version":7,)"
                  R"("displayInfo":{"investmentReadinessTitle":"Title","investmentReadinessDescription":)"
                  R"("Description"},"hasInvested":"NOTINVESTED","revokeMsg":"why"})");
  const auto back = decoded(json);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, flags);
  EXPECT_EQ(back->version, 7);
  EXPECT_EQ(back->revokeMsg, "why");
}

TEST(UserReadinessFlags, EqualityIgnoresVersionAndRevokeMessage) {
  UserReadinessFlags a;
  a.kycStatus = UserKYCStatus::verified;
  a.version = 1;
  a.revokeMsg = "one";
  UserReadinessFlags b = a;
  b.version = 2;
  b.revokeMsg = "two";
  EXPECT_EQ(a, b);

  UserReadinessFlags withInfo = a;
  withInfo.displayInfo = UserDisplayInfo{"t", "u", "d", "#000"};
  UserReadinessFlags otherColour = withInfo;
  otherColour.displayInfo->colorCode = "#111";
  EXPECT_NE(withInfo, otherColour);

  UserReadinessFlags emptyInfo = a;
  emptyInfo.displayInfo = UserDisplayInfo{};
  EXPECT_NE(a, emptyInfo);

  UserReadinessFlags otherStatus = a;
  otherStatus.isBankAdded = UserKYCStatus::verified;
  EXPECT_NE(a, otherStatus);
}

} // namespace
} // namespace vorara
