#include "platform/networking/HTTPTransport.h"
#include "platform/networking/tests/StalledReplies.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>

using namespace networking;
using namespace std::chrono_literals;

namespace {

constexpr auto waitLimit = 10s;

std::vector<std::uint8_t> bytes(std::string_view text) {
  return {text.begin(), text.end()};
}
std::string text(const std::vector<std::uint8_t>& data) {
  return {data.begin(), data.end()};
}

// Records completions from the I/O thread; the test waits on them with a time limit.
class Completions {
public:
  HTTPCompletion handler() {
    return [this](HTTPResult result) {
      {
        std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
        threads_.insert(std::this_thread::get_id());
      }
      changed_.notify_all();
    };
  }
  bool waitForCount(std::size_t count, std::chrono::milliseconds timeout = waitLimit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return results_.size() >= count; });
  }
  std::vector<HTTPResult> all() {
    std::lock_guard lock(mutex_);
    return results_;
  }
  std::set<std::thread::id> callingThreads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<HTTPResult> results_;
  std::set<std::thread::id> threads_;
};

class HTTPTransportTest : public ::testing::Test {
protected:
  void SetUp() override {
    server.route("GET", "/quote", [](const sandbox::Request& request) {
      auto response = sandbox::Response::json(200, "{\"query\":\"" + request.query + "\"}");
      response.headers.emplace_back("X-Request-Id", "42");
      return response;
    });
    for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) {
      server.route(method, "/echo", [](const sandbox::Request& request) {
        sandbox::Response response;
        response.status = 201;
        response.headers = {{"Content-Type", "application/octet-stream"}, {"X-Method", request.method}};
        response.body = request.body;
        return response;
      });
    }
    server.routeAsync("GET", "/stall", stalled.handler());
    port = server.start();
  }

  std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return "http://" + host + ":" + std::to_string(port) + path;
  }

  HTTPResult sendAndWait(HTTPTransport& transport, HTTPRequest request) {
    auto promise = std::make_shared<std::promise<HTTPResult>>();
    auto future = promise->get_future();
    transport.send(std::move(request), [promise](HTTPResult result) { promise->set_value(std::move(result)); });
    if (future.wait_for(waitLimit) != std::future_status::ready) {
      ADD_FAILURE() << "no completion";
      return std::unexpected(TransportError{TransportError::Code::other, "no completion"});
    }
    return future.get();
  }

  // Declared before the server, whose thread fills it, so it outlives it.
  networking::test::StalledReplies stalled;
  sandbox::Server server;
  std::uint16_t port = 0;
};

TEST_F(HTTPTransportTest, GetDeliversStatusHeadersAndBodyOnTheIOThread) {
  Completions completions; // outlives the transport, whose thread calls it
  HTTPTransport transport;
  HTTPRequest request;
  request.url = url("/quote?symbol=INFY&exchange=NSE");
  request.headers = {{"Authorization", "Bearer token-1"}, {"X-User-Id", "7100042"}};
  transport.send(request, completions.handler());
  ASSERT_TRUE(completions.waitForCount(1));

  const HTTPResult result = completions.all().front();
  ASSERT_TRUE(result.has_value()) << result.error().message;
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->header("content-type"), "application/json");
  EXPECT_EQ(result->header("X-Request-Id"), "42");
  EXPECT_EQ(text(result->body), "{\"query\":\"symbol=INFY&exchange=NSE\"}");
  EXPECT_EQ(completions.callingThreads(), std::set{transport.ioThreadID()});

  const auto log = server.requestLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, "/quote");
  EXPECT_EQ(log[0].query, "symbol=INFY&exchange=NSE");
  EXPECT_EQ(log[0].header("Authorization"), "Bearer token-1");
  EXPECT_EQ(log[0].header("X-User-Id"), "7100042");
  EXPECT_TRUE(log[0].body.empty());
}

TEST_F(HTTPTransportTest, SendsEachMethodWithItsBody) {
  struct Case {
    std::string method;
    std::string body;
    std::optional<std::string> contentType;
  };
  const std::vector<Case> cases = {
      {"POST", "{\"qty\":5}", "application/json"},
      {"POST", "", std::nullopt},
      {"PUT", "scope=duduv&client_id=duduv-money", "application/x-www-form-urlencoded"},
      {"PATCH", std::string("\x01\x02\x00\xff", 4), "application/octet-stream"},
      {"DELETE", "", std::nullopt},
  };
  HTTPTransport transport;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + " " + c.body);
    server.clearRequestLog();
    HTTPRequest request;
    request.method = c.method;
    request.url = url("/echo");
    request.body = bytes(c.body);
    if (c.contentType) {
      request.headers.emplace_back("Content-Type", *c.contentType);
    }
    const HTTPResult result = sendAndWait(transport, request);
    ASSERT_TRUE(result.has_value()) << result.error().message;
    EXPECT_EQ(result->statusCode, 201);
    EXPECT_EQ(result->header("X-Method"), c.method);
    EXPECT_EQ(result->body, request.body);

    const auto log = server.requestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, c.method);
    EXPECT_EQ(bytes(log[0].body), request.body);
    EXPECT_EQ(log[0].header("Content-Type"), c.contentType);
    EXPECT_FALSE(log[0].header("Expect").has_value());
  }
}

TEST_F(HTTPTransportTest, HostMapSendsProductionNamesToLoopback) {
  HTTPTransportConfiguration configuration;
  configuration.hostMap["api.example-prod.in"] = HostRoute{"127.0.0.1", port};
  configuration.hostMap["static.example-prod.in"] = HostRoute{"127.0.0.1", std::nullopt};
  HTTPTransport transport(configuration);

  HTTPRequest request;
  request.url = "http://API.Example-Prod.in/quote?x=1";
  const HTTPResult mapped = sendAndWait(transport, request);
  ASSERT_TRUE(mapped.has_value()) << mapped.error().message;
  EXPECT_EQ(mapped->statusCode, 200);
  ASSERT_EQ(server.requestLog().size(), 1u);
  // The request still names the production host.
  EXPECT_EQ(server.requestLog()[0].header("Host"), "API.Example-Prod.in");

  // A route without a port keeps the URL's port.
  request.url = "http://static.example-prod.in:" + std::to_string(port) + "/quote";
  const HTTPResult keptPort = sendAndWait(transport, request);
  ASSERT_TRUE(keptPort.has_value()) << keptPort.error().message;
  EXPECT_EQ(keptPort->statusCode, 200);
}

TEST_F(HTTPTransportTest, RefusesPlainHTTPBeyondLoopbackAndBadAddresses) {
  HTTPTransportConfiguration configuration;
  configuration.hostMap["api.example-prod.in"] = HostRoute{"192.0.2.10", 80};
  configuration.hostMap["local.example-prod.in"] = HostRoute{"127.0.0.1", port};
  HTTPTransport transport(configuration);
  struct Case {
    std::string url;
    TransportError::Code code;
  };
  const std::vector<Case> cases = {
      {"http://example.com/quote", TransportError::Code::insecureConnectionRefused},
      {"http://10.1.2.3:8080/quote", TransportError::Code::insecureConnectionRefused},
      {"http://api.example-prod.in/quote", TransportError::Code::insecureConnectionRefused},
      {"http://127.0.0.1.example.com/quote", TransportError::Code::insecureConnectionRefused},
      {"HTTP://Example.com/quote", TransportError::Code::insecureConnectionRefused},
      // User info before the host: the host is what follows the "@".
      {"http://127.0.0.1@example.com/quote", TransportError::Code::insecureConnectionRefused},
      {"http://127.0.0.1:1@example.com/quote", TransportError::Code::insecureConnectionRefused},
      {"http://127.0.0.1:99999/quote", TransportError::Code::badURL},
      {"ftp://127.0.0.1/file", TransportError::Code::badURL},
      {"not an address", TransportError::Code::badURL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HTTPRequest request;
    request.url = c.url;
    const HTTPResult result = sendAndWait(transport, request);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, c.code);
  }
  EXPECT_TRUE(server.requestLog().empty());

  // The loopback forms that are allowed.
  for (const std::string& allowed : {url("/quote", "localhost"), std::string("http://local.example-prod.in/quote")}) {
    HTTPRequest request;
    request.url = allowed;
    const HTTPResult result = sendAndWait(transport, request);
    ASSERT_TRUE(result.has_value()) << allowed << ": " << result.error().message;
    EXPECT_EQ(result->statusCode, 200);
  }
}

// Transfers reuse curl's handles: nothing of one request may reach the next.
TEST_F(HTTPTransportTest, NothingOfARequestCarriesOverToTheNext) {
  HTTPTransportConfiguration configuration;
  configuration.hostMap["api.example-prod.in"] = HostRoute{"127.0.0.1", port};
  HTTPTransport transport(configuration);

  HTTPRequest post;
  post.method = "POST";
  post.url = "http://api.example-prod.in/echo";
  post.headers = {{"Content-Type", "application/json"}, {"X-Order", "1"}};
  post.body = bytes("{\"qty\":5}");
  ASSERT_TRUE(sendAndWait(transport, post).has_value());

  HTTPRequest get;
  get.url = url("/quote");
  const HTTPResult plain = sendAndWait(transport, get);
  ASSERT_TRUE(plain.has_value()) << plain.error().message;
  EXPECT_EQ(plain->statusCode, 200);

  get.url = "http://api.example-prod.in/quote";
  const HTTPResult mapped = sendAndWait(transport, get);
  ASSERT_TRUE(mapped.has_value()) << mapped.error().message;

  const auto log = server.requestLog();
  ASSERT_EQ(log.size(), 3u);
  for (std::size_t i = 1; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].method, "GET");
    EXPECT_TRUE(log[i].body.empty());
    EXPECT_FALSE(log[i].header("Content-Type").has_value());
    EXPECT_FALSE(log[i].header("Content-Length").has_value());
    EXPECT_FALSE(log[i].header("X-Order").has_value());
  }
  EXPECT_EQ(log[1].header("Host"), "127.0.0.1:" + std::to_string(port));
  EXPECT_EQ(log[2].header("Host"), "api.example-prod.in");
}

TEST_F(HTTPTransportTest, CancelBeforeTheReplyCompletesOnceWithCancelled) {
  Completions completions; // outlives the transport, whose thread calls it
  HTTPTransport transport;
  HTTPRequest request;
  request.url = url("/stall");
  auto task = transport.send(request, completions.handler());
  ASSERT_TRUE(stalled.waitForCount(1, waitLimit));
  task->cancel();
  ASSERT_TRUE(completions.waitForCount(1));
  EXPECT_EQ(completions.all().front().error().code, TransportError::Code::cancelled);

  // The late reply and a second cancel change nothing; a later request still runs.
  stalled.releaseAll(sandbox::Response::json(200, "{}"));
  task->cancel();
  request.url = url("/quote");
  transport.send(request, completions.handler());
  ASSERT_TRUE(completions.waitForCount(2));
  const auto results = completions.all();
  ASSERT_EQ(results.size(), 2u);
  ASSERT_TRUE(results[1].has_value());
  EXPECT_EQ(results[1]->statusCode, 200);
}

TEST_F(HTTPTransportTest, CancelAfterCompletionDoesNothing) {
  Completions completions; // outlives the transport, whose thread calls it
  HTTPTransport transport;
  HTTPRequest request;
  request.url = url("/quote");
  auto task = transport.send(request, completions.handler());
  ASSERT_TRUE(completions.waitForCount(1));
  task->cancel();
  transport.send(request, completions.handler());
  ASSERT_TRUE(completions.waitForCount(2));
  const auto results = completions.all();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].has_value());
}

TEST_F(HTTPTransportTest, StalledReplyTimesOut) {
  HTTPTransport transport;
  HTTPRequest request;
  request.url = url("/stall");
  request.timeout = 200ms;
  const HTTPResult result = sendAndWait(transport, request);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().code, TransportError::Code::timedOut);
}

TEST_F(HTTPTransportTest, ClosedPortIsCannotConnect) {
  sandbox::Server closed;
  const auto closedPort = closed.start();
  closed.stop();
  HTTPTransport transport;
  HTTPRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/quote";
  const HTTPResult result = sendAndWait(transport, request);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().code, TransportError::Code::cannotConnect);
}

TEST_F(HTTPTransportTest, ReusesKeptAliveConnections) {
  HTTPTransport transport;
  HTTPRequest request;
  request.url = url("/quote");
  ASSERT_TRUE(sendAndWait(transport, request).has_value());
  ASSERT_TRUE(sendAndWait(transport, request).has_value());
  const auto log = server.requestLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].connectionId, log[1].connectionId);
}

TEST_F(HTTPTransportTest, ManyThreadsShareOneTransport) {
  constexpr int threadCount = 8;
  constexpr int perThread = 25;
  Completions completions; // these outlive the transport, whose thread uses them
  std::mutex mismatchMutex;
  std::vector<std::string> mismatches;
  HTTPTransport transport;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        const std::string body = "order-" + std::to_string(t) + "-" + std::to_string(i);
        HTTPRequest request;
        request.method = "POST";
        request.url = url("/echo");
        request.body = bytes(body);
        auto record = completions.handler();
        transport.send(std::move(request), [&, body, record](HTTPResult result) {
          if (!result || result->statusCode != 201 || text(result->body) != body) {
            std::lock_guard lock(mismatchMutex);
            mismatches.push_back(body);
          }
          record(std::move(result));
        });
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  ASSERT_TRUE(completions.waitForCount(threadCount * perThread));
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " wrong replies, first " << mismatches.front();
  EXPECT_EQ(completions.callingThreads(), std::set{transport.ioThreadID()});
  EXPECT_EQ(server.requestLog().size(), static_cast<std::size_t>(threadCount * perThread));
}

TEST_F(HTTPTransportTest, DestructionCompletesPendingRequestsWithCancelled) {
  Completions completions;
  {
    HTTPTransport transport;
    HTTPRequest request;
    request.url = url("/stall");
    transport.send(request, completions.handler());
    ASSERT_TRUE(server.waitForRequests(1, waitLimit));
  }
  const auto results = completions.all();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].error().code, TransportError::Code::cancelled);
}

TEST_F(HTTPTransportTest, MayBeReleasedInsideItsOwnCompletion) {
  auto transport = std::make_shared<HTTPTransport>();
  auto holder = std::make_shared<std::shared_ptr<HTTPTransport>>(transport);
  std::promise<void> released;
  HTTPRequest request;
  request.url = url("/quote");
  transport->send(request, [holder, &released](HTTPResult) {
    holder->reset();
    released.set_value();
  });
  transport.reset();
  EXPECT_EQ(released.get_future().wait_for(waitLimit), std::future_status::ready);
}

} // namespace
