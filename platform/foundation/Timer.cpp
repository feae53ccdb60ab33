#include "platform/foundation/Timer.h"

#include "platform/foundation/RunLoop.h"

#include <mutex>

namespace foundation {

struct Timer::State {
  std::mutex mutex;
  bool valid = true;
  Clock::TaskId task = 0;
  Nanos deadline{0};
  // Shared so a firing holds the block alive while `invalidate` (possibly called by the block) lets go of it.
  std::shared_ptr<Block> block;
  // The run loop's hold on a scheduled timer.
  std::shared_ptr<Timer> keepAlive;

  // One firing on the main run loop.
  static void tick(const std::shared_ptr<Timer>& timer) {
    State& state = *timer->state_;
    std::shared_ptr<Block> block;
    Nanos deadline{};
    {
      std::lock_guard lock(state.mutex);
      if (!state.valid) {
        return;
      }
      block = state.block;
      deadline = state.deadline;
    }
    if (timer->repeats_) {
      // The next deadline follows from the previous one, not from when this firing ran; missed firings are skipped.
      const Nanos interval = toNanos(timer->interval_);
      Nanos next = deadline + interval;
      const Nanos now = Clock::current().now();
      if (next <= now) {
        next += ((now - next) / interval + 1) * interval;
      }
      timer->arm(next);
      (*block)(*timer);
    } else {
      (*block)(*timer);
      timer->invalidate();
    }
  }
};

namespace {
// As on the phone platform, a non-positive interval becomes 0.1 ms, so a repeating timer cannot spin.
constexpr TimeInterval minimumInterval = 0.0001;
} // namespace

Timer::Timer(TimeInterval interval, bool repeats, Block block)
    : interval_(interval > 0 ? interval : minimumInterval), repeats_(repeats), state_(std::make_shared<State>()) {
  state_->block = std::make_shared<Block>(std::move(block));
}

Timer::~Timer() {
  Clock::TaskId task = 0;
  {
    std::lock_guard lock(state_->mutex);
    task = state_->task;
  }
  if (task != 0) {
    Clock::current().cancel(task);
  }
}

std::shared_ptr<Timer> Timer::scheduledTimer(TimeInterval interval, bool repeats, Block block) {
  std::shared_ptr<Timer> timer(new Timer(interval, repeats, std::move(block)));
  timer->state_->keepAlive = timer;
  timer->arm(Clock::current().now() + toNanos(timer->interval_));
  return timer;
}

void Timer::arm(Nanos deadline) {
  std::lock_guard lock(state_->mutex);
  if (!state_->valid) {
    return;
  }
  state_->deadline = deadline;
  // The clock only hands the firing to the main run loop; the timer runs there.
  state_->task = Clock::current().schedule(deadline, [weak = weak_from_this()] {
    RunLoop::main().perform([weak] {
      if (auto timer = weak.lock()) {
        State::tick(timer);
      }
    });
  });
}

void Timer::invalidate() {
  std::shared_ptr<Block> block;
  std::shared_ptr<Timer> keepAlive; // released once unlocked: it may hold the last reference to this timer
  Clock::TaskId task = 0;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->valid) {
      return;
    }
    state_->valid = false;
    task = std::exchange(state_->task, 0);
    block = std::move(state_->block);
    keepAlive = std::move(state_->keepAlive);
  }
  if (task != 0) {
    Clock::current().cancel(task);
  }
}

bool Timer::isValid() const {
  std::lock_guard lock(state_->mutex);
  return state_->valid;
}

void Timer::fire() {
  std::shared_ptr<Block> block;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->valid) {
      return;
    }
    block = state_->block;
  }
  auto self = shared_from_this(); // the block may invalidate, dropping the run loop's hold
  (*block)(*this);
  if (!repeats_) {
    invalidate();
  }
}

} // namespace foundation
