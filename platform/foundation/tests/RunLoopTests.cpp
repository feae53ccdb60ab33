#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

namespace {

class RunLoopTest : public ::testing::Test {
protected:
  void SetUp() override { loop.drain(); }
  void TearDown() override { loop.drain(); }

  RunLoop& loop = RunLoop::main();
};

} // namespace

TEST_F(RunLoopTest, MainThreadIsTheThreadThatRanStaticInitialisation) {
  EXPECT_TRUE(isMainThread());
  bool onOther = true;
  std::thread([&] { onOther = isMainThread(); }).join();
  EXPECT_FALSE(onOther);
}

TEST_F(RunLoopTest, DrainRunsWorkInOrderIncludingWorkQueuedByWork) {
  std::vector<std::string> ran;
  loop.perform([&] {
    ran.push_back("a");
    loop.perform([&] { ran.push_back("c (queued by a)"); });
    EXPECT_EQ(loop.drain(), 0u); // re-entrant drain runs nothing
    EXPECT_FALSE(loop.runOnce());
  });
  loop.perform([&] { ran.push_back("b"); });
  EXPECT_EQ(loop.pendingCount(), 2u);

  EXPECT_EQ(loop.drain(), 3u);

  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c (queued by a)"}));
  EXPECT_EQ(loop.pendingCount(), 0u);
  EXPECT_EQ(loop.drain(), 0u);
}

TEST_F(RunLoopTest, RunOnceRunsOneItem) {
  int ran = 0;
  loop.perform([&] { ++ran; });
  loop.perform([&] { ++ran; });
  EXPECT_TRUE(loop.runOnce());
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(loop.runOnce());
  EXPECT_FALSE(loop.runOnce());
  EXPECT_EQ(ran, 2);
}

TEST_F(RunLoopTest, WorkPostedFromOtherThreadsKeepsEachThreadsOrder) {
  constexpr int threads = 4;
  constexpr int perThread = 500;
  std::vector<std::vector<int>> seen(threads);
  std::vector<std::thread> posters;
  for (int t = 0; t < threads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        loop.perform([&seen, t, i] { seen[t].push_back(i); });
      }
    });
  }
  for (auto& poster : posters) {
    poster.join();
  }
  EXPECT_EQ(loop.drain(), static_cast<std::size_t>(threads * perThread));
  for (const auto& list : seen) {
    ASSERT_EQ(list.size(), static_cast<std::size_t>(perThread));
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
}

TEST_F(RunLoopTest, RunUntilWakesForWorkPostedByAnotherThread) {
  bool done = false;
  std::thread poster([&] { loop.perform([&] { done = true; }); });
  const auto started = std::chrono::steady_clock::now();
  const bool result = loop.runUntil([&] { return done; }, 30s);
  poster.join();
  EXPECT_TRUE(result);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
}

TEST_F(RunLoopTest, RunUntilSeesAConditionMadeTrueWithoutPostedWork) {
  std::atomic<bool> done = false;
  std::thread setter([&] { done = true; });
  EXPECT_TRUE(loop.runUntil([&] { return done.load(); }, 30s));
  setter.join();
}

TEST_F(RunLoopTest, RunUntilReturnsFalseAfterTheTimeout) {
  EXPECT_FALSE(loop.runUntil([] { return false; }, 20ms));
}

TEST_F(RunLoopTest, RunProcessesWorkUntilStoppedFromAnotherThread) {
  std::vector<int> ran;
  std::atomic<bool> firstRan = false;
  loop.perform([&] {
    ran.push_back(1);
    firstRan = true;
    firstRan.notify_all();
  });
  std::thread stopper([&] {
    firstRan.wait(false);
    loop.perform([&] { ran.push_back(2); });
    loop.stop();
  });
  loop.run();
  stopper.join();
  loop.drain(); // the stop may overtake the second item
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
