#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

namespace {

struct Fired {
  std::string name;
  Nanos at;
  bool operator==(const Fired&) const = default;
};

class VirtualClockTest : public ::testing::Test {
protected:
  void SetUp() override { RunLoop::main().drain(); }
  void TearDown() override { RunLoop::main().drain(); }

  VirtualClock clock{Nanos(0)};
  std::vector<Fired> fired;

  void at(Nanos deadline, std::string name) {
    clock.schedule(deadline, [this, name] { fired.push_back({name, clock.now()}); });
  }
};

} // namespace

TEST(ClockConversionTest, SecondsAndNanosRoundTrip) {
  const struct {
    TimeInterval seconds;
    Nanos nanos;
  } cases[] = {{0.0, 0ns}, {1.5, 1500ms}, {0.3, 300ms}, {-2.25, -2250ms}, {1e-9, 1ns}, {86400.0, 24h}};
  for (const auto& c : cases) {
    EXPECT_EQ(toNanos(c.seconds), c.nanos) << c.seconds;
    EXPECT_DOUBLE_EQ(toSeconds(c.nanos), c.seconds) << c.seconds;
  }
}

TEST_F(VirtualClockTest, FiresDueTasksInDeadlineOrderAtTheirDeadlines) {
  at(3s, "c");
  at(1s, "a1");
  at(2s, "b");
  at(1s, "a2"); // same deadline as a1, scheduled later
  at(5s, "late");

  clock.advance(3s);

  EXPECT_EQ(fired, (std::vector<Fired>{{"a1", 1s}, {"a2", 1s}, {"b", 2s}, {"c", 3s}}));
  EXPECT_EQ(clock.now(), 3s);
  EXPECT_EQ(clock.pendingCount(), 1u);

  clock.advanceTo(10s);
  EXPECT_EQ(fired.back(), (Fired{"late", 5s}));
  EXPECT_EQ(clock.now(), 10s);
  EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(VirtualClockTest, CancelledTaskNeverFires) {
  at(1s, "kept");
  const auto id = clock.schedule(1s, [this] { fired.push_back({"cancelled", clock.now()}); });
  clock.cancel(id);
  clock.cancel(id);     // twice is harmless
  clock.cancel(987654); // unknown id is ignored

  clock.advance(2s);

  EXPECT_EQ(fired, (std::vector<Fired>{{"kept", 1s}}));
}

TEST_F(VirtualClockTest, DrainsMainRunLoopAfterEachTaskAndOnceAtTheEnd) {
  clock.schedule(1s, [this] {
    fired.push_back({"first", clock.now()});
    RunLoop::main().perform([this] { fired.push_back({"posted by first", clock.now()}); });
  });
  at(1s, "second");
  RunLoop::main().perform([this] { fired.push_back({"queued before", clock.now()}); });

  clock.advance(500ms);
  EXPECT_EQ(fired, (std::vector<Fired>{{"queued before", 500ms}}));

  clock.advance(1s);
  EXPECT_EQ(fired,
            (std::vector<Fired>{{"queued before", 500ms}, {"first", 1s}, {"posted by first", 1s}, {"second", 1s}}));
}

TEST_F(VirtualClockTest, TaskScheduledByAFiredTaskFiresInTheSameAdvanceWhenDue) {
  clock.schedule(1s, [this] {
    fired.push_back({"outer", clock.now()});
    at(clock.now() + 500ms, "inner");
    at(clock.now() + 5s, "too late");
  });
  at(1200ms, "between");

  clock.advance(2s);

  EXPECT_EQ(fired, (std::vector<Fired>{{"outer", 1s}, {"between", 1200ms}, {"inner", 1500ms}}));
  EXPECT_EQ(clock.pendingCount(), 1u);
}

TEST_F(VirtualClockTest, TaskCancelledByAnEarlierTaskInTheSameAdvanceDoesNotFire) {
  const auto victim = clock.schedule(2s, [this] { fired.push_back({"victim", clock.now()}); });
  clock.schedule(1s, [this, victim] { clock.cancel(victim); });

  clock.advance(3s);

  EXPECT_TRUE(fired.empty());
}

TEST_F(VirtualClockTest, PastDeadlineFiresAtCurrentTimeAndTimeNeverRunsBackwards) {
  clock.advance(10s);
  at(2s, "past");

  clock.advanceTo(5s);

  EXPECT_EQ(fired, (std::vector<Fired>{{"past", 10s}}));
  EXPECT_EQ(clock.now(), 10s);
}

TEST_F(VirtualClockTest, TasksScheduledFromManyThreadsAllFireInOrder) {
  constexpr int threads = 8;
  constexpr int perThread = 200;
  std::mutex mutex;
  std::vector<Nanos> seen;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        clock.schedule(Nanos(1 + (i * threads + t) % 997), [&] {
          std::lock_guard lock(mutex);
          seen.push_back(clock.now());
        });
      }
    });
  }
  for (auto& worker : workers) {
    worker.join();
  }

  clock.advance(1s);

  ASSERT_EQ(seen.size(), static_cast<std::size_t>(threads * perThread));
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(ScopedVirtualClockTest, InstallsVirtualTimeStartingMondayMorningAndRestoresSystemClock) {
  {
    ScopedVirtualClock scoped;
    EXPECT_EQ(&Clock::current(), &scoped.clock());
    EXPECT_EQ(Clock::current().now(), std::chrono::seconds(1767583800)); // 2026-01-05 09:00 +05:30
    scoped->advance(1.5);
    EXPECT_EQ(Clock::current().now(), std::chrono::seconds(1767583800) + 1500ms);
  }
  EXPECT_EQ(dynamic_cast<SystemClock*>(&Clock::current()) != nullptr, true);
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  EXPECT_LT(std::chrono::abs(Clock::current().now() - wall), 5s);
}

TEST(SystemClockTest, FiresOnTimerThreadAndSkipsCancelledTasks) {
  SystemClock clock;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> fired;
  std::thread::id firedOn;
  const auto record = [&](std::string name) {
    return [&, name] {
      std::lock_guard lock(mutex);
      fired.push_back(name);
      firedOn = std::this_thread::get_id();
      changed.notify_all();
    };
  };

  const Nanos now = clock.now();
  const auto cancelled = clock.schedule(now + 5ms, record("cancelled"));
  clock.schedule(now + 20ms, record("second"));
  clock.schedule(now + 10ms, record("first"));
  clock.cancel(cancelled);

  std::unique_lock lock(mutex);
  ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return fired.size() == 2; }));
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
  EXPECT_NE(firedOn, std::this_thread::get_id());
}

TEST(SystemClockTest, TaskMayScheduleAnotherFromInsideItself) {
  SystemClock clock;
  std::mutex mutex;
  std::condition_variable changed;
  bool innerFired = false;
  clock.schedule(clock.now(), [&] {
    clock.schedule(clock.now(), [&] {
      std::lock_guard lock(mutex);
      innerFired = true;
      changed.notify_all();
    });
  });
  std::unique_lock lock(mutex);
  EXPECT_TRUE(changed.wait_for(lock, 10s, [&] { return innerFired; }));
}
