// Shared pieces of the request tests: routers, reply records and a waitable recorder of a request stream.
#pragma once

#include "Vorara/Request/AnyService.h"
#include "platform/networking/APIClient.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vorara::test {

using namespace std::chrono_literals;

struct GetRouter : networking::APIRequestable {
  std::string path = "/quote";
  std::string endpoint() const override { return path; }
};

struct Quote {
  std::optional<std::string> symbol;
  static Quote decode(foundation::KeyedDecodingContainer& c) { return Quote{c.decodeIfPresent<std::string>("symbol")}; }
};
using QuoteReply = networking::APIClientResponseModel<Quote>;

/// A reply record that carries no meta record of the client.
struct PlainReply : networking::LocalizedError {
  std::optional<std::string> symbol;
  static PlainReply decode(foundation::KeyedDecodingContainer& c) {
    PlainReply reply;
    reply.symbol = c.decodeIfPresent<std::string>("symbol");
    return reply;
  }
  std::optional<std::string> errorDescription() const override { return std::nullopt; }
};

inline networking::APIClientConfig testConfig() {
  return networking::APIClientConfig("4.2.0", "prod-client", "dev-client", "prod-secret-value", "dev-secret-value",
                                     "dev-auth-header", "prod-auth-header", "group.duduv", "duduv", "http", "ios",
                                     "zmngx-key", networking::APIClientEnvironment::production, "equity");
}

/// Everything one subscription and the update notification saw, in order, with the threads they came on.
template <class T>
class StreamLog {
public:
  StreamLog() {
    token_ = foundation::NotificationCenter::defaultCenter().addObserver(
        updateTriggerNotification(), [this](const foundation::Notification& n) {
          record("notification", [&] {
            auto info = n.object.as<networking::APIClientAppUpdateInfo>();
            updateInfo = info ? std::optional(*info) : std::nullopt;
          });
        });
  }

  rx::Disposable subscribe(const rx::Single<APIResult<T>>& single) {
    return single.asObservable().subscribe(
        [this](const APIResult<T>& v) { record("value", [&] { values.push_back(v); }); },
        [this](std::exception_ptr e) {
          record("error", [&] {
            try {
              std::rethrow_exception(e);
            } catch (const networking::APIClientError& x) {
              error = x;
            } catch (...) {
            }
          });
        },
        [this] { record("completed", [] {}); });
  }

  /// Waits (never sleeps) until `event` has been recorded; false after `limit`.
  bool waitFor(const std::string& event, std::chrono::milliseconds limit = 10s) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] {
      for (const auto& e : events)
        if (e == event)
          return true;
      return false;
    });
  }

  std::vector<std::string> eventList() {
    std::lock_guard lock(mutex_);
    return events;
  }
  std::thread::id threadOf(const std::string& event) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < events.size(); ++i)
      if (events[i] == event)
        return threads[i];
    return {};
  }

  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  std::vector<APIResult<T>> values;
  std::optional<networking::APIClientError> error;
  std::optional<networking::APIClientAppUpdateInfo> updateInfo;

private:
  template <class F>
  void record(const char* event, F apply) {
    {
      std::lock_guard lock(mutex_);
      apply();
      events.push_back(event);
      threads.push_back(std::this_thread::get_id());
    }
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  foundation::ObserverToken token_;
};

} // namespace vorara::test
