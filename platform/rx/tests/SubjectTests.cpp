// Subjects, relays and share: replay, ordering, threads and re-entrancy.
#include "platform/rx/Rx.h"
#include "platform/rx/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace rx;
using rxtest::failure;
using rxtest::Recorder;

TEST(SubjectTest, PublishSubjectDropsEventsWithNoSubscriberAndReplaysNothing) {
  PublishSubject<int> subject;
  subject.onNext(1); // nobody listens: lost
  Recorder<int> r;
  r.subscribe(subject);
  EXPECT_TRUE(r.values.empty());
  subject.onNext(2);
  EXPECT_EQ(r.values, std::vector<int>{2});
  EXPECT_TRUE(subject.hasObservers());
}

TEST(SubjectTest, ReplayingSubjectsDeliverInsideSubscribe) {
  ReplaySubject<int> one = ReplaySubject<int>::create(1);
  ReplaySubject<int> two(2);
  BehaviorSubject<std::string> behavior("");
  BehaviorRelay<int> relay(0);
  for (int v : {1, 2, 3}) {
    one.onNext(v);
    two.onNext(v);
  }
  behavior.onNext("a");
  relay.accept(7);

  Recorder<int> r1, r2, rr;
  Recorder<std::string> rb;
  r1.subscribe(one);
  r2.subscribe(two);
  rb.subscribe(behavior);
  rr.subscribe(relay);
  EXPECT_EQ(r1.values, std::vector<int>{3});
  EXPECT_EQ(r2.values, (std::vector<int>{2, 3}));
  EXPECT_EQ(rb.values, std::vector<std::string>{"a"});
  EXPECT_EQ(rr.values, std::vector<int>{7});
  EXPECT_EQ(behavior.value(), "a");
  EXPECT_EQ(relay.value(), 7);

  ReplaySubject<int> empty(1);
  Recorder<int> re;
  re.subscribe(empty);
  EXPECT_TRUE(re.values.empty());
}

TEST(SubjectTest, EndedSubjectsGiveLateSubscribersTheReplayAndTheEnd) {
  ReplaySubject<int> replay(1);
  replay.onNext(1);
  replay.onCompleted();
  replay.onNext(2);
  Recorder<int> r;
  r.subscribe(replay);
  EXPECT_EQ(r.values, std::vector<int>{1});
  EXPECT_EQ(r.end, "completed");

  BehaviorSubject<int> behavior(0);
  behavior.onError(failure("gone"));
  Recorder<int> rb;
  rb.subscribe(behavior);
  EXPECT_EQ(rb.end, "error: gone");
  EXPECT_THROW(behavior.value(), rxtest::TestError);
}

TEST(SubjectTest, SubscribersAreNotifiedInSubscriptionOrder) {
  BehaviorRelay<int> relay(1);
  std::vector<std::string> log;
  for (const char* name : {"a", "b", "c"})
    relay.subscribe([&log, name](int v) { log.push_back(name + std::to_string(v)); });
  relay.accept(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

TEST(SubjectTest, DisposedSubscriberGetsNothingMore) {
  PublishSubject<int> subject;
  Recorder<int> r;
  auto d = r.subscribe(subject);
  subject.onNext(1);
  d.dispose();
  subject.onNext(2);
  EXPECT_EQ(r.values, std::vector<int>{1});
  EXPECT_FALSE(subject.hasObservers());
}

TEST(SubjectTest, EmissionsFromSeveralThreadsAreDeliveredOneAtATime) {
  ReplaySubject<int> subject(1);
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  std::vector<int> received;
  subject.subscribe([&](int v) {
    if (inside.fetch_add(1) != 0)
      ++overlaps;
    received.push_back(v); // unguarded on purpose: safe only if deliveries never overlap
    std::this_thread::yield();
    inside.fetch_sub(1);
  });
  constexpr int threads = 4, perThread = 2000;
  std::vector<std::thread> senders;
  for (int t = 0; t < threads; ++t)
    senders.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i)
        subject.onNext(t * perThread + i);
    });
  for (auto& s : senders)
    s.join();
  EXPECT_EQ(overlaps.load(), 0);
  ASSERT_EQ(received.size(), static_cast<std::size_t>(threads * perThread));
  // Each sender's values arrive in the order it sent them.
  std::vector<int> last(threads, -1);
  for (int v : received) {
    EXPECT_GT(v % perThread, last[static_cast<std::size_t>(v / perThread)]);
    last[static_cast<std::size_t>(v / perThread)] = v % perThread;
  }
}

TEST(SubjectTest, SubscribeDisposeAndOnNextFromInsideOnNextDoNotDeadlock) {
  BehaviorRelay<int> relay(0);
  std::vector<std::string> log;
  Disposable second;
  DisposeBag bag;
  relay
      .subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        if (v == 1) {
          relay.subscribe([&](int w) { log.push_back("late " + std::to_string(w)); }).disposed(bag);
          second.dispose();
          relay.accept(2); // nested: delivered before this callback returns
        }
      })
      .disposed(bag);
  second = relay.subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
  relay.accept(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 0", "second 0", "first 1", "late 1", "first 2", "late 2"}));
  EXPECT_EQ(relay.value(), 2);
}

TEST(SubjectTest, BindFeedsSubjectsAndRelays) {
  PublishSubject<int> source;
  PublishSubject<int> target;
  BehaviorRelay<int> relay(0);
  Recorder<int> r;
  r.subscribe(target);
  source.bind(target);
  source.bind(relay);
  source.onNext(5);
  EXPECT_EQ(r.values, std::vector<int>{5});
  EXPECT_EQ(relay.value(), 5);
}

namespace {

struct CountingSource {
  int subscriptions = 0;
  int disposals = 0;
  std::vector<Observer<int>> observers;
  Observable<int> observable() {
    return Observable<int>::create([this](const Observer<int>& o) {
      ++subscriptions;
      observers.push_back(o);
      return Disposable::create([this] { ++disposals; });
    });
  }
};

} // namespace

TEST(ShareTest, OneSubscriptionFansOutInSubscriptionOrder) {
  CountingSource source;
  auto shared = source.observable().share();
  std::vector<std::string> log;
  auto a = shared.subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
  auto b = shared.subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  source.observers[0].onNext(1);
  EXPECT_EQ(source.subscriptions, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));

  Recorder<int> late;
  late.subscribe(shared);
  EXPECT_TRUE(late.values.empty()) << "share() replays nothing";
}

TEST(ShareTest, WhileConnectedForgetsTheReplayWhenTheLastSubscriberLeaves) {
  CountingSource source;
  auto shared = source.observable().share(1, SubjectLifetimeScope::whileConnected);
  Recorder<int> a, b;
  auto da = a.subscribe(shared);
  source.observers[0].onNext(1);
  auto db = b.subscribe(shared);
  EXPECT_EQ(b.values, std::vector<int>{1}) << "replayed while connected";
  da.dispose();
  EXPECT_EQ(source.disposals, 0);
  db.dispose();
  EXPECT_EQ(source.disposals, 1) << "the last one out disconnects";

  Recorder<int> c;
  c.subscribe(shared);
  EXPECT_TRUE(c.values.empty());
  EXPECT_EQ(source.subscriptions, 2);
}

TEST(ShareTest, ForeverKeepsTheReplayWithoutSubscribers) {
  CountingSource source;
  auto shared = source.observable().share(1, SubjectLifetimeScope::forever);
  Recorder<int> a;
  auto da = a.subscribe(shared);
  source.observers[0].onNext(1);
  da.dispose();
  EXPECT_EQ(source.disposals, 1);

  Recorder<int> c;
  c.subscribe(shared);
  EXPECT_EQ(c.values, std::vector<int>{1}) << "remembered with nobody subscribed";
  EXPECT_EQ(source.subscriptions, 2);
  source.observers[1].onNext(2);
  EXPECT_EQ(c.values, (std::vector<int>{1, 2}));
}

TEST(ShareTest, AfterTheSourceEndsWhileConnectedRestartsAndForeverReplaysTheEnd) {
  CountingSource wc, fe;
  auto whileConnected = wc.observable().share(1, SubjectLifetimeScope::whileConnected);
  auto forever = fe.observable().share(1, SubjectLifetimeScope::forever);
  Recorder<int> a, b;
  a.subscribe(whileConnected);
  b.subscribe(forever);
  wc.observers[0].onNext(1);
  fe.observers[0].onNext(1);
  wc.observers[0].onCompleted();
  fe.observers[0].onCompleted();
  EXPECT_EQ(a.end, "completed");

  Recorder<int> a2, b2;
  a2.subscribe(whileConnected);
  b2.subscribe(forever);
  EXPECT_EQ(wc.subscriptions, 2);
  EXPECT_TRUE(a2.values.empty());
  EXPECT_EQ(a2.end, "");
  EXPECT_EQ(fe.subscriptions, 1);
  EXPECT_EQ(b2.values, std::vector<int>{1});
  EXPECT_EQ(b2.end, "completed");
}

TEST(ShareTest, ReentrantSubscribeFromInsideAShareCallback) {
  PublishSubject<int> source;
  auto shared = source.share(1);
  std::vector<std::string> log;
  DisposeBag bag;
  shared
      .subscribe([&](int v) {
        log.push_back("outer " + std::to_string(v));
        if (v == 1)
          shared.subscribe([&](int w) { log.push_back("inner " + std::to_string(w)); }).disposed(bag);
      })
      .disposed(bag);
  source.onNext(1);
  source.onNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "outer 2", "inner 2"}));
}
