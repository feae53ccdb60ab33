// The app's clock: "advance the clock by…" moves the app's time and fires what fell due, in order.
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/AppClock.h"
#include "platform/simulator/DeviceHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

using namespace simulator;
using namespace std::chrono_literals;

namespace {

TEST(AppClock, AdvancingFiresWhatFellDueInDeadlineOrderAndKeepsTheRest) {
  auto clock = std::make_shared<AppClock>();
  const foundation::Nanos start = clock->now();
  std::mutex mutex;
  std::vector<int> fired;
  const auto note = [&](int which) {
    return [&, which] {
      std::lock_guard lock(mutex);
      fired.push_back(which);
    };
  };
  clock->schedule(start + 200s, note(2));
  clock->schedule(start + 100s, note(1));
  clock->schedule(start + 300s, note(3));
  const auto cancelled = clock->schedule(start + 150s, note(9));
  clock->cancel(cancelled);

  // The panel's action moves the app's clock through the host.
  auto window = std::make_shared<ui::Window>();
  DeviceHost host(window);
  host.setAppClock(clock);
  ASSERT_TRUE(host.advanceClock(250));
  EXPECT_FALSE(host.advanceClock(-5)) << "time never runs backwards";

  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] {
    std::lock_guard lock(mutex);
    return fired.size() >= 2;
  }));
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
  }
  EXPECT_GE(clock->now() - start, foundation::Nanos(250s));
  EXPECT_LT(clock->now() - start, foundation::Nanos(260s)) << "the machine's time plus the offset";
  EXPECT_EQ(clock->offset(), foundation::Nanos(250s));
}

} // namespace
