#include "platform/analytics/HTTPSignalDispatcher.h"

#include "platform/networking/HTTPTransport.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>

namespace {

using namespace analytics;
using namespace std::chrono_literals;

constexpr const char* secret = "another-signal-secret";

// Passes batches on to the real dispatcher and lets the test wait for each answer.
class AwaitedDispatcher : public SignalDispatcher {
public:
  explicit AwaitedDispatcher(std::shared_ptr<SignalDispatcher> inner) : inner_(std::move(inner)) {}

  void dispatch(const SignalBatch& batch, std::function<void(bool)> completion) override {
    inner_->dispatch(batch, [this, completion = std::move(completion)](bool delivered) {
      completion(delivered);
      {
        std::lock_guard lock(mutex_);
        answers_.push_back(delivered);
      }
      changed_.notify_all();
    });
  }

  std::optional<bool> waitForAnswer(std::size_t index) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, 10s, [&] { return answers_.size() > index; })) {
      return std::nullopt;
    }
    return answers_[index];
  }

private:
  std::shared_ptr<SignalDispatcher> inner_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> answers_;
};

class HTTPSignalDispatcherTest : public testing::Test {
protected:
  void SetUp() override {
    server.route("POST", "/signals",
                 [this](const sandbox::Request&) { return sandbox::Response::json(status.load(), "{}"); });
    port = server.start();
    manager().reset();
    manager().setDispatcher(dispatcher);
    manager().initializeSignalSession("ios-money", secret, endpoint(), false, DispatchStrategy::intervalBased(0), 1,
                                      100, ZABuildType::debug);
  }
  void TearDown() override {
    manager().reset();
    server.stop();
  }

  static ZASignalManager& manager() { return ZASignalManager::shared(); }
  std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(port) + "/signals"; }
  static std::shared_ptr<ZASignalLog> log() {
    return ZASignalLog::make("custom_event", foundation::Nanos(0), {{"event_label6", 2}}, "DEVICE-1", std::nullopt);
  }

  sandbox::Server server;
  std::uint16_t port = 0;
  std::atomic<int> status{200};
  std::shared_ptr<networking::HTTPTransport> transport = std::make_shared<networking::HTTPTransport>();
  std::shared_ptr<AwaitedDispatcher> dispatcher =
      std::make_shared<AwaitedDispatcher>(std::make_shared<HTTPSignalDispatcher>(transport));
};

TEST_F(HTTPSignalDispatcherTest, PostsTheSignedBatchToTheEndpoint) {
  manager().push(log());
  ASSERT_EQ(dispatcher->waitForAnswer(0), true);
  EXPECT_EQ(manager().pendingCount(), 0u);

  const auto requests = server.requestLog();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/signals");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.header("X-Signal-Client"), "ios-money");
  const auto signature = request.header("X-Signal-Signature");
  ASSERT_TRUE(signature.has_value());
  EXPECT_EQ(signature->size(), 64u);
  const auto body = nlohmann::json::parse(request.body);
  EXPECT_EQ(body["clientId"], "ios-money");
  EXPECT_EQ(body["logs"][0]["payload"]["event_label6"], 2);
  EXPECT_EQ(request.body.find(secret), std::string::npos);
  for (const auto& [name, value] : request.headers) {
    EXPECT_EQ(value.find(secret), std::string::npos) << name;
  }
}

TEST_F(HTTPSignalDispatcherTest, AServerErrorKeepsTheLogsForLater) {
  status = 500;
  manager().push(log());
  ASSERT_EQ(dispatcher->waitForAnswer(0), false);
  EXPECT_EQ(manager().pendingCount(), 1u);

  status = 202;
  manager().flush();
  ASSERT_EQ(dispatcher->waitForAnswer(1), true);
  EXPECT_EQ(manager().pendingCount(), 0u);
  EXPECT_EQ(server.requestLog().size(), 2u);
}

TEST_F(HTTPSignalDispatcherTest, AnUnreachableEndpointKeepsTheLogs) {
  server.stop();
  manager().push(log());
  ASSERT_EQ(dispatcher->waitForAnswer(0), false);
  EXPECT_EQ(manager().pendingCount(), 1u);
}

// The sandbox's sink takes batches exactly as the real dispatcher sends them, and counts them.
TEST(SignalsToTheSandboxTest, TheSinkCountsEveryDeliveredBatchAndItsLogs) {
  sandbox::Sandbox backend(*sandbox::loadFixtures(sandbox::defaultFixturesFolder()));
  backend.start();
  auto dispatcher = std::make_shared<AwaitedDispatcher>(
      std::make_shared<HTTPSignalDispatcher>(std::make_shared<networking::HTTPTransport>()));
  auto& manager = ZASignalManager::shared();
  manager.reset();
  manager.setDispatcher(dispatcher);
  manager.initializeSignalSession("ios-money", secret, backend.baseURL() + sandbox::Sandbox::signalsPath, false,
                                  DispatchStrategy::intervalBased(0), 2, 100, ZABuildType::debug);
  for (int i = 0; i < 5; ++i) {
    manager.push(
        ZASignalLog::make("custom_event", foundation::Nanos(0), {{"event_label6", i}}, "DEVICE-1", std::nullopt));
  }
  manager.flush();
  for (std::size_t answer = 0; answer < 3; ++answer) {
    EXPECT_EQ(dispatcher->waitForAnswer(answer), true) << answer;
  }
  EXPECT_EQ(manager.pendingCount(), 0u);
  EXPECT_EQ(backend.analyticsReceived().batches, 3u);
  EXPECT_EQ(backend.analyticsReceived().logs, 5u);
  manager.reset();
}

} // namespace
