// Time operators on the virtual clock, schedulers, and the thread rules of throttle and observeOn.
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Rx.h"
#include "platform/rx/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace rx;
using namespace std::chrono_literals;
using foundation::RunLoop;
using rxtest::failure;
using rxtest::Recorder;

namespace {

class VirtualTimeTest : public ::testing::Test {
protected:
  void SetUp() override { RunLoop::main().drain(); }
  void TearDown() override { RunLoop::main().drain(); }

  foundation::ScopedVirtualClock clock;
  /// Milliseconds since the test started.
  long elapsedMs() { return static_cast<long>((clock->now() - start_) / 1ms); }

private:
  foundation::Nanos start_ = clock->now();
};

/// Records elements with the virtual time at which they arrived.
struct Timed {
  long at;
  int value;
  bool operator==(const Timed&) const = default;
};

} // namespace

TEST_F(VirtualTimeTest, DebounceDeliversTheNewestAfterAQuietPeriod) {
  PublishSubject<int> subject;
  std::vector<Timed> got;
  subject.debounce(300ms).subscribe([&](int v) { got.push_back({elapsedMs(), v}); });
  subject.onNext(1);
  clock->advance(100ms);
  subject.onNext(2);
  clock->advance(299ms);
  EXPECT_TRUE(got.empty());
  clock->advance(1ms);
  EXPECT_EQ(got, (std::vector<Timed>{{400, 2}}));
  subject.onNext(3);
  clock->advance(1s);
  EXPECT_EQ(got, (std::vector<Timed>{{400, 2}, {700, 3}}));
}

TEST_F(VirtualTimeTest, DebounceFlushesOnCompletionAndDropsOnErrorAndDisposal) {
  PublishSubject<int> a, b, c;
  Recorder<int> ra, rb, rc;
  ra.subscribe(a.debounce(300ms));
  rb.subscribe(b.debounce(300ms));
  auto dc = rc.subscribe(c.debounce(300ms));
  a.onNext(1);
  a.onCompleted();
  EXPECT_EQ(ra.values, std::vector<int>{1});
  EXPECT_EQ(ra.end, "completed");
  b.onNext(1);
  b.onError(failure());
  c.onNext(1);
  std::thread([dc] { dc.dispose(); }).join(); // disposal from another thread cancels the timer at once
  clock->advance(1s);
  EXPECT_TRUE(rb.values.empty());
  EXPECT_EQ(rb.end, "error: boom");
  EXPECT_TRUE(rc.values.empty());
}

TEST_F(VirtualTimeTest, ThrottleTable) {
  struct Case {
    const char* name;
    bool latest;
    foundation::Nanos window;
    std::vector<long> tapsMs;
    std::vector<Timed> expected;
  };
  const Case cases[] = {
      {"latest: first at once, last of the window when it ends", true, 3s, {0, 400, 900}, {{0, 0}, {3000, 900}}},
      {"latest: a held element opens the next window",
       true,
       1s,
       {0, 500, 1200, 1500},
       {{0, 0}, {1000, 500}, {2000, 1500}}},
      {"latest: quiet after the window passes at once", true, 1s, {0, 1500}, {{0, 0}, {1500, 1500}}},
      {"not latest: taps inside the window are dropped", false, 300ms, {0, 100, 250, 350, 400}, {{0, 0}, {350, 350}}},
  };
  for (const auto& c : cases) {
    PublishSubject<int> taps;
    std::vector<Timed> got;
    auto d = taps.throttle(c.window, c.latest).subscribe([&](int v) { got.push_back({elapsedMs(), v}); });
    long now = elapsedMs();
    for (long at : c.tapsMs) {
      clock->advance(std::chrono::milliseconds(at - (elapsedMs() - now)));
      taps.onNext(static_cast<int>(at));
    }
    clock->advance(10s);
    for (auto& g : got)
      g.at -= now;
    EXPECT_EQ(got, c.expected) << c.name;
    d.dispose();
  }
}

TEST_F(VirtualTimeTest, ThrottlePassesTheLeadingElementOnTheSendersThreadAndHeldOnesOnMain) {
  PublishSubject<int> taps;
  std::mutex mutex;
  std::vector<std::pair<int, std::thread::id>> got;
  taps.throttle(1s, true).subscribe([&](int v) {
    std::lock_guard lock(mutex);
    got.emplace_back(v, std::this_thread::get_id());
  });
  std::thread::id sender;
  std::thread([&] {
    sender = std::this_thread::get_id();
    taps.onNext(1);
    taps.onNext(2);
  }).join();
  clock->advance(1s);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], std::make_pair(1, sender));
  EXPECT_EQ(got[1], std::make_pair(2, std::this_thread::get_id()));
}

TEST_F(VirtualTimeTest, ThrottleCompletesAfterTheHeldElement) {
  PublishSubject<int> taps;
  Recorder<int> r;
  r.subscribe(taps.throttle(1s, true));
  taps.onNext(1);
  taps.onNext(2);
  taps.onCompleted();
  EXPECT_EQ(r.end, "");
  clock->advance(1s);
  EXPECT_EQ(r.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.end, "completed");
}

TEST_F(VirtualTimeTest, DelayShiftsElementsAndCompletionButNotErrors) {
  PublishSubject<int> subject;
  std::vector<Timed> got;
  std::string end;
  subject.delay(2s).subscribe([&](int v) { got.push_back({elapsedMs(), v}); }, nullptr, [&] { end = "completed"; });
  subject.onNext(1);
  clock->advance(500ms);
  subject.onNext(2);
  subject.onCompleted();
  clock->advance(1500ms);
  EXPECT_EQ(got, (std::vector<Timed>{{2000, 1}}));
  EXPECT_EQ(end, "");
  clock->advance(500ms);
  EXPECT_EQ(got, (std::vector<Timed>{{2000, 1}, {2500, 2}}));
  EXPECT_EQ(end, "completed");

  PublishSubject<int> failing;
  Recorder<int> rf;
  rf.subscribe(failing.delay(2s));
  failing.onNext(1);
  failing.onError(failure());
  EXPECT_EQ(rf.end, "error: boom");
  clock->advance(3s);
  EXPECT_TRUE(rf.values.empty());

  PublishSubject<int> disposed;
  Recorder<int> rd;
  auto d = rd.subscribe(disposed.delay(1s));
  disposed.onNext(1);
  d.dispose();
  clock->advance(2s);
  EXPECT_TRUE(rd.values.empty());
}

TEST_F(VirtualTimeTest, TimerOneShotAndPeriodic) {
  std::vector<Timed> once;
  std::string end;
  Observable<int>::timer(3s).subscribe(
      [&](int v) {
        once.push_back({elapsedMs(), v});
      },
      nullptr, [&] { end = "completed"; });
  clock->advance(3s);
  EXPECT_EQ(once, (std::vector<Timed>{{3000, 0}}));
  EXPECT_EQ(end, "completed");

  // The countdown shape: 0 at once, then one tick a second, 16 ticks in all.
  std::vector<Timed> ticks;
  std::string countdownEnd;
  Observable<long>::timer(0s, 1s).take(16).subscribe(
      [&](long v) {
        ticks.push_back({elapsedMs(), int(v)});
      },
      nullptr, [&] { countdownEnd = "completed"; });
  clock->advance(0s);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].value, 0);
  clock->advance(20s);
  ASSERT_EQ(ticks.size(), 16u);
  EXPECT_EQ(ticks.back().value, 15);
  EXPECT_EQ(ticks.back().at - ticks.front().at, 15000);
  EXPECT_EQ(countdownEnd, "completed");

  std::vector<int> stopped;
  auto d = Observable<int>::timer(1s, 1s).subscribe([&](int v) { stopped.push_back(v); });
  clock->advance(2s);
  d.dispose();
  clock->advance(5s);
  EXPECT_EQ(stopped, (std::vector<int>{0, 1}));
}

TEST_F(VirtualTimeTest, MainSchedulerRunsInlineOnMainAndTheAsyncOneDefers) {
  std::vector<std::string> log;
  MainScheduler::instance()->schedule([&] { log.push_back("sync"); });
  MainScheduler::asyncInstance()->schedule([&] { log.push_back("async"); });
  log.push_back("after");
  RunLoop::main().drain();
  EXPECT_EQ(log, (std::vector<std::string>{"sync", "after", "async"}));

  // From another thread the main scheduler posts to the main queue.
  std::thread([&] { MainScheduler::instance()->schedule([&] { log.push_back("posted"); }); }).join();
  EXPECT_EQ(log.size(), 3u);
  RunLoop::main().drain();
  EXPECT_EQ(log.back(), "posted");

  // Work scheduled on main while earlier work from another thread still waits queues behind it, keeping order.
  std::thread([&] { MainScheduler::instance()->schedule([&] { log.push_back("first"); }); }).join();
  MainScheduler::instance()->schedule([&] { log.push_back("second"); });
  EXPECT_EQ(log.back(), "posted");
  RunLoop::main().drain();
  EXPECT_EQ(log, (std::vector<std::string>{"sync", "after", "async", "posted", "first", "second"}));

  // Disposing before it runs cancels it.
  auto d = MainScheduler::asyncInstance()->schedule([&] { log.push_back("cancelled"); });
  d.dispose();
  RunLoop::main().drain();
  EXPECT_EQ(log.back(), "second");
}

TEST_F(VirtualTimeTest, ObserveOnTheAsyncMainSchedulerDeliversInALaterTurn) {
  PublishSubject<int> subject;
  Recorder<int> r;
  r.subscribe(subject.observeOn(MainScheduler::asyncInstance()));
  subject.onNext(1);
  EXPECT_TRUE(r.values.empty());
  RunLoop::main().drain();
  EXPECT_EQ(r.values, std::vector<int>{1});
}

TEST_F(VirtualTimeTest, TheMainSchedulerCanBeReplacedInTests) {
  ScopedMainScheduler scoped(MainScheduler::asyncInstance());
  std::vector<int> got;
  BehaviorRelay<int> relay(1);
  relay.asDriver().drive([&](int v) { got.push_back(v); });
  EXPECT_TRUE(got.empty()) << "drivers now deliver in a later turn";
  RunLoop::main().drain();
  EXPECT_EQ(got, std::vector<int>{1});
}

TEST_F(VirtualTimeTest, ObserveOnTheMainSchedulerKeepsOrderWhenDeliveringAtOnce) {
  // On the main thread an idle subscription delivers at once; what a callback emits re-entrantly, and what
  // another main-scheduler subscription emits from inside it, comes after the callback, in emission order.
  PublishSubject<int> subject;
  PublishSubject<int> other;
  std::vector<std::string> log;
  auto d1 = subject.observeOn(MainScheduler::instance()).subscribe([&](int v) {
    log.push_back("begin " + std::to_string(v));
    if (v == 1) {
      subject.onNext(2);
      other.onNext(10);
    }
    log.push_back("end " + std::to_string(v));
  });
  auto d2 =
      other.observeOn(MainScheduler::instance()).subscribe([&](int v) { log.push_back("other " + std::to_string(v)); });
  subject.onNext(1);
  RunLoop::main().drain();
  EXPECT_EQ(log, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2", "other 10"}));

  // Elements sent from another thread wait on the main queue; one sent on the main thread meanwhile queues
  // behind them instead of overtaking.
  log.clear();
  std::thread([&] { subject.onNext(3); }).join();
  subject.onNext(4);
  EXPECT_TRUE(log.empty());
  RunLoop::main().drain();
  EXPECT_EQ(log, (std::vector<std::string>{"begin 3", "end 3", "begin 4", "end 4"}));

  // A disposed subscription gets nothing, inline or queued.
  d1.dispose();
  subject.onNext(5);
  RunLoop::main().drain();
  EXPECT_EQ(log.size(), 4u);
  d2.dispose();
}

TEST(ObserveOnTest, OverAConcurrentQueueDeliversOneAtATimeInOrder) {
  auto queue = foundation::DispatchQueue::make("rx.test.concurrent", foundation::DispatchQueue::Attributes::concurrent);
  auto scheduler = std::make_shared<ConcurrentDispatchQueueScheduler>(queue);
  PublishSubject<int> subject;
  constexpr std::size_t count = 2000;
  // Shared with the queue's thread, which may still be leaving the last callback when the test ends.
  struct Seen {
    std::mutex mutex;
    std::condition_variable done;
    std::vector<int> got;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<bool> offMain{true};
  };
  auto seen = std::make_shared<Seen>();
  auto d = subject.observeOn(scheduler).subscribe([seen](int v) {
    if (seen->inside.fetch_add(1) != 0)
      ++seen->overlaps;
    if (foundation::isMainThread())
      seen->offMain = false;
    seen->inside.fetch_sub(1);
    std::lock_guard lock(seen->mutex);
    seen->got.push_back(v);
    if (seen->got.size() == count)
      seen->done.notify_all();
  });
  for (int i = 0; i < static_cast<int>(count); ++i)
    subject.onNext(i);
  std::unique_lock lock(seen->mutex);
  ASSERT_TRUE(seen->done.wait_for(lock, 20s, [&] { return seen->got.size() == count; }));
  EXPECT_EQ(seen->overlaps.load(), 0);
  EXPECT_TRUE(seen->offMain.load());
  for (std::size_t i = 0; i < count; ++i)
    ASSERT_EQ(seen->got[i], static_cast<int>(i));
  lock.unlock();
  d.dispose();
}

TEST(ObserveOnTest, ThreadCrossingOperatorsStaySerialWhenSourcesEmitFromOtherThreads) {
  PublishSubject<int> a, b;
  // One watch per subscription: different subscriptions may run at the same time, one subscription may not.
  struct Watch {
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> received{0};
    void operator()() {
      if (inside.fetch_add(1) != 0)
        ++overlaps;
      std::this_thread::yield();
      inside.fetch_sub(1);
      ++received;
    }
  };
  Watch merged, combined, flattened;
  DisposeBag bag;
  merge(a, b).subscribe([&](int) { merged(); }).disposed(bag);
  combineLatest(a, b).subscribe([&](const std::tuple<int, int>&) { combined(); }).disposed(bag);
  a.flatMap([&](int) { return b.take(1); }).subscribe([&](int) { flattened(); }).disposed(bag);
  std::thread ta([&] {
    for (int i = 0; i < 1000; ++i)
      a.onNext(i);
  });
  std::thread tb([&] {
    for (int i = 0; i < 1000; ++i)
      b.onNext(i);
  });
  ta.join();
  tb.join();
  EXPECT_EQ(merged.overlaps.load(), 0);
  EXPECT_EQ(combined.overlaps.load(), 0);
  EXPECT_EQ(flattened.overlaps.load(), 0);
  EXPECT_EQ(merged.received.load(), 2000);
  EXPECT_GT(combined.received.load(), 0);
}
