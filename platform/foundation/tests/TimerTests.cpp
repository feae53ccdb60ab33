#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

namespace {

class TimerTest : public ::testing::Test {
protected:
  void SetUp() override { RunLoop::main().drain(); }
  void TearDown() override { RunLoop::main().drain(); }

  ScopedVirtualClock clock;
  const Nanos start = clock->now();
  std::vector<std::string> events;

  // Offset of now from the start, in milliseconds, to keep expectations short.
  long long elapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::current().now() - start).count();
  }
  void record(const std::string& what) { events.push_back(what + "@" + std::to_string(elapsedMs())); }
};

} // namespace

TEST_F(TimerTest, OneShotFiresOnceAtItsDeadlineOnTheMainThreadThenIsInvalid) {
  bool onMain = false;
  auto timer = Timer::scheduledTimer(1.5, false, [&](Timer&) {
    record("fire");
    onMain = isMainThread();
  });
  EXPECT_TRUE(timer->isValid());
  EXPECT_DOUBLE_EQ(timer->timeInterval(), 1.5);

  clock->advance(1.4);
  EXPECT_TRUE(events.empty());
  clock->advance(10.0);

  EXPECT_EQ(events, (std::vector<std::string>{"fire@1500"}));
  EXPECT_TRUE(onMain);
  EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, RepeatingTimerFiresEveryIntervalFromItsFirstDeadline) {
  auto timer = Timer::scheduledTimer(1.0, true, [&](Timer&) { record("tick"); });
  clock->advance(5.5);
  EXPECT_EQ(events, (std::vector<std::string>{"tick@1000", "tick@2000", "tick@3000", "tick@4000", "tick@5000"}));
  EXPECT_TRUE(timer->isValid());

  timer->invalidate();
  clock->advance(5.0);
  EXPECT_EQ(events.size(), 5u);
  EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(TimerTest, InvalidateInsideTheBlockStopsTheTimer) {
  int ticks = 0;
  Timer::scheduledTimer(1.0, true, [&](Timer& timer) {
    if (++ticks == 3) {
      timer.invalidate();
      EXPECT_FALSE(timer.isValid());
    }
  });
  clock->advance(10.0);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(TimerTest, TimersAndDelayedWorkInterleaveByDeadline) {
  auto timer = Timer::scheduledTimer(1.0, true, [&](Timer&) { record("timer"); });
  DispatchQueue::main()->asyncAfter(1.5, [&] { record("after 1.5"); });
  DispatchQueue::main()->asyncAfter(2.0, [&] { record("after 2.0"); }); // scheduled before the timer's 2nd tick
  clock->advance(0.5);
  DispatchQueue::main()->asyncAfter(0.5, [&] { record("after 0.5 from 0.5"); }); // ties with the 1st tick

  clock->advance(2.5);

  EXPECT_EQ(events, (std::vector<std::string>{"timer@1000", "after 0.5 from 0.5@1000", "after 1.5@1500",
                                              "after 2.0@2000", "timer@2000", "timer@3000"}));
  timer->invalidate();
}

TEST_F(TimerTest, TimerScheduledByATimerFiresInTheSameAdvance) {
  Timer::scheduledTimer(1.0, false, [&](Timer&) {
    record("outer");
    Timer::scheduledTimer(0.5, false, [&](Timer&) { record("inner"); });
  });
  clock->advance(2.0);
  EXPECT_EQ(events, (std::vector<std::string>{"outer@1000", "inner@1500"}));
}

TEST_F(TimerTest, RunLoopKeepsAScheduledTimerAliveUntilInvalidated) {
  std::weak_ptr<Timer> weak;
  {
    auto timer = Timer::scheduledTimer(1.0, true, [&](Timer&) { record("tick"); });
    weak = timer;
  }
  clock->advance(2.0);
  EXPECT_EQ(events, (std::vector<std::string>{"tick@1000", "tick@2000"}));
  ASSERT_FALSE(weak.expired());

  weak.lock()->invalidate();
  EXPECT_TRUE(weak.expired());

  std::weak_ptr<Timer> oneShot = Timer::scheduledTimer(1.0, false, [](Timer&) {});
  EXPECT_FALSE(oneShot.expired());
  clock->advance(1.0);
  EXPECT_TRUE(oneShot.expired());
}

TEST_F(TimerTest, FireRunsTheBlockNowWithoutMovingTheSchedule) {
  auto repeating = Timer::scheduledTimer(1.0, true, [&](Timer&) { record("repeating"); });
  auto oneShot = Timer::scheduledTimer(1.0, false, [&](Timer&) { record("one-shot"); });
  clock->advance(0.3);

  repeating->fire();
  oneShot->fire();
  EXPECT_TRUE(repeating->isValid());
  EXPECT_FALSE(oneShot->isValid());
  oneShot->fire(); // an invalid timer does nothing

  clock->advance(0.7);
  EXPECT_EQ(events, (std::vector<std::string>{"repeating@300", "one-shot@300", "repeating@1000"}));
  repeating->invalidate();
}

TEST_F(TimerTest, NonPositiveIntervalDoesNotSpin) {
  int ticks = 0;
  auto timer = Timer::scheduledTimer(0.0, true, [&](Timer&) { ++ticks; });
  clock->advance(0.001);
  EXPECT_EQ(ticks, 10); // 0.1 ms apart
  timer->invalidate();
}

TEST(SystemClockTimerTest, RepeatingTimerTicksOnTheRealClock) {
  RunLoop::main().drain();
  int ticks = 0;
  auto timer = Timer::scheduledTimer(0.005, true, [&](Timer& t) {
    if (++ticks == 3) {
      t.invalidate();
    }
  });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return ticks == 3; }, 20s));
  EXPECT_FALSE(timer->isValid());
}
