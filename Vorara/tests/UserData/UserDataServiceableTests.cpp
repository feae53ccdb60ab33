#include "Vorara/UserData/UserDataServiceable.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using NpsUserDataTest = test::FreshAppHome;

TEST_F(NpsUserDataTest, TheOptInLivesInUserDefaultsAndTheTextsInEachInstance) {
  auto first = std::make_shared<NpsUserData>();
  EXPECT_FALSE(first->isOptedIn());
  first->setIsOptedIn(true);
  first->setIrStatus("status");
  first->setIrRevokeMessage("message");
  auto second = std::make_shared<NpsUserData>();
  EXPECT_TRUE(second->isOptedIn());
  EXPECT_EQ(second->irStatus(), std::nullopt);
  restart();
  auto relaunched = std::make_shared<NpsUserData>();
  EXPECT_TRUE(relaunched->isOptedIn());
  EXPECT_EQ(relaunched->irRevokeMessage(), std::nullopt);

  first->clear();
  EXPECT_EQ(foundation::UserDefaults::standard().objectForKey("isNpsOptedIn"), foundation::JSONValue(false));
  EXPECT_EQ(first->irStatus(), std::nullopt);
  EXPECT_EQ(first->irRevokeMessage(), std::nullopt);
}

using MockUserDataTest = test::FreshAppHome;

TEST_F(MockUserDataTest, KeepsEverythingInMemory) {
  auto mock = std::make_shared<MockUserData>();
  EXPECT_TRUE(mock->isUserLoggedIn());
  EXPECT_TRUE(mock->launchedBefore());
  EXPECT_FALSE(mock->maskedState().value());
  EXPECT_EQ(mock->getUserId(), std::nullopt);
  EXPECT_EQ(mock->getAuthToken(), std::nullopt);
  mock->setCredentials(UserCredentials{5, "mock-token"});
  EXPECT_EQ(mock->getUserId(), 5);
  EXPECT_EQ(mock->getAuthToken(), "mock-token");
  mock->updateMFoptIn(true);
  EXPECT_FALSE(mock->getMFOptIn());
  mock->clear();
  EXPECT_EQ(mock->getUserId(), 5);
  EXPECT_EQ(foundation::UserDefaults::standard().objectForKey("isLoggedIn"), std::nullopt);
}

// Answers each fetch as told, at once or when released.
class ScriptedUserData : public MockUserData {
public:
  using MockUserData::getReadinessItems;
  void getReadinessItems(ReadinessItemsHandler completionHandler) override {
    ++fetches;
    if (holdAnswers) {
      held.push_back(std::move(completionHandler));
    } else {
      completionHandler(answer);
    }
  }
  ReadinessItems answer;
  bool holdAnswers = false;
  int fetches = 0;
  std::vector<ReadinessItemsHandler> held;
};

struct Recorded {
  std::vector<ReadinessItems> values;
  bool completed = false;
};

rx::Disposable record(const rx::Observable<ReadinessItems>& stream, Recorded& into) {
  return stream.subscribe([&into](const ReadinessItems& value) { into.values.push_back(value); }, {},
                          [&into] { into.completed = true; });
}

TEST(ReadinessItemsStream, EmitsAndCompletesOnlyWhenBothPartsArrive) {
  const std::vector<InvestmentReadinessItem> items{InvestmentReadinessItem{"t", "pan", {}, {}, {}, {}}};
  struct Case {
    const char* name;
    ReadinessItems answer;
    ReadinessItems emitted;
    bool completes;
  };
  const std::vector<Case> cases{
      {"both", {items, ServiceKit::KycType::digilocker}, {items, ServiceKit::KycType::digilocker}, true},
      {"empty list and a type",
       {std::vector<InvestmentReadinessItem>{}, ServiceKit::KycType::normal},
       {std::vector<InvestmentReadinessItem>{}, ServiceKit::KycType::normal},
       true},
      {"list without type", {items, std::nullopt}, {}, false},
      {"type without list", {std::nullopt, ServiceKit::KycType::normal}, {}, false},
      {"nothing", {}, {}, false},
  };
  for (const Case& c : cases) {
    auto conformer = std::make_shared<ScriptedUserData>();
    conformer->answer = c.answer;
    const auto stream = conformer->getReadinessItems();
    EXPECT_EQ(conformer->fetches, 0) << c.name; // nothing happens before a subscription
    Recorded recorded;
    auto subscription = record(stream, recorded);
    EXPECT_EQ(recorded.values, std::vector<ReadinessItems>{c.emitted}) << c.name;
    EXPECT_EQ(recorded.completed, c.completes) << c.name;
    Recorded again;
    auto second = record(stream, again);
    EXPECT_EQ(conformer->fetches, 2) << c.name; // every subscription fetches afresh
    subscription.dispose();
    second.dispose();
  }
}

TEST(ReadinessItemsStream, AnAnswerAfterDisposalIsDropped) {
  auto conformer = std::make_shared<ScriptedUserData>();
  conformer->holdAnswers = true;
  Recorded recorded;
  auto subscription = record(conformer->getReadinessItems(), recorded);
  ASSERT_EQ(conformer->held.size(), 1u);
  subscription.dispose();
  conformer->held[0](ReadinessItems{std::vector<InvestmentReadinessItem>{}, ServiceKit::KycType::normal});
  EXPECT_TRUE(recorded.values.empty());
  EXPECT_FALSE(recorded.completed);
}

TEST(ReadinessItemsStream, AMockAnswersDuringTheSubscriptionAndNeverCompletes) {
  auto mock = std::make_shared<MockUserData>();
  Recorded recorded;
  auto subscription = record(mock->getReadinessItems(), recorded);
  EXPECT_EQ(recorded.values, std::vector<ReadinessItems>{ReadinessItems{}});
  EXPECT_FALSE(recorded.completed);
  subscription.dispose();
}

} // namespace
} // namespace vorara
