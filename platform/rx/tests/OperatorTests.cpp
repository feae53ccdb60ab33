// Operators that need no scheduler: their contracts, error and disposal paths.
#include "platform/rx/Rx.h"
#include "platform/rx/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace rx;
using rxtest::failure;
using rxtest::Recorder;

namespace {

/// A cold source that counts subscriptions and disposals and lets the test push events.
template <class T>
struct Probe {
  int subscriptions = 0;
  int disposals = 0;
  std::vector<Observer<T>> observers;

  Observable<T> observable() {
    return Observable<T>::create([this](const Observer<T>& o) {
      ++subscriptions;
      observers.push_back(o);
      return Disposable::create([this] { ++disposals; });
    });
  }
  void next(const T& v) {
    for (auto o : observers)
      o.onNext(v);
  }
  void complete() {
    for (auto o : observers)
      o.onCompleted();
  }
  void fail(const char* what = "boom") {
    for (auto o : observers)
      o.onError(failure(what));
  }
};

} // namespace

TEST(CreationTest, JustEmptyNeverAndErrorDeliverInsideSubscribe) {
  Recorder<int> just, empty, never, error;
  just.subscribe(Observable<int>::just(7));
  empty.subscribe(Observable<int>::empty());
  never.subscribe(Observable<int>::never());
  error.subscribe(Observable<int>::error(failure("bad")));
  EXPECT_EQ(just.values, std::vector<int>{7});
  EXPECT_EQ(just.end, "completed");
  EXPECT_TRUE(empty.values.empty());
  EXPECT_EQ(empty.end, "completed");
  EXPECT_EQ(never.end, "");
  EXPECT_EQ(error.end, "error: bad");
}

TEST(CreationTest, CreateIsColdAndDisposalStopsDeliveryAndCancelsUpstream) {
  Probe<int> probe;
  auto source = probe.observable();
  EXPECT_EQ(probe.subscriptions, 0);

  Recorder<int> a, b;
  auto da = a.subscribe(source);
  b.subscribe(source);
  EXPECT_EQ(probe.subscriptions, 2);

  probe.next(1);
  da.dispose();
  da.dispose();
  EXPECT_EQ(probe.disposals, 1);
  probe.next(2);
  EXPECT_EQ(a.values, std::vector<int>{1});
  EXPECT_EQ(b.values, (std::vector<int>{1, 2}));
}

TEST(CreationTest, NothingIsDeliveredAfterTheEnd) {
  Probe<int> probe;
  Recorder<int> r;
  r.subscribe(probe.observable());
  probe.complete();
  probe.next(1);
  probe.fail();
  EXPECT_TRUE(r.values.empty());
  EXPECT_EQ(r.end, "completed");
  EXPECT_EQ(probe.disposals, 1) << "the end releases the subscription";
}

TEST(TransformTest, MapFilterCompactMapSkipNilScanAndMapToUnit) {
  auto numbers = [] {
    return Observable<int>::create([](const Observer<int>& o) {
      for (int i = 1; i <= 5; ++i)
        o.onNext(i);
      o.onCompleted();
      return Disposable();
    });
  };
  Recorder<std::string> mapped;
  mapped.subscribe(numbers().map([](int v) { return std::to_string(v * 10); }));
  EXPECT_EQ(mapped.values, (std::vector<std::string>{"10", "20", "30", "40", "50"}));
  EXPECT_EQ(mapped.end, "completed");

  Recorder<int> even;
  even.subscribe(numbers().filter([](int v) { return v % 2 == 0; }));
  EXPECT_EQ(even.values, (std::vector<int>{2, 4}));

  Recorder<int> compact;
  compact.subscribe(numbers().compactMap([](int v) { return v > 3 ? std::optional<int>(v) : std::nullopt; }));
  EXPECT_EQ(compact.values, (std::vector<int>{4, 5}));

  Recorder<int> sums;
  sums.subscribe(numbers().scan(100, [](int acc, int v) { return acc + v; }));
  EXPECT_EQ(sums.values, (std::vector<int>{101, 103, 106, 110, 115}));

  Recorder<Unit> units;
  units.subscribe(numbers().mapToUnit());
  EXPECT_EQ(units.values.size(), 5u);
}

TEST(TransformTest, SkipNilDropsAbsentValuesAndPassesEndsThrough) {
  PublishSubject<std::optional<int>> subject;
  Recorder<int> r;
  r.subscribe(subject.skipNil());
  for (auto v : {std::optional<int>(), std::optional<int>(3), std::optional<int>(), std::optional<int>(4)})
    subject.onNext(v);
  subject.onError(failure("late"));
  EXPECT_EQ(r.values, (std::vector<int>{3, 4}));
  EXPECT_EQ(r.end, "error: late");

  Recorder<int> onlyEmpty;
  onlyEmpty.subscribe(Observable<std::optional<int>>::just(std::nullopt).skipNil());
  EXPECT_TRUE(onlyEmpty.values.empty());
  EXPECT_EQ(onlyEmpty.end, "completed");
}

TEST(TransformTest, AThrowingClosureFailsTheStream) {
  PublishSubject<int> subject;
  Recorder<int> mapped, filtered;
  mapped.subscribe(subject.map([](int v) {
    if (v == 2)
      throw rxtest::TestError("map");
    return v;
  }));
  filtered.subscribe(subject.filter([](int v) -> bool {
    if (v == 2)
      throw rxtest::TestError("filter");
    return true;
  }));
  subject.onNext(1);
  subject.onNext(2);
  subject.onNext(3);
  EXPECT_EQ(mapped.values, std::vector<int>{1});
  EXPECT_EQ(mapped.end, "error: map");
  EXPECT_EQ(filtered.values, std::vector<int>{1});
  EXPECT_EQ(filtered.end, "error: filter");
}

TEST(TransformTest, StartWithDeliversItsValueSynchronouslyBeforeTheSource) {
  BehaviorRelay<int> relay(5);
  Recorder<int> r;
  r.subscribe(relay.startWith(1));
  EXPECT_EQ(r.values, (std::vector<int>{1, 5})) << "both arrive inside subscribe";
}

TEST(TransformTest, DistinctUntilChangedPlainAndWithAComparer) {
  PublishSubject<int> subject;
  Recorder<int> plain, byTens;
  plain.subscribe(subject.distinctUntilChanged());
  byTens.subscribe(subject.distinctUntilChanged([](int a, int b) { return a / 10 == b / 10; }));
  for (int v : {1, 1, 2, 2, 2, 1, 15, 11, 21})
    subject.onNext(v);
  EXPECT_EQ(plain.values, (std::vector<int>{1, 2, 1, 15, 11, 21}));
  EXPECT_EQ(byTens.values, (std::vector<int>{1, 15, 21}));
}

TEST(TransformTest, TakeCompletesAndDisposesUpstreamAndSkipDropsTheFirst) {
  Probe<int> probe;
  Recorder<int> taken, skipped;
  taken.subscribe(probe.observable().take(2));
  skipped.subscribe(probe.observable().skip(2));
  for (int v : {1, 2, 3, 4})
    probe.next(v);
  EXPECT_EQ(taken.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(taken.end, "completed");
  EXPECT_EQ(probe.disposals, 1);
  EXPECT_EQ(skipped.values, (std::vector<int>{3, 4}));

  Recorder<int> none;
  none.subscribe(probe.observable().take(0));
  EXPECT_EQ(none.end, "completed");
  EXPECT_EQ(probe.subscriptions, 2) << "take(0) does not subscribe";

  BehaviorRelay<int> relay(9);
  Recorder<int> first;
  first.subscribe(relay.take(1));
  EXPECT_EQ(first.values, std::vector<int>{9});
  EXPECT_FALSE(relay.hasObservers()) << "a take that ends inside subscribe still lets go of its source";
}

TEST(TransformTest, DoRunsSideEffectsBeforePassingEventsOn) {
  std::vector<std::string> log;
  auto source = Observable<int>::just(1).do_([&](int v) { log.push_back("do " + std::to_string(v)); }, nullptr,
                                             [&] { log.push_back("do completed"); });
  source.subscribe([&](int v) { log.push_back("got " + std::to_string(v)); }, nullptr,
                   [&] { log.push_back("got completed"); });
  EXPECT_EQ(log, (std::vector<std::string>{"do 1", "got 1", "do completed", "got completed"}));
}

TEST(ErrorTest, CatchErrorContinuesWithTheRecoveryStream) {
  Recorder<int> r;
  r.subscribe(Observable<int>::create([](const Observer<int>& o) {
                o.onNext(1);
                o.onError(failure());
                return Disposable();
              }).catchError([](std::exception_ptr) { return Observable<int>::just(-1); }));
  EXPECT_EQ(r.values, (std::vector<int>{1, -1}));
  EXPECT_EQ(r.end, "completed");

  Recorder<int> rethrown;
  rethrown.subscribe(Observable<int>::error(failure("first")).catchError([](std::exception_ptr) {
    return Observable<int>::error(failure("second"));
  }));
  EXPECT_EQ(rethrown.end, "error: second");
}

TEST(ErrorTest, RetryResubscribesAtOnceUpToTheAttemptCount) {
  Probe<int> probe;
  Recorder<int> r;
  r.subscribe(probe.observable().retry(3));
  EXPECT_EQ(probe.subscriptions, 1);
  probe.observers.back().onNext(1);
  probe.observers.back().onError(failure("1"));
  EXPECT_EQ(probe.subscriptions, 2);
  probe.observers.back().onError(failure("2"));
  EXPECT_EQ(probe.subscriptions, 3);
  probe.observers.back().onError(failure("3"));
  EXPECT_EQ(probe.subscriptions, 3);
  EXPECT_EQ(r.values, std::vector<int>{1});
  EXPECT_EQ(r.end, "error: 3");

  // A source that fails during subscribe, then succeeds.
  int attempts = 0;
  Recorder<int> sync;
  sync.subscribe(Observable<int>::create([&](const Observer<int>& o) {
                   if (++attempts < 2)
                     o.onError(failure());
                   else
                     o.onNext(attempts);
                   return Disposable();
                 }).retry(2));
  EXPECT_EQ(sync.values, std::vector<int>{2});
  EXPECT_EQ(sync.end, "");
}

TEST(ErrorTest, UsingDisposesTheResourceOnCompletionErrorAndDisposal) {
  struct Resource {
    int* disposed;
    void dispose() { ++*disposed; }
  };
  int disposed = 0;
  auto make = [&](Observable<int> inner) {
    return Observable<int>::using_([&] { return Resource{&disposed}; }, [inner](Resource&) { return inner; });
  };
  Recorder<int> completed;
  completed.subscribe(make(Observable<int>::just(1)));
  EXPECT_EQ(completed.values, std::vector<int>{1});
  EXPECT_EQ(disposed, 1);

  Recorder<int> failed;
  failed.subscribe(make(Observable<int>::error(failure())));
  EXPECT_EQ(disposed, 2);

  Recorder<int> running;
  auto d = running.subscribe(make(Observable<int>::never()));
  EXPECT_EQ(disposed, 2);
  d.dispose();
  d.dispose();
  EXPECT_EQ(disposed, 3);
}

TEST(CombineTest, MergeKeepsSourceOrderForSynchronousEmissionsAndCompletesAfterAll) {
  PublishSubject<int> late;
  Recorder<int> r;
  r.subscribe(merge(Observable<int>::just(1), BehaviorRelay<int>(2), late, Observable<int>::just(3)));
  EXPECT_EQ(r.values, (std::vector<int>{1, 2, 3}));
  late.onNext(4);
  EXPECT_EQ(r.values, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(r.end, "") << "the relay never completes";

  Recorder<int> all;
  all.subscribe(merge(std::vector<Observable<int>>{Observable<int>::just(1), Observable<int>::just(2)}));
  EXPECT_EQ(all.end, "completed");
  Recorder<int> none;
  none.subscribe(merge(std::vector<Observable<int>>{}));
  EXPECT_EQ(none.end, "completed");

  Recorder<int> failed;
  failed.subscribe(merge(late, Observable<int>::error(failure("m"))));
  EXPECT_EQ(failed.end, "error: m");
}

TEST(CombineTest, CombineLatestWaitsForEverySourceThenEmitsOnEachChange) {
  PublishSubject<int> a;
  PublishSubject<std::string> b;
  Recorder<std::string> r;
  r.subscribe(combineLatest(a, b, [](int x, const std::string& y) { return std::to_string(x) + y; }));
  a.onNext(1);
  a.onNext(2);
  EXPECT_TRUE(r.values.empty());
  b.onNext("x");
  a.onNext(3);
  b.onNext("y");
  a.onNext(3);
  EXPECT_EQ(r.values, (std::vector<std::string>{"2x", "3x", "3y", "3y"})) << "repeats are not dropped";
  a.onCompleted();
  EXPECT_EQ(r.end, "");
  b.onCompleted();
  EXPECT_EQ(r.end, "completed");
}

TEST(CombineTest, CombineLatestOfEightSourcesAndTheTupleForm) {
  std::vector<BehaviorRelay<int>> relays;
  for (int i = 0; i < 8; ++i)
    relays.emplace_back(i);
  Recorder<int> sum;
  sum.subscribe(combineLatest(
      relays[0], relays[1], relays[2], relays[3], relays[4], relays[5], relays[6], relays[7],
      [](int a, int b, int c, int d, int e, int f, int g, int h) { return a + b + c + d + e + f + g + h; }));
  relays[7].accept(100);
  EXPECT_EQ(sum.values, (std::vector<int>{28, 121}));

  Recorder<std::tuple<int, int>> pairs;
  pairs.subscribe(combineLatest(relays[0], relays[1]));
  EXPECT_EQ(pairs.values, (std::vector<std::tuple<int, int>>{{0, 1}}));

  Recorder<int> failed;
  PublishSubject<int> quiet;
  failed.subscribe(combineLatest(quiet, Observable<int>::error(failure("c")), [](int x, int y) { return x + y; }));
  EXPECT_EQ(failed.end, "error: c");
}

TEST(CombineTest, WithLatestFromPairsWithTheLatestAndDropsUntilTheOtherHasSent) {
  PublishSubject<int> trigger;
  PublishSubject<std::string> other;
  Recorder<std::string> r;
  r.subscribe(trigger.withLatestFrom(other, [](int t, const std::string& s) { return s + std::to_string(t); }));
  Recorder<std::string> plain;
  plain.subscribe(trigger.withLatestFrom(other));
  trigger.onNext(1);
  other.onNext("a");
  other.onNext("b");
  trigger.onNext(2);
  other.onCompleted(); // the latest stays usable
  trigger.onNext(3);
  EXPECT_EQ(r.values, (std::vector<std::string>{"b2", "b3"}));
  EXPECT_EQ(plain.values, (std::vector<std::string>{"b", "b"}));
  trigger.onCompleted();
  EXPECT_EQ(r.end, "completed");
}

TEST(CombineTest, ZipPairsTheNthElements) {
  PublishSubject<int> a;
  PublishSubject<char> b;
  Recorder<std::string> r;
  r.subscribe(zip(a, b, [](int x, char c) { return std::to_string(x) + c; }));
  a.onNext(1);
  a.onNext(2);
  b.onNext('x');
  a.onNext(3);
  b.onNext('y');
  EXPECT_EQ(r.values, (std::vector<std::string>{"1x", "2y"}));
  a.onCompleted();
  EXPECT_EQ(r.end, "");
  b.onNext('z');
  EXPECT_EQ(r.values.back(), "3z");
  EXPECT_EQ(r.end, "completed");

  Recorder<std::tuple<int, int>> tuples;
  tuples.subscribe(zip(Observable<int>::just(1), Observable<int>::just(2)));
  EXPECT_EQ(tuples.values, (std::vector<std::tuple<int, int>>{{1, 2}}));
}

TEST(FlattenTest, FlatMapKeepsEveryInnerStreamAndCompletesAfterAll) {
  PublishSubject<int> outer;
  std::vector<PublishSubject<std::string>> inners(2);
  Recorder<std::string> r;
  r.subscribe(outer.flatMap([&](int i) { return inners[static_cast<std::size_t>(i)]; }));
  outer.onNext(0);
  outer.onNext(1);
  inners[0].onNext("a");
  inners[1].onNext("b");
  inners[0].onNext("c");
  EXPECT_EQ(r.values, (std::vector<std::string>{"a", "b", "c"}));
  outer.onCompleted();
  inners[0].onCompleted();
  EXPECT_EQ(r.end, "");
  inners[1].onCompleted();
  EXPECT_EQ(r.end, "completed");
}

TEST(FlattenTest, FlatMapLatestCancelsThePreviousInnerAtOnceAndNeverDeliversItsAnswer) {
  PublishSubject<int> outer;
  std::vector<Probe<std::string>> requests(3);
  Recorder<std::string> r;
  auto d = r.subscribe(outer.flatMapLatest([&](int i) { return requests[static_cast<std::size_t>(i)].observable(); }));
  outer.onNext(0);
  outer.onNext(1);
  EXPECT_EQ(requests[0].disposals, 1) << "the request in flight is cancelled";
  requests[0].observers[0].onNext("stale");
  requests[1].next("fresh");
  EXPECT_EQ(r.values, std::vector<std::string>{"fresh"});

  outer.onCompleted();
  EXPECT_EQ(r.end, "") << "waits for the latest inner";
  requests[1].complete();
  EXPECT_EQ(r.end, "completed");

  Recorder<std::string> failed;
  PublishSubject<int> outer2;
  failed.subscribe(outer2.flatMapLatest([](int) { return Observable<std::string>::error(failure("inner")); }));
  outer2.onNext(1);
  EXPECT_EQ(failed.end, "error: inner");

  Recorder<std::string> disposed;
  PublishSubject<int> outer3;
  auto d3 = disposed.subscribe(
      outer3.flatMapLatest([&](int i) { return requests[static_cast<std::size_t>(i)].observable(); }));
  outer3.onNext(2);
  d3.dispose();
  EXPECT_EQ(requests[2].disposals, 1) << "disposing the chain cancels the inner stream";
}

TEST(FlattenTest, FlatMapLatestAcceptsSingles) {
  PublishSubject<int> outer;
  Recorder<int> r;
  r.subscribe(outer.flatMapLatest([](int v) { return Single<int>::just(v * 2); }));
  outer.onNext(4);
  EXPECT_EQ(r.values, std::vector<int>{8});
}
