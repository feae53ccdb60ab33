#include "Razeve/AccountStatus/SubscriptionPlanManager.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include "Razeve/tests/Support/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using networking::HTTPMethod;
using razeve::test::FakeSession;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;
using razeve::MiniAppStatusAnswer;
using razeve::SubscriptionPlanManager;
using razeve::UserMiniAppStatus;

namespace {

constexpr const char* bucketsPath = "/onboarding/v3/fe/user/4242/product/EQUITY/investmentReadiness";

/// A buckets reply whose cash entry has the given readiness and, after a bank step, the given fee steps.
std::string cashReply(const std::string& crossOnboarding, const std::string& irStatus,
                      const std::string& feeSteps = R"({"code":"SUBSCRIPTION_FEE"})") {
  return R"({"data":{)" + crossOnboarding + R"("bucketWiseSubproductIR":[{"subProduct":"CASH","irStatus":")" +
         irStatus + R"(","buckets":[{"code":"EQ_KYC","steps":[]},{"code":"EQ_ONB","steps":[{"code":"BANK"},)" +
         feeSteps + R"(]}]}]}})";
}

std::string feeStep(int planId) {
  return R"({"code":"SUBSCRIPTION_FEE","additionalData":{"planId":)" + std::to_string(planId) + "}}";
}

vevirir::EQKYCBucketsResponseModel payload(const std::string& reply) {
  const auto decoded =
      foundation::JSONDecoder::decode<networking::APIClientResponseModel<vevirir::EQKYCBucketsResponseModel>>(reply);
  EXPECT_TRUE(decoded) << reply;
  return *decoded->data;
}

class SubscriptionPlanManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() /
            ("eq-plan-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(home_);
    ::setenv("DUDUV_HOME", home_.c_str(), 1);
    foundation::UserDefaults::resetStandardForTesting();
    razeve::test::configureTestAPIClient();
    session_->save({"token", 4242});
  }
  void TearDown() override {
    networking::APIClient::resetForTesting();
    foundation::UserDefaults::resetStandardForTesting();
    ::unsetenv("DUDUV_HOME");
    std::filesystem::remove_all(home_);
  }

  /// The answers of one subscription (exactly one is expected) and whether it completed.
  std::vector<MiniAppStatusAnswer> ask() {
    std::vector<MiniAppStatusAnswer> answers;
    bool completed = false;
    manager_->userMiniAppStatus().subscribe([&](const MiniAppStatusAnswer& a) { answers.push_back(a); }, {},
                                            [&] { completed = true; });
    EXPECT_TRUE(completed);
    return answers;
  }
  std::size_t requests() const { return fake_->capturedRequests().size(); }
  std::optional<bool> storedFlag() const {
    return vorara::OptionalUserDefaultStorage<bool>(SubscriptionPlanManager::shouldBlockUserKey).get();
  }

  std::filesystem::path home_;
  std::shared_ptr<FakeAPIClient> fake_ = std::make_shared<FakeAPIClient>();
  std::shared_ptr<FakeSession> session_ = std::make_shared<FakeSession>();
  std::shared_ptr<SubscriptionPlanManager> manager_ = SubscriptionPlanManager::make(fake_, session_);
};

const MiniAppStatusAnswer none{std::nullopt, std::nullopt};
const MiniAppStatusAnswer inOrder{false, UserMiniAppStatus::unblock};
const MiniAppStatusAnswer mustUpgrade{true, UserMiniAppStatus::upgrade};
const MiniAppStatusAnswer mustOpenAccount{true, UserMiniAppStatus::block};

} // namespace

TEST(PlanRules, TheFirstCashEntryDecides) {
  const std::string cross = R"("isCrossOnboarding":true,)";
  struct Case {
    const char* name;
    std::string reply;
    bool flag;
    MiniAppStatusAnswer answer;
  };
  const std::vector<Case> cases{
      {"pending, cross-onboarded", cashReply(cross, "PENDING"), true, mustOpenAccount},
      {"pending, not cross-onboarded", cashReply("", "PENDING"), false, inOrder},
      {"active, plan 2", cashReply(cross, "ACTIVE", feeStep(2)), false, inOrder},
      {"active, plan 3", cashReply(cross, "ACTIVE", feeStep(3)), true, mustUpgrade},
      {"active, first fee step decides", cashReply(cross, "ACTIVE", feeStep(2) + "," + feeStep(3)), false, inOrder},
      {"active, fee step without plan", cashReply(cross, "ACTIVE"), false, inOrder},
      {"active, not cross-onboarded, plan 3", cashReply(R"("isCrossOnboarding":false,)", "ACTIVE", feeStep(3)), false,
       inOrder},
      {"on hold", cashReply(cross, "ON_HOLD"), false, inOrder},
      {"only futures and options",
       R"({"data":{"isCrossOnboarding":true,"bucketWiseSubproductIR":[{"subProduct":"FO","irStatus":"PENDING"}]}})",
       false, none},
      {"cash without readiness status", R"({"data":{"bucketWiseSubproductIR":[{"subProduct":"CASH"}]}})", false, none},
      {"no entries", R"({"data":{}})", false, none},
      {"second cash entry ignored",
       R"({"data":{"isCrossOnboarding":true,"bucketWiseSubproductIR":[{"subProduct":"CASH","irStatus":"ACTIVE"},)"
       R"({"subProduct":"CASH","irStatus":"PENDING"}]}})",
       false, inOrder},
  };
  for (const auto& c : cases) {
    const auto decision = razeve::evaluatePlan(payload(c.reply));
    EXPECT_EQ(decision.shouldBlockUser, c.flag) << c.name;
    EXPECT_EQ(decision.answer, c.answer) << c.name;
  }
}

TEST_F(SubscriptionPlanManagerTest, AUserFoundInOrderIsNotAskedAboutAgain) {
  fake_->stub(HTTPMethod::get, bucketsPath, FakeReply::json(200, cashReply("", "ACTIVE")));
  EXPECT_EQ(ask(), std::vector{inOrder});
  EXPECT_EQ(storedFlag(), false);
  EXPECT_EQ(ask(), std::vector{inOrder});
  EXPECT_EQ(requests(), 1u);
}

TEST_F(SubscriptionPlanManagerTest, ABlockedUserIsAskedAboutOnEverySubscription) {
  fake_->stub(HTTPMethod::get, bucketsPath,
              FakeReply::json(200, cashReply(R"("isCrossOnboarding":true,)", "PENDING")));
  EXPECT_EQ(ask(), std::vector{mustOpenAccount});
  EXPECT_EQ(ask(), std::vector{mustOpenAccount});
  EXPECT_EQ(requests(), 2u);
  EXPECT_EQ(storedFlag(), true);
}

TEST_F(SubscriptionPlanManagerTest, ClearingTheCacheAsksTheBackEndAgain) {
  vorara::OptionalUserDefaultStorage<bool>(SubscriptionPlanManager::shouldBlockUserKey).set(false);
  manager_->clearCache();
  EXPECT_EQ(storedFlag(), std::nullopt);
  fake_->stub(HTTPMethod::get, bucketsPath, FakeReply::json(200, cashReply("", "ACTIVE")));
  EXPECT_EQ(ask(), std::vector{inOrder});
  EXPECT_EQ(requests(), 1u);
}

TEST_F(SubscriptionPlanManagerTest, NoSessionOrNoUsableReplyAnswersNothingAndKeepsTheFlag) {
  session_->signOut();
  EXPECT_EQ(ask(), std::vector{none});
  EXPECT_EQ(requests(), 0u);

  session_->save({"token", 4242});
  vorara::OptionalUserDefaultStorage<bool>(SubscriptionPlanManager::shouldBlockUserKey).set(true);
  for (const auto& reply : {FakeReply::timeout(), FakeReply::json(500, "{}"), FakeReply::json(200, "{}")}) {
    fake_->stub(HTTPMethod::get, bucketsPath, reply);
    EXPECT_EQ(ask(), std::vector{none});
    EXPECT_EQ(storedFlag(), true);
  }
}

TEST_F(SubscriptionPlanManagerTest, AReplyWithoutACashEntryStillMarksTheUserInOrder) {
  fake_->stub(HTTPMethod::get, bucketsPath,
              FakeReply::json(200, R"({"data":{"bucketWiseSubproductIR":[{"subProduct":"FO","irStatus":"ACTIVE"}]}})"));
  EXPECT_EQ(ask(), std::vector{none});
  EXPECT_EQ(ask(), std::vector{inOrder});
  EXPECT_EQ(requests(), 1u);
}
