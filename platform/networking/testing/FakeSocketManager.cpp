#include "platform/networking/testing/FakeSocketManager.h"

namespace networking::testing {

std::shared_ptr<SocketManagerDelegate> FakeSocketManager::delegate() const {
  std::lock_guard lock(mutex_);
  return delegateReference_.lock();
}

void FakeSocketManager::setDelegate(std::weak_ptr<SocketManagerDelegate> delegate) {
  std::lock_guard lock(mutex_);
  delegateReference_ = std::move(delegate);
}

void FakeSocketManager::write(foundation::Data data) {
  {
    std::lock_guard lock(mutex_);
    if (currentState_ == State::open) {
      sent_.push_back(std::move(data));
      return;
    }
  }
  dispatch([](SocketManagerDelegate& d) { d.errorReceived(SocketManagerError::notConnected()); });
}

void FakeSocketManager::disconnect() {
  bool report = false;
  {
    std::lock_guard lock(mutex_);
    ++disconnects_;
    if (currentState_ == State::closed) {
      return;
    }
    // Whatever that connection still had on its way is dropped.
    currentState_ = State::closed;
    ++generation_;
    report = reportsClientClose_;
  }
  if (report) {
    dispatch([](SocketManagerDelegate& d) { d.socketDisconnected(SocketManagerError::closedByClient()); });
  }
}

void FakeSocketManager::connect() {
  ConnectOutcome outcome;
  std::uint64_t opening = 0;
  {
    std::lock_guard lock(mutex_);
    ++connects_;
    if (currentState_ != State::closed) {
      outcome.kind = ConnectOutcome::Kind::hold;
      opening = 0;
    } else {
      currentState_ = State::opening;
      opening = ++generation_;
      if (scripted_.empty()) {
        outcome = defaultOutcome_;
      } else {
        outcome = std::move(scripted_.front());
        scripted_.pop_front();
      }
    }
  }
  if (opening == 0) {
    dispatch([](SocketManagerDelegate& d) { d.errorReceived(SocketManagerError::alreadyConnected()); });
    return;
  }
  switch (outcome.kind) {
  case ConnectOutcome::Kind::open:
    scheduleOpen(opening);
    break;
  case ConnectOutcome::Kind::fail:
    scheduleEnd(opening, outcome.error.value_or(SocketManagerError::connectionFailed("scripted failure")));
    break;
  case ConnectOutcome::Kind::hold:
    break;
  }
}

void FakeSocketManager::scriptConnects(std::vector<ConnectOutcome> outcomes) {
  std::lock_guard lock(mutex_);
  for (auto& outcome : outcomes) {
    scripted_.push_back(std::move(outcome));
  }
}

void FakeSocketManager::setDefaultOutcome(ConnectOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultOutcome_ = std::move(outcome);
}

void FakeSocketManager::setReportsClientClose(bool reports) {
  std::lock_guard lock(mutex_);
  reportsClientClose_ = reports;
}

bool FakeSocketManager::establish() {
  std::uint64_t opening = 0;
  {
    std::lock_guard lock(mutex_);
    if (currentState_ != State::opening) {
      return false;
    }
    opening = generation_;
  }
  scheduleOpen(opening);
  return true;
}

bool FakeSocketManager::receive(foundation::Data message) {
  std::uint64_t connection = 0;
  {
    std::lock_guard lock(mutex_);
    if (currentState_ != State::open) {
      return false;
    }
    connection = generation_;
  }
  dispatch([this, connection, message = std::move(message)](SocketManagerDelegate& d) mutable {
    if (isCurrent(connection, State::open)) {
      d.socketDataReceived(std::move(message));
    }
  });
  return true;
}

bool FakeSocketManager::end(SocketManagerError error) {
  std::uint64_t connection = 0;
  {
    std::lock_guard lock(mutex_);
    if (currentState_ == State::closed) {
      return false;
    }
    connection = generation_;
  }
  scheduleEnd(connection, std::move(error));
  return true;
}

void FakeSocketManager::reportError(SocketManagerError error) {
  dispatch([error = std::move(error)](SocketManagerDelegate& d) { d.errorReceived(error); });
}

std::size_t FakeSocketManager::deliverPending() {
  std::size_t count = 0;
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard lock(mutex_);
      if (pending_.empty()) {
        return count;
      }
      next = std::move(pending_.front());
      pending_.pop_front();
    }
    next();
    ++count;
  }
}

FakeSocketManager::State FakeSocketManager::state() const {
  std::lock_guard lock(mutex_);
  return currentState_;
}

std::vector<foundation::Data> FakeSocketManager::sentMessages() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

std::size_t FakeSocketManager::connectCallCount() const {
  std::lock_guard lock(mutex_);
  return connects_;
}

std::size_t FakeSocketManager::disconnectCallCount() const {
  std::lock_guard lock(mutex_);
  return disconnects_;
}

bool FakeSocketManager::isCurrent(std::uint64_t connection, State expected) {
  std::lock_guard lock(mutex_);
  return generation_ == connection && currentState_ == expected;
}

void FakeSocketManager::scheduleOpen(std::uint64_t connection) {
  dispatchWork([this, connection] {
    {
      std::lock_guard lock(mutex_);
      if (generation_ != connection || currentState_ != State::opening) {
        return;
      }
      currentState_ = State::open;
    }
    notify([](SocketManagerDelegate& d) { d.socketConnectionEstablished(); });
  });
}

void FakeSocketManager::scheduleEnd(std::uint64_t connection, SocketManagerError error) {
  dispatchWork([this, connection, error = std::move(error)] {
    {
      std::lock_guard lock(mutex_);
      if (generation_ != connection || currentState_ == State::closed) {
        return;
      }
      currentState_ = State::closed;
    }
    notify([&](SocketManagerDelegate& d) { d.socketDisconnected(error); });
  });
}

void FakeSocketManager::dispatch(std::function<void(SocketManagerDelegate&)> callback) {
  dispatchWork([this, callback = std::move(callback)] { notify(callback); });
}

void FakeSocketManager::dispatchWork(std::function<void()> work) {
  if (executor_) {
    executor_(std::move(work));
    return;
  }
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void FakeSocketManager::notify(const std::function<void(SocketManagerDelegate&)>& callback) {
  // Looked up when the callback runs, as a real socket does.
  if (auto target = delegate()) {
    callback(*target);
  }
}

} // namespace networking::testing
