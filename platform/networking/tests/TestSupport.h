// Shared pieces of the networking tests: a configurable router, records, and a waitable result box.
#pragma once

#include "platform/networking/APIClient.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace networking::test {

using namespace std::chrono_literals;

struct Router : APIRequestable {
  std::string path = "/";
  APIRequestType type = APIRequestType::plain();
  HTTPMethod verb = HTTPMethod::get;
  std::map<std::string, std::string> extraHeaders;
  std::string host;
  double seconds = 10;
  std::optional<APIRequestCustom> customURL;

  std::string endpoint() const override { return path; }
  APIRequestType requestType() const override { return type; }
  HTTPMethod method() const override { return verb; }
  std::map<std::string, std::string> headers() const override { return extraHeaders; }
  std::string customHost() const override { return host; }
  double timeout() const override { return seconds; }
  std::optional<APIRequestCustom> custom() const override { return customURL; }
};

struct Quote {
  std::optional<std::string> symbol;
  std::optional<double> lastPrice;
  static Quote decode(foundation::KeyedDecodingContainer& c) {
    return Quote{c.decodeIfPresent<std::string>("symbol"), c.decodeIfPresent<double>("lastPrice")};
  }
};

struct OrderBody {
  std::string symbol;
  std::int64_t quantity = 0;
  std::optional<double> price;
  std::string note;
  void encode(foundation::KeyedEncodingContainer& c) const {
    c.encode("symbol", symbol);
    c.encode("quantity", quantity);
    c.encodeIfPresent("price", price);
    c.encode("note", note);
  }
};

struct LogoutReply : SelfInitializable, LocalizedError {
  std::optional<std::string> error;
  static LogoutReply decode(foundation::KeyedDecodingContainer& c) {
    LogoutReply reply;
    reply.error = c.decodeIfPresent<std::string>("error");
    return reply;
  }
  std::optional<std::string> errorDescription() const override { return error; }
};

// The completion's value and the thread it came on; the test waits with a limit, never sleeps. The handler
// notifies while it holds the lock: a waiter that returns may destroy the outcome at once, and the I/O thread
// must be done with it by then.
template <class T>
class Outcome {
public:
  std::function<void(std::expected<T, APIClientError>)> handler() {
    return [this](std::expected<T, APIClientError> result) {
      std::lock_guard lock(mutex_);
      ++calls_;
      value_.emplace(std::move(result));
      thread_ = std::this_thread::get_id();
      changed_.notify_all();
    };
  }
  const std::expected<T, APIClientError>& wait(std::chrono::milliseconds limit = 10s) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, limit, [&] { return value_.has_value(); })) {
      throw std::runtime_error("no completion in time");
    }
    return *value_;
  }
  int callCount() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::thread::id callingThread() {
    std::lock_guard lock(mutex_);
    return thread_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::expected<T, APIClientError>> value_;
  std::thread::id thread_;
  int calls_ = 0;
};

struct RecordingDelegate : ApiClientSessionDelegate {
  void sessionDidExpire() override {
    std::lock_guard lock(mutex);
    ++expiries;
    thread = std::this_thread::get_id();
  }
  int count() {
    std::lock_guard lock(mutex);
    return expiries;
  }
  std::mutex mutex;
  int expiries = 0;
  std::thread::id thread;
};

inline APIClientConfig testConfig(std::string scheme = "http",
                                  APIClientEnvironment environment = APIClientEnvironment::production) {
  return APIClientConfig("4.2.0", "prod-client", "dev-client", "prod-secret-value", "dev-secret-value",
                         "dev-auth-header", "prod-auth-header", "group.duduv", "duduv", std::move(scheme), "ios",
                         "zmngx-key", environment, "equity");
}

} // namespace networking::test
