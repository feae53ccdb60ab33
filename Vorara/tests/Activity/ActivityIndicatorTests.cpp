// The activity indicator: one Boolean loading state for all tracked subscriptions.
#include "Vorara/Activity/ActivityIndicator.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace vorara;

namespace {

struct Recorded {
  std::vector<bool> values;
  bool allOnMain = true;
  rx::Disposable subscription;
};

std::shared_ptr<Recorded> record(const ActivityIndicator& indicator) {
  auto r = std::make_shared<Recorded>();
  r->subscription = indicator.asSharedSequence().drive([r](bool loading) {
    r->allOnMain = r->allOnMain && foundation::isMainThread();
    r->values.push_back(loading);
  });
  return r;
}

class ActivityIndicatorTest : public ::testing::Test {
protected:
  std::shared_ptr<ActivityIndicator> indicator = std::make_shared<ActivityIndicator>();
};

TEST_F(ActivityIndicatorTest, AnIdleIndicatorPublishesFalseToEachNewSubscriber) {
  auto first = record(*indicator);
  auto second = record(*indicator);
  EXPECT_EQ(first->values, std::vector<bool>{false});
  EXPECT_EQ(second->values, std::vector<bool>{false});
  first->subscription.dispose();
  second->subscription.dispose();
  EXPECT_EQ(record(*indicator)->values, std::vector<bool>{false});

  rx::PublishSubject<int> neverSubscribed;
  auto tracked = trackActivity(neverSubscribed, indicator);
  EXPECT_EQ(record(*indicator)->values, std::vector<bool>{false});
}

TEST_F(ActivityIndicatorTest, OverlappingRequestsPublishTrueOnceAndFalseOnce) {
  auto loading = record(*indicator);
  rx::PublishSubject<int> first;
  rx::PublishSubject<int> second;
  auto a = trackActivity(first, indicator).subscribe([](int) {});
  auto b = trackActivity(second, indicator).subscribe([](int) {});
  EXPECT_EQ(loading->values, (std::vector<bool>{false, true}));
  first.onCompleted();
  EXPECT_EQ(loading->values, (std::vector<bool>{false, true}));
  second.onCompleted();
  EXPECT_EQ(loading->values, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(loading->allOnMain);
}

TEST_F(ActivityIndicatorTest, EveryWayASubscriptionEndsBringsTheCountBackDown) {
  struct Case {
    const char* name;
    std::function<void(const rx::PublishSubject<int>&, const rx::Disposable&)> end;
  };
  const std::vector<Case> cases{
      {"completion", [](const auto& s, const auto&) { s.onCompleted(); }},
      {"error", [](const auto& s, const auto&) { s.onError(std::make_exception_ptr(std::runtime_error("x"))); }},
      {"disposal before the end", [](const auto&, const auto& d) { d.dispose(); }},
  };
  for (const Case& c : cases) {
    auto fresh = std::make_shared<ActivityIndicator>();
    auto loading = record(*fresh);
    rx::PublishSubject<int> source;
    auto subscription = trackActivity(source, fresh).subscribe([](int) {}, [](std::exception_ptr) {});
    c.end(source, subscription);
    subscription.dispose(); // a second end runs the count down only once
    EXPECT_EQ(loading->values, (std::vector<bool>{false, true, false})) << c.name;
    auto again = trackActivity(rx::Observable<int>::never(), fresh).subscribe([](int) {});
    EXPECT_EQ(loading->values, (std::vector<bool>{false, true, false, true})) << c.name << ": count went below 0";
    again.dispose();
  }
}

TEST_F(ActivityIndicatorTest, ElementsAndTheEndPassUnchanged) {
  std::vector<int> values;
  std::string end;
  trackActivity(rx::Observable<int>::just(7), indicator)
      .subscribe([&](int v) { values.push_back(v); }, {}, [&] { end = "completed"; });
  EXPECT_EQ(values, std::vector<int>{7});
  EXPECT_EQ(end, "completed");

  trackActivity(rx::Single<int>::error(std::make_exception_ptr(std::runtime_error("refused"))), indicator)
      .subscribe([](int) {},
                 [&](std::exception_ptr e) {
                   try {
                     std::rethrow_exception(e);
                   } catch (const std::runtime_error& x) {
                     end = x.what();
                   }
                 });
  EXPECT_EQ(end, "refused");
  EXPECT_EQ(record(*indicator)->values, std::vector<bool>{false});
}

TEST_F(ActivityIndicatorTest, EachSubscriptionOfOneTrackedStreamCountsSeparately) {
  auto loading = record(*indicator);
  rx::PublishSubject<int> source;
  auto tracked = trackActivity(source, indicator);
  auto a = tracked.subscribe([](int) {});
  auto b = tracked.subscribe([](int) {});
  a.dispose();
  EXPECT_EQ(loading->values, (std::vector<bool>{false, true}));
  b.dispose();
  EXPECT_EQ(loading->values, (std::vector<bool>{false, true, false}));
}

TEST_F(ActivityIndicatorTest, ASubscriptionStartedInsideAnotherCallbackDoesNotBlock) {
  rx::PublishSubject<int> outer;
  rx::PublishSubject<int> inner;
  rx::Disposable nested;
  std::vector<bool> values;
  auto loading = indicator->asSharedSequence().drive([&](bool v) {
    values.push_back(v);
    if (v && values.size() == 2) {
      nested = trackActivity(inner, indicator).subscribe([](int) {}); // counts up while the count is published
    }
  });
  auto a = trackActivity(outer, indicator).subscribe([](int) {});
  outer.onCompleted();
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  inner.onCompleted();
  EXPECT_EQ(values, (std::vector<bool>{false, true, false}));
}

TEST_F(ActivityIndicatorTest, SubscriptionsFromManyThreadsEndIdleAndPublishOnTheMainThread) {
  auto loading = record(*indicator);
  constexpr int threads = 8;
  constexpr int rounds = 200;
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < rounds; ++i) {
        rx::PublishSubject<int> source;
        auto s = trackActivity(source, indicator).subscribe([](int) {});
        if (i % 2 == 0)
          source.onCompleted();
        else
          s.dispose();
      }
      ++finished;
    });
  }
  for (auto& w : workers)
    w.join();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return foundation::RunLoop::main().pendingCount() == 0; }));
  EXPECT_EQ(finished.load(), threads);
  ASSERT_FALSE(loading->values.empty());
  EXPECT_FALSE(loading->values.back());
  EXPECT_TRUE(loading->allOnMain);
  for (std::size_t i = 1; i < loading->values.size(); ++i)
    EXPECT_NE(loading->values[i], loading->values[i - 1]) << "repeats are dropped";
}

} // namespace
