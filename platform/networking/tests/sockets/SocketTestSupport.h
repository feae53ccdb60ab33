// What the socket tests share: a delegate that records every callback and lets the test wait for them.
#pragma once

#include "platform/networking/URLRequest.h"
#include "platform/networking/sockets/SocketManageable.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace socket_test {

using namespace std::chrono_literals;
constexpr auto waitLimit = 10s;

struct Event {
  enum class Kind { established, data, disconnected, error };
  Kind kind;
  foundation::Data data;
  std::optional<networking::SocketManagerError> error;
  std::thread::id thread;
};

inline const char* name(Event::Kind kind) {
  switch (kind) {
  case Event::Kind::established:
    return "established";
  case Event::Kind::data:
    return "data";
  case Event::Kind::disconnected:
    return "disconnected";
  case Event::Kind::error:
    return "error";
  }
  return "?";
}

class Recorder : public networking::SocketManagerDelegate {
public:
  void socketConnectionEstablished() override { push({Event::Kind::established, {}, std::nullopt, {}}); }
  void socketDataReceived(foundation::Data data) override { push({Event::Kind::data, std::move(data), {}, {}}); }
  void socketDisconnected(const networking::SocketManagerError& error) override {
    push({Event::Kind::disconnected, {}, error, {}});
  }
  void errorReceived(const networking::SocketManagerError& error) override {
    push({Event::Kind::error, {}, error, {}});
  }

  /// Waits until at least `count` callbacks have come.
  bool waitForCount(std::size_t count, std::chrono::milliseconds timeout = waitLimit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return recorded.size() >= count; });
  }
  std::vector<Event> events() const {
    std::lock_guard lock(mutex);
    return recorded;
  }
  /// The kinds in order, as text, so a failed comparison reads plainly.
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& event : events()) {
      out.emplace_back(name(event.kind));
    }
    return out;
  }

private:
  void push(Event event) {
    event.thread = std::this_thread::get_id();
    {
      std::lock_guard lock(mutex);
      recorded.push_back(std::move(event));
    }
    changed.notify_all();
  }

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::vector<Event> recorded;
};

inline networking::URLRequest requestFor(const std::string& url) {
  networking::URLRequest request;
  request.url = url;
  return request;
}

inline foundation::Data bytes(std::string_view text) {
  return foundation::Data::fromString(text);
}

} // namespace socket_test
