// The request service through the real API client, against the in-process sandbox over loopback.
#include "Vorara/Request/AnyService.h"
#include "Vorara/tests/Request/RequestTestSupport.h"
#include "platform/networking/APIClient.h"
#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace vorara;
using namespace vorara::test;
using networking::APIClientError;

namespace {

/// The real client, with a record of the tasks cancelled through it and of completions that still arrived.
class ObservedClient : public networking::APIClientExecutable {
public:
  explicit ObservedClient(std::shared_ptr<networking::APIClient> client) : client_(std::move(client)) {}

  std::shared_ptr<networking::URLSessionDataTask> send(const networking::APIRequestable& request,
                                                       networking::APIResponseCompletion completion) override {
    auto task = client_->send(request, [this, completion](networking::APIResponseResult result) {
      ++completions;
      completion(std::move(result));
    });
    return task ? std::make_shared<ObservedTask>(task, cancels) : nullptr;
  }

  std::atomic<int> completions{0};
  std::shared_ptr<std::atomic<int>> cancels = std::make_shared<std::atomic<int>>(0);

private:
  struct ObservedTask : networking::URLSessionDataTask {
    ObservedTask(std::shared_ptr<networking::URLSessionDataTask> t, std::shared_ptr<std::atomic<int>> c)
        : task(std::move(t)), cancels(std::move(c)) {}
    void cancel() override {
      ++*cancels;
      task->cancel();
    }
    std::uint64_t taskIdentifier() const override { return task->taskIdentifier(); }
    std::shared_ptr<networking::URLSessionDataTask> task;
    std::shared_ptr<std::atomic<int>> cancels;
  };
  std::shared_ptr<networking::APIClient> client_;
};

class AnyServiceSandboxTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    const auto port = backend.start();
    networking::URLSessionConfiguration configuration;
    configuration.hostMap[std::string(networking::APIClientConstants::defaultHost(
        networking::APIClientEnvironment::production))] = networking::HostRoute{"127.0.0.1", port};
    session = std::make_shared<networking::URLSession>(configuration);
    auto client = std::make_shared<networking::APIClient>(session);
    client->setup(testConfig(), std::make_shared<networking::EQCertPinner>(networking::EQCertPinner::PinSet{}));
    observed = std::make_shared<ObservedClient>(client);
    service = AnyService(observed);

    backend.server().route("GET", "/quote",
                           [](const sandbox::Request&) { return sandbox::success(R"({"symbol":"ARVCEM"})"); });
    backend.server().routeAsync("GET", "/stalled", [this](const sandbox::Request&, sandbox::Responder respond) {
      std::lock_guard lock(stalledMutex);
      stalled.push_back(std::move(respond));
    });
  }
  void TearDown() override {
    releaseStalled();
    service = AnyService(nullptr);
    observed.reset();
    session.reset();
    networking::APIClient::resetForTesting();
  }
  void releaseStalled() {
    std::lock_guard lock(stalledMutex);
    for (auto& respond : stalled)
      respond(sandbox::success(R"({"symbol":"LATE"})"));
    stalled.clear();
  }
  std::size_t requestsTo(const std::string& path) {
    std::size_t n = 0;
    for (const auto& request : backend.server().requestLog())
      n += request.path == path ? 1 : 0;
    return n;
  }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::shared_ptr<networking::URLSession> session;
  std::shared_ptr<ObservedClient> observed;
  AnyService service{nullptr};
  std::mutex stalledMutex;
  std::vector<sandbox::Responder> stalled;
};

TEST_F(AnyServiceSandboxTest, SubscribingSendsTheRequestAndEachSubscriptionSendsAgain) {
  auto single = service.executeRequest<QuoteReply>(GetRouter{});
  StreamLog<QuoteReply> first;
  StreamLog<QuoteReply> second;

  first.subscribe(single);
  ASSERT_TRUE(first.waitFor("completed"));
  EXPECT_EQ(requestsTo("/quote"), 1u);
  second.subscribe(single);
  ASSERT_TRUE(second.waitFor("completed"));
  EXPECT_EQ(requestsTo("/quote"), 2u);

  EXPECT_EQ(first.eventList(), (std::vector<std::string>{"value", "completed"}));
  ASSERT_TRUE(first.values[0].has_value());
  EXPECT_EQ(first.values[0]->data->symbol, "ARVCEM");
  EXPECT_NE(first.threadOf("value"), std::this_thread::get_id());
}

TEST_F(AnyServiceSandboxTest, DisposingBeforeTheReplyCancelsTheRequest) {
  StreamLog<QuoteReply> log;
  GetRouter router;
  router.path = "/stalled";
  auto subscription = log.subscribe(service.executeRequest<QuoteReply>(router));
  ASSERT_TRUE(backend.server().waitForRequests(1, 10s));

  subscription.dispose();
  EXPECT_EQ(*observed->cancels, 1);
  releaseStalled();

  // A later request on the same client completes; the cancelled one never reached the client's completion.
  StreamLog<QuoteReply> after;
  after.subscribe(service.executeRequest<QuoteReply>(GetRouter{}));
  ASSERT_TRUE(after.waitFor("completed"));
  EXPECT_EQ(observed->completions.load(), 1);
  EXPECT_TRUE(log.eventList().empty());
}

TEST_F(AnyServiceSandboxTest, AFailedReplyFailsTheStreamWithTheClientsError) {
  backend.server().route("GET", "/refused",
                         [](const sandbox::Request&) { return sandbox::envelope(503, "E503", "Try again later"); });
  StreamLog<QuoteReply> log;
  GetRouter router;
  router.path = "/refused";
  log.subscribe(service.executeRequest<QuoteReply>(router));
  ASSERT_TRUE(log.waitFor("error"));

  EXPECT_EQ(log.eventList(), std::vector<std::string>{"error"});
  ASSERT_TRUE(log.error.has_value());
  EXPECT_EQ(log.error->kind(), APIClientError::Kind::serverError);
  EXPECT_EQ(log.error->statusCode(), 503);
  EXPECT_EQ(log.error->localizedDescription(), "Try again later");
}

TEST_F(AnyServiceSandboxTest, TheUpdateNotificationIsPostedBeforeTheValueOnTheClientsThread) {
  backend.server().route("GET", "/update", [](const sandbox::Request&) {
    return sandbox::Response::json(
        200, R"({"meta":{"code":"200","updateAvailable":true,)"
             R"("appUpdateInfo":{"latestVersion":"5.1","isForceUpdate":false}},"data":{"symbol":"ARVCEM"}})");
  });
  StreamLog<QuoteReply> log;
  GetRouter router;
  router.path = "/update";
  log.subscribe(service.executeRequest<QuoteReply>(router));
  ASSERT_TRUE(log.waitFor("completed"));

  EXPECT_EQ(log.eventList(), (std::vector<std::string>{"notification", "value", "completed"}));
  const auto clientThread = log.threadOf("value");
  EXPECT_NE(clientThread, std::this_thread::get_id());
  EXPECT_EQ(log.threadOf("notification"), clientThread);
  ASSERT_TRUE(log.updateInfo.has_value());
  EXPECT_EQ(log.updateInfo->latestVersion, "5.1");
}

} // namespace
