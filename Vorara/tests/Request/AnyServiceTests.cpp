// The request service over the scripted client: the stream's contract and its edge cases.
#include "Vorara/Request/AnyService.h"
#include "Vorara/tests/Request/RequestTestSupport.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

using namespace vorara;
using namespace vorara::test;
using networking::APIClientError;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

constexpr const char* updateReply =
    R"({"meta":{"code":"200","updateAvailable":true,"appUpdateInfo":{"latestVersion":"5.0","isForceUpdate":true}},)"
    R"("data":{"symbol":"ARVCEM"}})";

class AnyServiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    networking::APIClient(std::make_shared<networking::URLSession>()).setup(testConfig(), nullptr);
  }
  void TearDown() override { networking::APIClient::resetForTesting(); }

  std::shared_ptr<FakeAPIClient> fake = std::make_shared<FakeAPIClient>();
  AnyService service{fake};
};

TEST_F(AnyServiceTest, ACopyUsesTheSameClient) {
  const AnyService copy = service;
  EXPECT_EQ(copy.apiClient(), service.apiClient());
  EXPECT_EQ(service.apiClient(), fake);
  EXPECT_NE(AnyService().apiClient(), nullptr);
}

TEST_F(AnyServiceTest, NothingIsSentUntilSubscribedAndEverySubscriptionSendsAgain) {
  fake->stub(HTTPMethod::get, "/quote", FakeReply::json(200, R"({"data":{"symbol":"ARVCEM"}})"));
  auto single = service.executeRequest<QuoteReply>(GetRouter{});
  EXPECT_TRUE(fake->capturedRequests().empty());

  StreamLog<QuoteReply> first;
  StreamLog<QuoteReply> second;
  first.subscribe(single);
  second.subscribe(single);

  const auto sent = fake->capturedRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].url, "http://api.duduv.test/quote");
  for (auto* log : {&first, &second}) {
    EXPECT_EQ(log->events, (std::vector<std::string>{"value", "completed"}));
    ASSERT_TRUE(log->values[0].has_value());
    EXPECT_EQ(log->values[0]->data->symbol, "ARVCEM");
  }
}

TEST_F(AnyServiceTest, EveryClientFailureFailsTheStreamWithTheClientsError) {
  struct Case {
    const char* name;
    FakeReply reply;
    APIClientError::Kind kind;
  };
  const std::vector<Case> cases{
      {"time-out", FakeReply::timeout(), APIClientError::Kind::requestTimedOut},
      {"no connection", FakeReply::noConnection(), APIClientError::Kind::noInternetConnection},
      {"reply that does not decode", FakeReply::json(200, R"({"data":{"symbol":7}})"),
       APIClientError::Kind::underlyingError},
      {"server error", FakeReply::json(500, R"({"meta":{"code":"E500","message":"Down for maintenance"}})"),
       APIClientError::Kind::serverError},
      {"expired session", FakeReply::json(401, "{}"), APIClientError::Kind::tokenExpired},
  };
  for (const Case& c : cases) {
    fake->stub(HTTPMethod::get, "/quote", c.reply);
    StreamLog<QuoteReply> log;
    log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
    EXPECT_EQ(log.events, std::vector<std::string>{"error"}) << c.name;
    ASSERT_TRUE(log.error.has_value()) << c.name;
    EXPECT_EQ(log.error->kind(), c.kind) << c.name;
  }
  fake->stub(HTTPMethod::get, "/quote", cases[3].reply);
  StreamLog<QuoteReply> log;
  log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
  ASSERT_TRUE(log.error.has_value());
  EXPECT_EQ(log.error->statusCode(), 500);
  EXPECT_EQ(log.error->localizedDescription(), "Down for maintenance");
}

TEST_F(AnyServiceTest, DisposingBeforeTheReplyCancelsTheRequestAndDeliversNothing) {
  fake->setHoldReplies(true);
  fake->stub(HTTPMethod::get, "/quote", FakeReply::json(200, R"({"data":{"symbol":"ARVCEM"}})"));
  StreamLog<QuoteReply> log;
  auto subscription = log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
  ASSERT_EQ(fake->pendingCount(), 1u);

  subscription.dispose();
  EXPECT_EQ(fake->cancelledCount(), 1u);
  EXPECT_EQ(fake->deliverPending(), 0u);
  EXPECT_TRUE(log.eventList().empty());
}

TEST_F(AnyServiceTest, DisposingAfterTheReplyCancelsNothing) {
  fake->stub(HTTPMethod::get, "/quote", FakeReply::json(200, R"({"data":{"symbol":"ARVCEM"}})"));
  StreamLog<QuoteReply> log;
  auto subscription = log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
  subscription.dispose();
  EXPECT_EQ(fake->cancelledCount(), 0u);
  EXPECT_EQ(log.events, (std::vector<std::string>{"value", "completed"}));
}

TEST_F(AnyServiceTest, ARequestThatCannotBeBuiltFailsAndDisposalHasNoTaskToCancel) {
  networking::APIClient::resetForTesting(); // no configuration: the client cannot address the request
  StreamLog<QuoteReply> log;
  auto subscription = log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
  subscription.dispose();
  ASSERT_TRUE(log.error.has_value());
  EXPECT_EQ(log.error->kind(), APIClientError::Kind::apiClientConfigNotSetup);
  EXPECT_EQ(fake->cancelledCount(), 0u);
}

TEST_F(AnyServiceTest, TheUpdateNotificationIsPostedOnlyWhenTheFlagIsSetAndInformationIsPresent) {
  struct Case {
    const char* name;
    const char* meta;
    bool posts;
  };
  const std::vector<Case> cases{
      {"flag and information", R"({"updateAvailable":true,"appUpdateInfo":{"latestVersion":"5.0"}})", true},
      {"flag without information", R"({"updateAvailable":true})", false},
      {"false flag with information", R"({"updateAvailable":false,"appUpdateInfo":{"latestVersion":"5.0"}})", false},
      {"no flag with information", R"({"appUpdateInfo":{"latestVersion":"5.0"}})", false},
      {"null meta", "null", false},
  };
  for (const Case& c : cases) {
    const std::string body = std::string(R"({"data":{"symbol":"A"},"meta":)") + c.meta + "}";
    fake->stub(HTTPMethod::get, "/quote", FakeReply::json(200, body));
    StreamLog<QuoteReply> log;
    log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
    const auto expected = c.posts ? std::vector<std::string>{"notification", "value", "completed"}
                                  : std::vector<std::string>{"value", "completed"};
    EXPECT_EQ(log.events, expected) << c.name;
    if (c.posts) {
      ASSERT_TRUE(log.updateInfo.has_value());
      EXPECT_EQ(log.updateInfo->latestVersion, "5.0");
    }
  }
}

TEST_F(AnyServiceTest, RepliesWithoutAMetaRecordAndEmptyBodyRequestsNeverPost) {
  fake->stub(HTTPMethod::get, "/quote", FakeReply::json(200, updateReply));
  StreamLog<PlainReply> plain;
  plain.subscribe(service.executeRequest<PlainReply>(GetRouter{}));
  EXPECT_EQ(plain.events, (std::vector<std::string>{"value", "completed"}));

  StreamLog<QuoteReply> duduv;
  duduv.subscribe(service.executeDuduvRequest<QuoteReply>(GetRouter{}));
  EXPECT_EQ(duduv.events, (std::vector<std::string>{"value", "completed"}));
  EXPECT_EQ(duduv.values[0]->data->symbol, "ARVCEM");
}

TEST_F(AnyServiceTest, AnEmptyBodyIsADefaultReplyOnlyForTheEmptyBodyRequest) {
  fake->stub(HTTPMethod::get, "/quote", FakeReply::empty(200));
  StreamLog<QuoteReply> duduv;
  duduv.subscribe(service.executeDuduvRequest<QuoteReply>(GetRouter{}));
  ASSERT_EQ(duduv.events, (std::vector<std::string>{"value", "completed"}));
  EXPECT_FALSE(duduv.values[0]->data.has_value());

  StreamLog<QuoteReply> json;
  json.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
  EXPECT_EQ(json.events, std::vector<std::string>{"error"});
}

TEST_F(AnyServiceTest, TheNotificationAndTheValueComeOnTheClientsThreadNotificationFirst) {
  fake->setHoldReplies(true);
  fake->stub(HTTPMethod::get, "/quote", FakeReply::json(200, updateReply));
  StreamLog<QuoteReply> log;
  auto subscription = log.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));

  std::thread::id clientThread;
  std::thread([&] {
    clientThread = std::this_thread::get_id();
    fake->deliverPending();
  }).join();

  EXPECT_EQ(log.events, (std::vector<std::string>{"notification", "value", "completed"}));
  EXPECT_EQ(log.threadOf("notification"), clientThread);
  EXPECT_EQ(log.threadOf("value"), clientThread);
  ASSERT_TRUE(log.updateInfo.has_value());
  EXPECT_EQ(log.updateInfo->isForceUpdate, true);
}

} // namespace
