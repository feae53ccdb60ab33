#include "Vorara/Session/AuthUserData.h"
#include "Vorara/Storage/KeychainPasswordItem.h"
#include "Vorara/UserData/UserData.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

#include <thread>

namespace vorara {
namespace {

using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

const std::string secretToken = "tok-profile-5b2e-never-in-clear-91d";

class UserDataTest : public test::FreshAppHome {
protected:
  void SetUp() override {
    test::FreshAppHome::SetUp();
    networking::APIClient(std::make_shared<networking::URLSession>())
        .setup(networking::APIClientConfig("1.0", "", "", "", "", "", "", "", "", "https", "ios", "",
                                           networking::APIClientEnvironment::production, "equity"),
               nullptr);
  }

  std::shared_ptr<UserData> makeStore() { return UserData::makeForTesting(client); }

  std::optional<std::string> profileItem(std::string_view account, const std::string& group = "") {
    return storedSecret("DoravOrova", std::string(account), group);
  }

  std::optional<ReadinessItems> fetchReadiness(UserData& store) {
    std::optional<ReadinessItems> answer;
    store.getReadinessItems([&answer](ReadinessItems items) { answer = std::move(items); });
    return answer;
  }

  std::shared_ptr<FakeAPIClient> client = std::make_shared<FakeAPIClient>();
};

TEST_F(UserDataTest, OnAFirstLaunchEveryFlagIsFalse) {
  auto store = makeStore();
  EXPECT_FALSE(store->isUserLoggedIn());
  EXPECT_FALSE(store->launchedBefore());
  EXPECT_FALSE(store->isMasked());
  EXPECT_FALSE(store->maskedState().value());
  EXPECT_FALSE(store->npsData()->isOptedIn());
  EXPECT_FALSE(store->getMFOptIn());
  EXPECT_EQ(store->personalDetails().value(), std::nullopt);
  EXPECT_EQ(store->readinessStatus().value(), std::nullopt);
  // Mirroring the masked state writes the entry at once.
  EXPECT_EQ(foundation::UserDefaults::standard().objectForKey("isMasked"), foundation::JSONValue(false));
}

TEST_F(UserDataTest, FlagsSurviveARelaunchAndTheMaskedStateStartsFromTheStoredFlag) {
  auto store = makeStore();
  store->setIsUserLoggedIn(true);
  store->setLaunchedBefore(true);
  store->setIsMasked(true);
  store->updateMFoptIn(true);
  restart();
  auto relaunched = makeStore();
  EXPECT_TRUE(relaunched->isUserLoggedIn());
  EXPECT_TRUE(relaunched->launchedBefore());
  EXPECT_TRUE(relaunched->maskedState().value());
  EXPECT_FALSE(relaunched->getMFOptIn()); // memory only
  relaunched->maskedState().accept(false);
  EXPECT_FALSE(relaunched->isMasked());
  EXPECT_FALSE(UserDefaultStorage<bool>("isMasked", true).get());
}

TEST_F(UserDataTest, OnlyTheMaskedRelayPresentAtCreationIsMirrored) {
  auto store = makeStore();
  rx::BehaviorRelay<bool> replacement(false);
  store->setMaskedState(replacement);
  replacement.accept(true);
  EXPECT_FALSE(store->isMasked());
  EXPECT_TRUE(store->maskedState().value());
}

TEST_F(UserDataTest, CredentialsNeedANumericIdentifierAndAToken) {
  struct Case {
    std::optional<std::string> storedId;
    std::optional<std::string> storedToken;
    std::optional<UserCredentials> credentials;
    std::optional<std::int64_t> userId;
  };
  const std::vector<Case> cases{
      {"12345", "token", UserCredentials{12345, "token"}, 12345},
      {"-12345", "token", UserCredentials{-12345, "token"}, -12345},
      {"12345", std::nullopt, std::nullopt, 12345},
      {"abc", "token", std::nullopt, std::nullopt},
      {"12 345", "token", std::nullopt, std::nullopt},
      {std::nullopt, "token", std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    restart();
    KeychainPasswordItem("DoravOrova", "userId", "").deleteItem();
    KeychainPasswordItem("DoravOrova", "AccessTokenResponseModel", "").deleteItem();
    if (c.storedId) {
      KeychainPasswordItem("DoravOrova", "userId", "").savePassword(*c.storedId);
    }
    if (c.storedToken) {
      KeychainPasswordItem("DoravOrova", "AccessTokenResponseModel", "").savePassword(*c.storedToken);
    }
    auto store = makeStore();
    EXPECT_EQ(store->credentials(), c.credentials) << c.storedId.value_or("(none)");
    EXPECT_EQ(store->getUserId(), c.userId) << c.storedId.value_or("(none)");
    EXPECT_EQ(store->getAuthToken(), c.storedToken);
  }
}

TEST_F(UserDataTest, AssigningCredentialsStoresTheIdentifierAsDecimalTextAndEmptyChangesNothing) {
  auto store = makeStore();
  store->setCredentials(UserCredentials{7, secretToken});
  EXPECT_EQ(profileItem("userId"), "7");
  EXPECT_EQ(profileItem("AccessTokenResponseModel"), secretToken);
  store->setCredentials(std::nullopt);
  EXPECT_EQ(store->credentials(), (UserCredentials{7, secretToken}));
  restart();
  EXPECT_EQ(makeStore()->credentials(), (UserCredentials{7, secretToken}));
}

TEST_F(UserDataTest, ProfileAndSessionShareTheirItemsOnlyWhenTheirAccessGroupsAreEqual) {
  AuthUserData::makeForTesting()->save({secretToken, 99});
  EXPECT_EQ(makeStore()->credentials(), (UserCredentials{99, secretToken}));

  EQStorageConstants::configure("group.session");
  AuthUserData::makeForTesting()->save({"session-only", 100});
  ZMStorageConstants::configure("group.profile");
  auto store = makeStore();
  EXPECT_EQ(store->credentials(), std::nullopt);
  store->setCredentials(UserCredentials{101, "profile-only"});
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), (networking::UserMeta{"session-only", 100}));
  EXPECT_EQ(profileItem("userId", "group.profile"), "101");
}

TEST_F(UserDataTest, TheReadinessRelayIsCopiedToTheKeychain) {
  // A copy from an earlier launch is removed by the empty start value.
  KeychainPasswordItem("DoravOrova", "readinessStatus", "").savePassword(R"({"kycStatus":"PARTIAL"})");
  auto store = makeStore();
  EXPECT_EQ(profileItem("readinessStatus"), std::nullopt);
  EXPECT_EQ(store->readinessStatus().value(), std::nullopt);

  UserReadinessFlags flags;
  flags.kycStatus = ServiceKit::UserKYCStatus::verified;
  flags.version = 4;
  store->readinessStatus().accept(flags);
  EXPECT_EQ(profileItem("readinessStatus"), R"({"kycStatus":"VERIFIED","version":4})");
}

TEST_F(UserDataTest, WithoutAStoredIdentifierReadinessIsAnsweredAtOnceWithoutARequest) {
  auto store = makeStore();
  EXPECT_EQ(fetchReadiness(*store), ReadinessItems{});
  KeychainPasswordItem("DoravOrova", "userId", "").savePassword("not a number");
  EXPECT_EQ(fetchReadiness(*makeStore()), ReadinessItems{});
  EXPECT_TRUE(client->capturedRequests().empty());
}

TEST_F(UserDataTest, ReadinessRepliesBecomeItemsAndAKycRoute) {
  const std::string items = R"([{"id":"pan","status":"DONE"}])";
  const std::vector<InvestmentReadinessItem> decoded{InvestmentReadinessItem{{}, "pan", {}, "DONE", {}, {}}};
  struct Case {
    const char* name;
    FakeReply reply;
    ReadinessItems expected;
  };
  const std::vector<Case> cases{
      {"items without a route",
       FakeReply::json(200, R"({"data":{"investmentReadiness":)" + items + "}}"),
       {decoded, ServiceKit::KycType::normal}},
      {"DigiLocker",
       FakeReply::json(200, R"({"data":{"kycType":"DIGILOCKER_INSTANT_KYC","investmentReadiness":)" + items + "}}"),
       {decoded, ServiceKit::KycType::digilocker}},
      {"an unknown route",
       FakeReply::json(200, R"({"data":{"kycType":"digilocker_instant_kyc",)"
                            R"("investmentReadiness":[]}})"),
       {std::vector<InvestmentReadinessItem>{}, ServiceKit::KycType::normal}},
      {"no item list", FakeReply::json(200, R"({"data":{"kycType":"NORMAL_KYC"}})"), {}},
      {"no payload", FakeReply::json(200, R"({"meta":{"code":"200"}})"), {}},
      {"a payload that does not decode", FakeReply::json(200, R"({"data":{"investmentReadiness":{}}})"), {}},
      {"a server error", FakeReply::json(500, R"({"meta":{"code":"500"}})"), {}},
      {"a time-out", FakeReply::timeout(), {}},
  };
  auto store = makeStore();
  store->setCredentials(UserCredentials{12345, secretToken});
  for (const Case& c : cases) {
    client->stub(networking::HTTPMethod::get, "/aggr/user/v1/mf-readiness", c.reply);
    EXPECT_EQ(fetchReadiness(*store), c.expected) << c.name;
  }
  ASSERT_EQ(client->capturedRequests().size(), cases.size());
  EXPECT_EQ(client->capturedRequests().front().httpMethod, "GET");
}

TEST_F(UserDataTest, TheReadinessAnswerArrivesOnTheClientsThread) {
  auto store = makeStore();
  store->setCredentials(UserCredentials{1, "t"});
  client->setHoldReplies(true);
  client->stub(networking::HTTPMethod::get, "/aggr/user/v1/mf-readiness",
               FakeReply::json(200, R"({"data":{"investmentReadiness":[]}})"));
  std::optional<std::thread::id> answeredOn;
  std::optional<ReadinessItems> answer;
  store->getReadinessItems([&](ReadinessItems items) {
    answeredOn = std::this_thread::get_id();
    answer = std::move(items);
  });
  EXPECT_EQ(answer, std::nullopt);
  std::thread::id clientThread;
  std::thread deliver([&] {
    clientThread = std::this_thread::get_id();
    client->deliverPending();
  });
  deliver.join();
  EXPECT_EQ(answeredOn, clientThread);
  EXPECT_EQ(answer, (ReadinessItems{std::vector<InvestmentReadinessItem>{}, ServiceKit::KycType::normal}));
}

TEST_F(UserDataTest, TheReadinessStreamOfTheStore) {
  auto store = makeStore();
  store->setCredentials(UserCredentials{1, "t"});
  client->stub(networking::HTTPMethod::get, "/aggr/user/v1/mf-readiness",
               FakeReply::json(200, R"({"data":{"kycType":"NORMAL_KYC","investmentReadiness":[]}})"));
  std::vector<ReadinessItems> values;
  bool completed = false;
  auto subscription = store->getReadinessItems().subscribe(
      [&](const ReadinessItems& value) { values.push_back(value); }, {}, [&] { completed = true; });
  EXPECT_EQ(values,
            (std::vector<ReadinessItems>{{std::vector<InvestmentReadinessItem>{}, ServiceKit::KycType::normal}}));
  EXPECT_TRUE(completed);
}

TEST_F(UserDataTest, ClearReturnsToTheSignedOutState) {
  auto store = makeStore();
  store->setIsUserLoggedIn(true);
  store->setLaunchedBefore(true);
  store->setCredentials(UserCredentials{12345, secretToken});
  store->personalDetails().accept(UserPersonalDetails{});
  UserReadinessFlags flags;
  flags.kycStatus = ServiceKit::UserKYCStatus::partial;
  store->readinessStatus().accept(flags);
  store->npsData()->setIsOptedIn(true);
  store->npsData()->setIrStatus("status");
  store->maskedState().accept(true);
  store->updateMFoptIn(true);

  store->clear();

  EXPECT_FALSE(store->isUserLoggedIn());
  EXPECT_TRUE(store->launchedBefore());
  EXPECT_TRUE(store->getMFOptIn());
  EXPECT_EQ(store->getAuthToken(), std::nullopt);
  EXPECT_EQ(store->getUserId(), std::nullopt);
  EXPECT_EQ(store->personalDetails().value(), std::nullopt);
  EXPECT_EQ(store->readinessStatus().value(), std::nullopt);
  EXPECT_FALSE(store->npsData()->isOptedIn());
  EXPECT_EQ(store->npsData()->irStatus(), std::nullopt);
  EXPECT_FALSE(store->maskedState().value());
  EXPECT_FALSE(store->isMasked());
  for (std::string_view account : {"userId", "AccessTokenResponseModel", "readinessStatus"}) {
    EXPECT_EQ(profileItem(account), std::nullopt) << account;
  }
  restart();
  auto relaunched = makeStore();
  EXPECT_EQ(relaunched->credentials(), std::nullopt);
  EXPECT_FALSE(relaunched->isUserLoggedIn());
}

TEST_F(UserDataTest, WhenTheKeychainFailsTheStoreKeepsWhatWasWrittenForThisProcess) {
  useFailingKeychain();
  auto store = makeStore();
  store->setCredentials(UserCredentials{8, "cached"});
  EXPECT_EQ(store->credentials(), (UserCredentials{8, "cached"}));
  restart();
  EXPECT_EQ(makeStore()->credentials(), std::nullopt);
}

TEST_F(UserDataTest, TheTokenIsNeverInClearInAFileOrInTheOutput) {
  test::OutputCapture capture;
  networking::Logger::print("logger-marker");
  auto store = makeStore();
  store->setIsUserLoggedIn(true);
  store->setCredentials(UserCredentials{12345, secretToken});
  client->stub(networking::HTTPMethod::get, "/aggr/user/v1/mf-readiness", FakeReply::timeout());
  (void)fetchReadiness(*store);
  restart();
  auto relaunched = makeStore();
  ASSERT_EQ(relaunched->getAuthToken(), secretToken);
  EXPECT_EQ(filesRevealing(secretToken), std::vector<std::filesystem::path>{});
  relaunched->clear();
  const std::string output = capture.stop();
  EXPECT_NE(output.find("logger-marker"), std::string::npos);
  EXPECT_EQ(output.find(secretToken), std::string::npos) << output;
}

TEST_F(UserDataTest, TheSharedStoreIsMadeOnce) {
  std::shared_ptr<UserData> first;
  std::shared_ptr<UserData> second;
  std::thread a([&] { first = UserData::shared(); });
  std::thread b([&] { second = UserData::shared(); });
  a.join();
  b.join();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_NE(std::dynamic_pointer_cast<networking::APIClient>(first->apiClient()), nullptr);
}

} // namespace
} // namespace vorara
