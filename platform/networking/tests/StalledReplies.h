// Requests a sandbox route holds unanswered until the test releases them.
#pragma once

#include "sandbox/Server.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace networking::test {

/// The server logs a request before its route runs, so a test that answers a held request waits here for the
/// route to have taken it (`waitForCount`), never on the server's request log. Must outlive the server whose
/// route holds `handler()`.
class StalledReplies {
public:
  /// For `routeAsync`: keeps the request's responder until `releaseAll`.
  sandbox::AsyncHandler handler() {
    return [this](const sandbox::Request&, sandbox::Responder respond) {
      std::lock_guard lock(mutex_);
      responders_.push_back(std::move(respond));
      changed_.notify_all();
    };
  }

  /// True once the route holds `count` requests, false when that takes longer than `limit`.
  bool waitForCount(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return responders_.size() >= count; });
  }

  /// Answers every request held so far with `response`.
  void releaseAll(const sandbox::Response& response) {
    std::vector<sandbox::Responder> held;
    {
      std::lock_guard lock(mutex_);
      held.swap(responders_);
    }
    for (auto& respond : held) {
      respond(response);
    }
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<sandbox::Responder> responders_;
};

} // namespace networking::test
