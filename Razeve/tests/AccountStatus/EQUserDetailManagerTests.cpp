#include "Razeve/AccountStatus/EQUserDetailManager.h"

#include "platform/foundation/RunLoop.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include "Razeve/tests/Support/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using networking::HTTPMethod;
using razeve::test::FakeSession;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;
using razeve::EQUserDetailManager;

namespace {

/// Every value one subscription delivered, and whether it completed.
template <class T>
struct Received {
  std::vector<std::optional<T>> values;
  bool completed = false;
};

template <class T>
Received<T> collect(const rx::Driver<std::optional<T>>& driver) {
  Received<T> received;
  driver.drive([&](const std::optional<T>& v) { received.values.push_back(v); }, [&] { received.completed = true; });
  foundation::RunLoop::main().drain();
  return received;
}

constexpr const char* panOfAsha = R"({"data":{"panNumber":"ABCDE1234F","personal":{"mobile":"9876543210"}}})";
constexpr const char* panOfRavi = R"({"data":{"panNumber":"PQRSX9876Z"}})";

class EQUserDetailManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    razeve::test::configureTestAPIClient();
    session_->save({"token-1", 4242});
  }
  void TearDown() override { networking::APIClient::resetForTesting(); }

  std::vector<std::string> sentPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : fake_->capturedRequests()) {
      paths.push_back(request.url.substr(request.url.find("/", request.url.find("//") + 2)));
    }
    return paths;
  }

  std::shared_ptr<FakeAPIClient> fake_ = std::make_shared<FakeAPIClient>();
  std::shared_ptr<FakeSession> session_ = std::make_shared<FakeSession>();
  std::shared_ptr<EQUserDetailManager> manager_ =
      EQUserDetailManager::make(std::make_shared<vorara::AnyService>(fake_), session_);
};

} // namespace

TEST_F(EQUserDetailManagerTest, AKeptRecordAnswersTheSameUserWithoutARequest) {
  fake_->stub(HTTPMethod::get, "/kyc/v1/user-detail/4242", FakeReply::json(200, panOfAsha));
  const auto first = collect(manager_->eqPan());
  ASSERT_EQ(first.values.size(), 1u);
  ASSERT_TRUE(first.values[0]);
  EXPECT_EQ(first.values[0]->panNumber, "ABCDE1234F");
  EXPECT_TRUE(first.completed);

  const auto second = collect(manager_->eqPan());
  ASSERT_EQ(second.values.size(), 1u);
  EXPECT_EQ(second.values[0]->mobile, "9876543210");
  EXPECT_TRUE(second.completed);
  EXPECT_EQ(sentPaths().size(), 1u);
}

TEST_F(EQUserDetailManagerTest, AnotherSignedInUserGetsOnlyTheirOwnRecord) {
  fake_->stub(HTTPMethod::get, "/kyc/v1/user-detail/4242", FakeReply::json(200, panOfAsha));
  fake_->stub(HTTPMethod::get, "/kyc/v1/user-detail/77", FakeReply::json(200, panOfRavi));
  collect(manager_->eqPan());

  session_->save({"token-2", 77});
  const auto ravi = collect(manager_->eqPan());
  ASSERT_EQ(ravi.values.size(), 1u);
  EXPECT_EQ(ravi.values[0]->panNumber, "PQRSX9876Z");
  EXPECT_EQ(sentPaths(), (std::vector<std::string>{"/kyc/v1/user-detail/4242?panNumber=true&personal=true",
                                                   "/kyc/v1/user-detail/77?panNumber=true&personal=true"}));
}

TEST_F(EQUserDetailManagerTest, AFailedRequestForTheNewUserNeverShowsThePreviousUsersRecord) {
  fake_->stub(HTTPMethod::get, "/kyc/v1/user-detail/4242", FakeReply::json(200, panOfAsha));
  fake_->stub(HTTPMethod::get, "/kyc/v1/user-detail/77", FakeReply::timeout());
  collect(manager_->eqPan());
  session_->save({"token-2", 77});
  const auto ravi = collect(manager_->eqPan());
  ASSERT_EQ(ravi.values.size(), 1u);
  EXPECT_FALSE(ravi.values[0].has_value());
}

TEST_F(EQUserDetailManagerTest, WithoutASessionNothingIsSentAndNothingKeptIsShown) {
  fake_->stub(HTTPMethod::get, "/zm/api/v1/users/4242", FakeReply::json(200, R"({"data":{"displayName":"Asha"}})"));
  collect(manager_->userDetails());
  session_->signOut();

  const auto signedOut = collect(manager_->userDetails());
  ASSERT_EQ(signedOut.values.size(), 1u);
  EXPECT_FALSE(signedOut.values[0].has_value());
  EXPECT_TRUE(signedOut.completed);
  EXPECT_EQ(sentPaths().size(), 1u);
}

TEST_F(EQUserDetailManagerTest, AbsentRecordsAreAskedForAgain) {
  struct Case {
    const char* name;
    FakeReply reply;
  };
  const Case cases[] = {
      {"failed request", FakeReply::timeout()},
      {"server error", FakeReply::json(500, R"({"success":false})")},
      {"success without data", FakeReply::json(200, R"({"success":true})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto manager = EQUserDetailManager::make(std::make_shared<vorara::AnyService>(fake_), session_);
    const auto before = sentPaths().size();
    fake_->stub(HTTPMethod::post, "/backoffice/user/v1/aof/4242", c.reply);
    const auto first = collect(manager->eqProfile());
    ASSERT_EQ(first.values.size(), 1u);
    EXPECT_FALSE(first.values[0].has_value());
    EXPECT_TRUE(first.completed);
    collect(manager->eqProfile());
    EXPECT_EQ(sentPaths().size(), before + 2);
  }
}

TEST_F(EQUserDetailManagerTest, TheProfileIsKeptFromItsDataWhateverSuccessSays) {
  fake_->stub(HTTPMethod::post, "/backoffice/user/v1/aof/4242",
              FakeReply::json(200, R"({"success":false,"data":{"ucc":"U42","boid":"1208"}})"));
  const auto profile = collect(manager_->eqProfile());
  ASSERT_TRUE(profile.values.at(0));
  EXPECT_EQ(profile.values[0]->ucc, "U42");
  collect(manager_->eqProfile());
  EXPECT_EQ(sentPaths().size(), 1u);
}

TEST_F(EQUserDetailManagerTest, CallsBeforeTheFirstReplyEachSendTheirOwnRequest) {
  fake_->setHoldReplies(true);
  fake_->stub(HTTPMethod::get, "/zm/api/v1/users/4242", FakeReply::json(200, R"({"data":{"displayName":"Asha"}})"));
  Received<vevirir::EQUserProfileResponseModel> first, second;
  manager_->userDetails().drive([&](const auto& v) { first.values.push_back(v); });
  manager_->userDetails().drive([&](const auto& v) { second.values.push_back(v); });
  EXPECT_EQ(sentPaths().size(), 2u);
  fake_->deliverPending();
  foundation::RunLoop::main().drain();
  ASSERT_EQ(first.values.size(), 1u);
  ASSERT_EQ(second.values.size(), 1u);
  EXPECT_EQ(second.values[0]->displayName, "Asha");
}
