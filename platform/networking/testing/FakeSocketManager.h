// A socket for unit tests: the test scripts how openings end and drives messages, errors and closes;
// every message the code under test writes is kept.
#pragma once

#include "platform/networking/sockets/SocketManageable.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace networking::testing {

/// Follows the same contract as `NativeSocketManager`: `connect()` returns before any callback; every end of an
/// accepted `connect()` is reported once; `write` while not open and `connect()` while open or opening report
/// `errorReceived` and change nothing.
///
/// Callbacks go through the executor given at construction (for instance the main queue), or, without one, wait
/// until the test calls `deliverPending()`, so the test decides when and on which thread they run. State changes
/// that the phone's socket makes on its own thread (opened, ended) take effect when their callback runs. The fake
/// must outlive the callbacks it has handed to an executor.
class FakeSocketManager final : public SocketManageable {
public:
  using Executor = std::function<void(std::function<void()>)>;

  /// How an opening started by `connect()` ends.
  struct ConnectOutcome {
    enum class Kind {
      /// `socketConnectionEstablished()`.
      open,
      /// `socketDisconnected(error)`.
      fail,
      /// Nothing yet: the test later calls `establish()` or `end(error)`.
      hold,
    };
    Kind kind = Kind::open;
    std::optional<SocketManagerError> error;

    static ConnectOutcome opens() { return {Kind::open, std::nullopt}; }
    static ConnectOutcome fails(SocketManagerError error) { return {Kind::fail, std::move(error)}; }
    static ConnectOutcome holds() { return {Kind::hold, std::nullopt}; }
  };

  enum class State { closed, opening, open };

  FakeSocketManager() = default;
  explicit FakeSocketManager(Executor executor) : executor_(std::move(executor)) {}

  // SocketManageable
  std::shared_ptr<SocketManagerDelegate> delegate() const override;
  void setDelegate(std::weak_ptr<SocketManagerDelegate> delegate) override;
  void write(foundation::Data data) override;
  void disconnect() override;
  void connect() override;

  // Script
  /// Outcomes for the next `connect()` calls, used in order; once they run out, `setDefaultOutcome`'s applies
  /// (at first: opens).
  void scriptConnects(std::vector<ConnectOutcome> outcomes);
  void setDefaultOutcome(ConnectOutcome outcome);
  /// Whether `disconnect()` reports `closedByClient` (the default) or ends the connection silently; the
  /// contract allows both.
  void setReportsClientClose(bool reports);

  // Events from the "server"; each does nothing (and returns false) when the state does not allow it.
  /// Opens a held opening.
  bool establish();
  /// One whole inbound message on the open connection.
  bool receive(foundation::Data message);
  /// Ends the open or opening connection with `error` (a server close, a lost connection, a failed opening).
  bool end(SocketManagerError error);
  /// A failure that changes nothing; allowed in any state.
  void reportError(SocketManagerError error);

  /// Runs the callbacks waiting for delivery, in order, including those they cause; returns how many ran.
  std::size_t deliverPending();

  // What the code under test did
  State state() const;
  /// Every message written while open, in order.
  std::vector<foundation::Data> sentMessages() const;
  std::size_t connectCallCount() const;
  std::size_t disconnectCallCount() const;

private:
  void dispatch(std::function<void(SocketManagerDelegate&)> callback);
  void dispatchWork(std::function<void()> work);
  void notify(const std::function<void(SocketManagerDelegate&)>& callback);
  void scheduleOpen(std::uint64_t connection);
  void scheduleEnd(std::uint64_t connection, SocketManagerError error);
  bool isCurrent(std::uint64_t connection, State expected);

  Executor executor_;
  mutable std::mutex mutex_;
  std::weak_ptr<SocketManagerDelegate> delegateReference_;
  std::deque<ConnectOutcome> scripted_;
  ConnectOutcome defaultOutcome_ = ConnectOutcome::opens();
  bool reportsClientClose_ = true;
  State currentState_ = State::closed;
  /// Grows with every opening and every client close; callbacks of an older connection are dropped.
  std::uint64_t generation_ = 0;
  std::vector<foundation::Data> sent_;
  std::size_t connects_ = 0;
  std::size_t disconnects_ = 0;
  std::deque<std::function<void()>> pending_;
};

} // namespace networking::testing
