#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/networking/tests/TestSupport.h"

#include <gtest/gtest.h>

using namespace networking;
using namespace networking::test;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

class FakeAPIClientTest : public ::testing::Test {
protected:
  void SetUp() override {
    APIClient::resetForTesting();
    APIClient(std::make_shared<URLSession>()).setup(testConfig("https"), nullptr);
  }
  void TearDown() override { APIClient::resetForTesting(); }

  template <class T = APIClientResponseModel<Quote>>
  std::expected<T, APIClientError> run(const Router& router) {
    std::optional<std::expected<T, APIClientError>> result;
    fake.execute(router, std::type_identity<T>{}, JSONDecodingHandler(),
                 [&result](std::expected<T, APIClientError> value) { result = std::move(value); });
    if (!result) {
      throw std::runtime_error("no immediate completion");
    }
    return std::move(*result);
  }
  static Router get(std::string path) {
    Router router;
    router.path = std::move(path);
    return router;
  }

  FakeAPIClient fake;
};

TEST_F(FakeAPIClientTest, ScriptedRepliesGoThroughTheClientsRules) {
  fake.stub(HTTPMethod::get, "/quote", FakeReply::json(200, R"({"data":{"symbol":"A"}})"));
  fake.stub(HTTPMethod::get, "/slow", FakeReply::timeout());
  fake.stub(HTTPMethod::get, "/offline", FakeReply::noConnection());
  fake.stub(HTTPMethod::get, "/broken", FakeReply::json(200, R"({"data":{"symbol":1}})"));
  fake.stub(HTTPMethod::get, "/refused", FakeReply::json(400, R"({"meta":{"code":"E0001","message":"Low funds"}})"));

  EXPECT_EQ(run(get("/quote"))->data->symbol, "A");
  struct Case {
    const char* path;
    APIClientError::Kind kind;
  };
  for (const Case& c : std::vector<Case>{{"/slow", APIClientError::Kind::requestTimedOut},
                                         {"/offline", APIClientError::Kind::noInternetConnection},
                                         {"/broken", APIClientError::Kind::underlyingError},
                                         {"/refused", APIClientError::Kind::serverError},
                                         {"/unscripted", APIClientError::Kind::serverError}}) {
    auto result = run(get(c.path));
    ASSERT_FALSE(result.has_value()) << c.path;
    EXPECT_EQ(result.error().kind(), c.kind) << c.path;
  }
  EXPECT_EQ(run(get("/refused")).error().localizedDescription(), "Low funds");
}

TEST_F(FakeAPIClientTest, QueuedRepliesServeUnstubbedRequestsInOrder) {
  fake.enqueue(FakeReply::json(200, R"({"data":{"symbol":"first"}})"));
  fake.enqueue(FakeReply::json(200, R"({"data":{"symbol":"second"}})"));
  EXPECT_EQ(run(get("/a"))->data->symbol, "first");
  EXPECT_EQ(run(get("/b"))->data->symbol, "second");
}

TEST_F(FakeAPIClientTest, CapturesRequestsAsTheRealClientBuildsThem) {
  fake.enqueue(FakeReply::empty());
  APIClient(std::make_shared<URLSession>()).setUserMeta(UserMeta{"tok", 9});
  Router router;
  router.path = "/order";
  router.verb = HTTPMethod::post;
  router.type = APIRequestType::body(OrderBody{"A", 1, {}, ""});
  std::optional<std::expected<LogoutReply, APIClientError>> result;
  fake.execute(router, std::type_identity<LogoutReply>{}, EmptyOrJSONDecodingHandler(),
               [&](std::expected<LogoutReply, APIClientError> value) { result = std::move(value); });
  ASSERT_TRUE(result && result->has_value());

  auto captured = fake.capturedRequests();
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0].url, "https://api.duduv.test/order");
  EXPECT_EQ(captured[0].httpMethod, "POST");
  EXPECT_EQ(captured[0].value("Authorization"), "Bearer tok");
  EXPECT_EQ(captured[0].httpBody.stringView(), R"({"symbol":"A","quantity":1,"note":""})");
}

TEST_F(FakeAPIClientTest, HeldRepliesCanBeCancelledOrDeliveredFromAnotherThread) {
  fake.setHoldReplies(true);
  fake.enqueue(FakeReply::json(200, R"({"data":{}})"));
  fake.enqueue(FakeReply::json(401, "{}"));
  auto delegate = std::make_shared<RecordingDelegate>();
  APIClient::setSessionDelegate(delegate);

  Outcome<APIClientResponseModel<Quote>> cancelled;
  Outcome<APIClientResponseModel<Quote>> expired;
  auto first = fake.execute(get("/a"), std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                            cancelled.handler());
  fake.execute(get("/b"), std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
               expired.handler());
  EXPECT_EQ(fake.pendingCount(), 2u);
  first->cancel();
  std::size_t delivered = 0;
  std::thread([&] { delivered = fake.deliverPending(); }).join();

  EXPECT_EQ(delivered, 1u);
  EXPECT_EQ(fake.cancelledCount(), 1u);
  EXPECT_EQ(cancelled.callCount(), 0);
  EXPECT_EQ(expired.wait().error().kind(), APIClientError::Kind::tokenExpired);
  EXPECT_EQ(delegate->count(), 1);
  EXPECT_NE(delegate->thread, std::this_thread::get_id());
}

TEST_F(FakeAPIClientTest, MediaFetchYieldsBytesOnlyForSuccess) {
  fake.stub(HTTPMethod::get, "/img.png", FakeReply::bytes(200, foundation::Data::fromString("png")));
  fake.stub(HTTPMethod::get, "/gone.png", FakeReply::bytes(404, foundation::Data::fromString("nope")));
  for (auto [path, expected] : std::vector<std::pair<std::string, std::optional<std::string>>>{
           {"/img.png", "png"}, {"/gone.png", std::nullopt}}) {
    Router router;
    router.path = "";
    router.customURL = APIRequestCustom{foundation::URL::fromString("https://cdn.duduv.test" + path), false};
    std::optional<MediaResult> result;
    fake.fetchMedia(router, [&](MediaResult media) { result = std::move(media); });
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->data ? std::optional<std::string>(std::string(result->data->stringView())) : std::nullopt,
              expected)
        << path;
  }
}

} // namespace
