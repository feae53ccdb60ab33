#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace foundation {

namespace {
// Captured during static initialisation, which runs on the thread that goes on to call `main`.
const std::thread::id mainThreadId = std::this_thread::get_id();
} // namespace

bool isMainThread() {
  return std::this_thread::get_id() == mainThreadId;
}

struct RunLoop::State {
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> work;
  bool stopRequested = false;
  // Tasks being run right now (nested runs of `run`/`runUntil` inside a task raise it further).
  std::atomic<int> taskDepth{0};

  std::function<void()> pop() {
    std::lock_guard lock(mutex);
    if (work.empty()) {
      return {};
    }
    auto item = std::move(work.front());
    work.pop_front();
    return item;
  }

  void runTask(std::function<void()>& task) {
    struct Depth {
      State& state;
      explicit Depth(State& s) : state(s) { ++state.taskDepth; }
      ~Depth() { --state.taskDepth; }
    } depth(*this);
    task();
    task = nullptr; // captures are released inside the turn that ran them
  }
};

RunLoop::RunLoop() : state_(std::make_unique<State>()) {}

RunLoop& RunLoop::main() {
  static auto* loop = new RunLoop; // never destroyed: other threads may post to it during static destruction
  return *loop;
}

void RunLoop::perform(std::function<void()> work) {
  {
    std::lock_guard lock(state_->mutex);
    state_->work.push_back(std::move(work));
  }
  state_->changed.notify_all();
}

std::size_t RunLoop::drain() {
  if (state_->taskDepth > 0) {
    return 0;
  }
  std::size_t ran = 0;
  while (auto task = state_->pop()) {
    state_->runTask(task);
    ++ran;
  }
  return ran;
}

bool RunLoop::runOnce() {
  if (state_->taskDepth > 0) {
    return false;
  }
  auto task = state_->pop();
  if (!task) {
    return false;
  }
  state_->runTask(task);
  return true;
}

void RunLoop::run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(state_->mutex);
      state_->changed.wait(lock, [&] { return state_->stopRequested || !state_->work.empty(); });
      if (state_->stopRequested) {
        state_->stopRequested = false;
        return;
      }
      task = std::move(state_->work.front());
      state_->work.pop_front();
    }
    state_->runTask(task);
  }
}

void RunLoop::stop() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopRequested = true;
  }
  state_->changed.notify_all();
}

bool RunLoop::runUntil(const std::function<bool()>& done, Nanos timeout) {
  // `done` may turn true through another thread without any work being posted, so the wait is cut into short
  // slices to look at it again; posted work still wakes the loop at once.
  constexpr auto slice = std::chrono::milliseconds(5);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) {
      return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      break;
    }
    std::function<void()> task;
    {
      std::unique_lock lock(state_->mutex);
      if (state_->work.empty()) {
        state_->changed.wait_until(lock, std::min(deadline, now + slice), [&] { return !state_->work.empty(); });
        continue;
      }
      task = std::move(state_->work.front());
      state_->work.pop_front();
    }
    state_->runTask(task);
  }
  return done();
}

std::size_t RunLoop::pendingCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->work.size();
}

} // namespace foundation
