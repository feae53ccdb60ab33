#include "platform/networking/testing/FakeSocketManager.h"

namespace networking::testing {

std::shared_ptr<SocketManagerDelegate> FakeSocketManager::delegate() const {
  std::lock_guard lock(mutex);
  return delegateReference.lock();
}

void FakeSocketManager::setDelegate(std::weak_ptr<SocketManagerDelegate> delegate) {
  std::lock_guard lock(mutex);
  delegateReference = std::move(delegate);
}

void FakeSocketManager::write(foundation::Data data) {
  {
    std::lock_guard lock(mutex);
    if (currentState == State::open) {
      sent.push_back(std::move(data));
      return;
    }
  }
  dispatch([](SocketManagerDelegate& d) { d.errorReceived(SocketManagerError::notConnected()); });
}

void FakeSocketManager::disconnect() {
  bool report = false;
  {
    std::lock_guard lock(mutex);
    ++disconnects;
    if (currentState == State::closed) {
      return;
    }
    // Whatever that connection still had on its way is dropped.
    currentState = State::closed;
    ++generation;
    report = reportsClientClose;
  }
  if (report) {
    dispatch([](SocketManagerDelegate& d) { d.socketDisconnected(SocketManagerError::closedByClient()); });
  }
}

void FakeSocketManager::connect() {
  ConnectOutcome outcome;
  std::uint64_t opening = 0;
  {
    std::lock_guard lock(mutex);
    ++connects;
    if (currentState != State::closed) {
      outcome.kind = ConnectOutcome::Kind::hold;
      opening = 0;
    } else {
      currentState = State::opening;
      opening = ++generation;
      if (scripted.empty()) {
        outcome = defaultOutcome;
      } else {
        outcome = std::move(scripted.front());
        scripted.pop_front();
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
  std::lock_guard lock(mutex);
  for (auto& outcome : outcomes) {
    scripted.push_back(std::move(outcome));
  }
}

void FakeSocketManager::setDefaultOutcome(ConnectOutcome outcome) {
  std::lock_guard lock(mutex);
  defaultOutcome = std::move(outcome);
}

void FakeSocketManager::setReportsClientClose(bool reports) {
  std::lock_guard lock(mutex);
  reportsClientClose = reports;
}

bool FakeSocketManager::establish() {
  std::uint64_t opening = 0;
  {
    std::lock_guard lock(mutex);
    if (currentState != State::opening) {
      return false;
    }
    opening = generation;
  }
  scheduleOpen(opening);
  return true;
}

bool FakeSocketManager::receive(foundation::Data message) {
  std::uint64_t connection = 0;
  {
    std::lock_guard lock(mutex);
    if (currentState != State::open) {
      return false;
    }
    connection = generation;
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
    std::lock_guard lock(mutex);
    if (currentState == State::closed) {
      return false;
    }
    connection = generation;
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
      std::lock_guard lock(mutex);
      if (pending.empty()) {
        return count;
      }
      next = std::move(pending.front());
      pending.pop_front();
    }
    next();
    ++count;
  }
}

FakeSocketManager::State FakeSocketManager::state() const {
  std::lock_guard lock(mutex);
  return currentState;
}

std::vector<foundation::Data> FakeSocketManager::sentMessages() const {
  std::lock_guard lock(mutex);
  return sent;
}

std::size_t FakeSocketManager::connectCallCount() const {
  std::lock_guard lock(mutex);
  return connects;
}

std::size_t FakeSocketManager::disconnectCallCount() const {
  std::lock_guard lock(mutex);
  return disconnects;
}

bool FakeSocketManager::isCurrent(std::uint64_t connection, State expected) {
  std::lock_guard lock(mutex);
  return generation == connection && currentState == expected;
}

void FakeSocketManager::scheduleOpen(std::uint64_t connection) {
  dispatchWork([this, connection] {
    {
      std::lock_guard lock(mutex);
      if (generation != connection || currentState != State::opening) {
        return;
      }
      currentState = State::open;
    }
    notify([](SocketManagerDelegate& d) { d.socketConnectionEstablished(); });
  });
}

void FakeSocketManager::scheduleEnd(std::uint64_t connection, SocketManagerError error) {
  dispatchWork([this, connection, error = std::move(error)] {
    {
      std::lock_guard lock(mutex);
      if (generation != connection || currentState == State::closed) {
        return;
      }
      currentState = State::closed;
    }
    notify([&](SocketManagerDelegate& d) { d.socketDisconnected(error); });
  });
}

void FakeSocketManager::dispatch(std::function<void(SocketManagerDelegate&)> callback) {
  dispatchWork([this, callback = std::move(callback)] { notify(callback); });
}

void FakeSocketManager::dispatchWork(std::function<void()> work) {
  if (executor) {
    executor(std::move(work));
    return;
  }
  std::lock_guard lock(mutex);
  pending.push_back(std::move(work));
}

void FakeSocketManager::notify(const std::function<void(SocketManagerDelegate&)>& callback) {
  // Looked up when the callback runs, as a real socket does.
  if (auto target = delegate()) {
    callback(*target);
  }
}

} // namespace networking::testing
