#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

namespace {

constexpr auto patience = 20s;

// Waits on a condition with a timeout; never sleeps.
class Signal {
public:
  void add(int n = 1) {
    // Notified under the lock: the waiter may destroy this object as soon as it sees the count.
    std::lock_guard lock(mutex_);
    count_ += n;
    changed_.notify_all();
  }
  bool waitFor(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] { return count_ >= n; });
  }
  int count() {
    std::lock_guard lock(mutex_);
    return count_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// Submits `width` blocks that can only all finish if they run at the same time.
bool runsInParallel(DispatchQueue& queue, int width) {
  struct Meeting {
    std::mutex mutex;
    std::condition_variable allArrived;
    int arrived = 0;
    Signal metTogether;
  };
  auto meeting = std::make_shared<Meeting>(); // shared: a block may outlive a failed wait
  for (int i = 0; i < width; ++i) {
    queue.async([meeting, width] {
      bool met = false;
      {
        std::unique_lock lock(meeting->mutex);
        ++meeting->arrived;
        meeting->allArrived.notify_all();
        met = meeting->allArrived.wait_for(lock, patience, [&] { return meeting->arrived == width; });
      }
      if (met) {
        meeting->metTogether.add();
      }
    });
  }
  return meeting->metTogether.waitFor(width);
}

class DispatchQueueTest : public ::testing::Test {
protected:
  void SetUp() override { RunLoop::main().drain(); }
  void TearDown() override { RunLoop::main().drain(); }
};

} // namespace

TEST_F(DispatchQueueTest, MainQueueRunsAsyncWorkInOrderInALaterTurn) {
  const auto& main = DispatchQueue::main();
  std::vector<int> ran;
  main->async([&] { ran.push_back(1); });
  main->async([&] {
    ran.push_back(2);
    main->async([&] { ran.push_back(4); });
  });
  main->async([&] { ran.push_back(3); });
  EXPECT_TRUE(ran.empty());

  RunLoop::main().drain();

  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(main->isMain());
}

TEST_F(DispatchQueueTest, MainQueueSyncRunsInlineOnMainAndWaitsFromElsewhere) {
  const auto& main = DispatchQueue::main();
  bool inlineRan = false;
  main->sync([&] { inlineRan = true; });
  EXPECT_TRUE(inlineRan);

  std::atomic<bool> ranOnMain = false;
  std::atomic<bool> returned = false;
  std::thread worker([&] {
    main->sync([&] { ranOnMain = isMainThread(); });
    returned = true; // only after the block ran
  });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return returned.load(); }, patience));
  worker.join();
  EXPECT_TRUE(ranOnMain);
}

TEST_F(DispatchQueueTest, SerialQueueRunsOneBlockAtATimeInFifoOrderFromManyProducers) {
  auto queue = DispatchQueue::make("serial");
  constexpr int producers = 8;
  constexpr int perProducer = 500;
  std::vector<std::vector<int>> seen(producers);
  std::atomic<int> running = 0;
  std::atomic<bool> overlapped = false;
  Signal finished;
  std::vector<std::thread> threads;
  for (int p = 0; p < producers; ++p) {
    threads.emplace_back([&, p] {
      for (int i = 0; i < perProducer; ++i) {
        queue->async([&, p, i] {
          if (running.fetch_add(1) != 0) {
            overlapped = true;
          }
          seen[p].push_back(i); // unsynchronised on purpose: a serial queue needs no lock
          running.fetch_sub(1);
          finished.add();
        });
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  ASSERT_TRUE(finished.waitFor(producers * perProducer));
  EXPECT_FALSE(overlapped);
  for (const auto& list : seen) {
    ASSERT_EQ(list.size(), static_cast<std::size_t>(perProducer));
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
}

TEST_F(DispatchQueueTest, ConcurrentQueueRunsBlocksInParallel) {
  auto queue = DispatchQueue::make("concurrent", DispatchQueue::Attributes::concurrent);
  EXPECT_TRUE(runsInParallel(*queue, 3));
}

TEST_F(DispatchQueueTest, GlobalQueuesAreConcurrent) {
  for (QoS qos : {QoS::userInteractive, QoS::userInitiated, QoS::defaultQoS, QoS::utility, QoS::background}) {
    const auto& queue = DispatchQueue::global(qos);
    EXPECT_EQ(queue->attributes(), DispatchQueue::Attributes::concurrent);
    EXPECT_EQ(queue->qos(), qos);
    EXPECT_EQ(&DispatchQueue::global(qos), &queue);
  }
  EXPECT_TRUE(runsInParallel(*DispatchQueue::global(), 2));
}

TEST_F(DispatchQueueTest, BarrierNeverOverlapsAnotherBlockAndKeepsSubmissionOrder) {
  auto queue = DispatchQueue::make("barrier", DispatchQueue::Attributes::concurrent);
  constexpr int blocks = 400;
  std::atomic<int> active = 0;
  std::atomic<bool> violated = false;
  std::atomic<int> completedPlain = 0;
  std::mutex mutex;
  std::vector<int> barrierSawCompleted; // plain blocks completed when each barrier ran
  Signal finished;
  int plainSubmitted = 0;
  std::vector<int> plainBefore;
  for (int i = 0; i < blocks; ++i) {
    if (i % 50 == 49) {
      plainBefore.push_back(plainSubmitted);
      queue->asyncBarrier([&] {
        if (active.fetch_add(1) != 0) {
          violated = true;
        }
        {
          std::lock_guard lock(mutex);
          barrierSawCompleted.push_back(completedPlain.load());
        }
        if (active.fetch_sub(1) != 1) {
          violated = true;
        }
        finished.add();
      });
    } else {
      ++plainSubmitted;
      queue->async([&] {
        active.fetch_add(1);
        completedPlain.fetch_add(1);
        active.fetch_sub(1);
        finished.add();
      });
    }
  }
  ASSERT_TRUE(finished.waitFor(blocks));
  EXPECT_FALSE(violated);
  // Each barrier ran after every block submitted before it and before any block submitted after it.
  EXPECT_EQ(barrierSawCompleted, plainBefore);
}

TEST_F(DispatchQueueTest, SyncBarrierWaitsForEarlierBlocks) {
  auto queue = DispatchQueue::make("sync barrier", DispatchQueue::Attributes::concurrent);
  std::atomic<int> done = 0;
  for (int i = 0; i < 20; ++i) {
    queue->async([&] { done.fetch_add(1); });
  }
  int seen = -1;
  queue->syncBarrier([&] { seen = done.load(); });
  EXPECT_EQ(seen, 20);
  int value = 0;
  queue->sync([&] { value = 42; });
  EXPECT_EQ(value, 42);
}

TEST_F(DispatchQueueTest, IsCurrentOnlyInsideTheQueuesOwnBlocks) {
  auto queue = DispatchQueue::make("a");
  auto other = DispatchQueue::make("b", DispatchQueue::Attributes::concurrent);
  EXPECT_FALSE(queue->isCurrent());
  EXPECT_TRUE(DispatchQueue::main()->isCurrent());

  bool insideA = false;
  bool otherInsideA = true;
  bool mainInsideA = true;
  bool insideB = false;
  bool aInsideB = true;
  queue->sync([&] {
    insideA = queue->isCurrent();
    otherInsideA = other->isCurrent();
    mainInsideA = DispatchQueue::main()->isCurrent();
  });
  other->sync([&] {
    insideB = other->isCurrent();
    aInsideB = queue->isCurrent();
  });
  EXPECT_TRUE(insideA);
  EXPECT_FALSE(otherInsideA);
  EXPECT_FALSE(mainInsideA);
  EXPECT_TRUE(insideB);
  EXPECT_FALSE(aInsideB);
}

TEST_F(DispatchQueueTest, SyncOntoTheCurrentQueueRunsInPlace) {
  auto queue = DispatchQueue::make("reentrant");
  std::vector<int> order;
  queue->sync([&] {
    order.push_back(1);
    queue->sync([&] { order.push_back(2); });
    order.push_back(3);
  });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatchQueueTest, SyncRethrowsTheBlocksException) {
  auto queue = DispatchQueue::make("throws");
  EXPECT_THROW(queue->sync([] { throw std::runtime_error("boom"); }), std::runtime_error);
  bool stillWorks = false;
  queue->sync([&] { stillWorks = true; });
  EXPECT_TRUE(stillWorks);
}

TEST_F(DispatchQueueTest, WorkItemCancelledBeforeItRunsNeverRuns) {
  bool ran = false;
  auto item = std::make_shared<DispatchWorkItem>([&] { ran = true; });
  DispatchQueue::main()->async(item);
  item->cancel();
  RunLoop::main().drain();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(item->isCancelled());

  auto kept = std::make_shared<DispatchWorkItem>([&] { ran = true; });
  DispatchQueue::main()->async(kept);
  RunLoop::main().drain();
  EXPECT_TRUE(ran);
}

TEST_F(DispatchQueueTest, QueueDroppedWithPendingWorkStillRunsIt) {
  Signal finished;
  std::atomic<bool> started = false;
  std::mutex gate;
  std::unique_lock hold(gate);
  {
    auto queue = DispatchQueue::make("dropped");
    queue->async([&] {
      started = true;
      std::lock_guard wait(gate); // held until the queue object is gone
    });
    for (int i = 0; i < 10; ++i) {
      queue->async([&] { finished.add(); });
    }
  }
  hold.unlock();
  EXPECT_TRUE(finished.waitFor(10));
  EXPECT_TRUE(started);
}

TEST_F(DispatchQueueTest, QueueMayBeReleasedByItsOwnBlock) {
  Signal finished;
  auto queue = DispatchQueue::make("self-releasing");
  auto* raw = queue.get();
  raw->async([queue = std::move(queue), &finished]() mutable {
    queue.reset(); // the last reference goes away on the queue's own thread
    finished.add();
  });
  EXPECT_TRUE(finished.waitFor(1));
}
