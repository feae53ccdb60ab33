// Drivers, binders, control streams and singles.
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Rx.h"
#include "platform/rx/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace rx;
using namespace std::chrono_literals;
using foundation::RunLoop;
using rxtest::failure;
using rxtest::Recorder;

namespace {

class DriverTest : public ::testing::Test {
protected:
  void SetUp() override { RunLoop::main().drain(); }
  void TearDown() override { RunLoop::main().drain(); }
  foundation::ScopedVirtualClock clock;
};

Observable<int> oneTwoThenFail() {
  return Observable<int>::create([](const Observer<int>& o) {
    o.onNext(1);
    o.onNext(2);
    o.onError(failure());
    return Disposable();
  });
}

} // namespace

TEST_F(DriverTest, ErrorConversionsTable) {
  struct Case {
    const char* name;
    Driver<int> driver;
    std::vector<int> values;
  };
  const Case cases[] = {
      {"or empty: ends quietly", oneTwoThenFail().asDriverOrEmpty(), {1, 2}},
      {"or empty: failure before the first value", Observable<int>::error(failure()).asDriverOrEmpty(), {}},
      {"just return", oneTwoThenFail().asDriverOnErrorJustReturn(-1), {1, 2, -1}},
      {"drive with", oneTwoThenFail().asDriverOnErrorDriveWith(Driver<int>::just(9)), {1, 2, 9}},
      {"recover",
       oneTwoThenFail().asDriverOnErrorRecover(
           [](std::exception_ptr e) { return Driver<int>::just(static_cast<int>(rxtest::messageOf(e).size())); }),
       {1, 2, 4}},
  };
  for (const auto& c : cases) {
    Recorder<int> r;
    r.drive(c.driver);
    EXPECT_EQ(r.values, c.values) << c.name;
    EXPECT_EQ(r.end, "completed") << c.name;
  }
}

TEST_F(DriverTest, DeliversOnTheMainThreadWhateverThreadTheSourceUses) {
  PublishSubject<int> subject;
  std::vector<int> got;
  std::atomic<bool> allOnMain{true};
  auto driver = subject.asDriverOrEmpty();
  driver.drive([&](int v) {
    if (!foundation::isMainThread())
      allOnMain = false;
    got.push_back(v);
  });
  std::thread([&] {
    for (int i = 0; i < 3; ++i)
      subject.onNext(i);
  }).join();
  EXPECT_TRUE(got.empty()) << "not until the main queue runs";
  RunLoop::main().drain();
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(allOnMain.load());
}

TEST_F(DriverTest, SharesOneSubscriptionAndReplaysTheLatestWhileConnected) {
  int subscriptions = 0;
  PublishSubject<int> subject;
  auto driver = Observable<int>::create([&](const Observer<int>& o) {
                  ++subscriptions;
                  return subject.subscribe(o);
                }).asDriverOrEmpty();
  Recorder<int> a, b, c;
  auto da = a.drive(driver);
  subject.onNext(1);
  auto db = b.drive(driver);
  EXPECT_EQ(b.values, std::vector<int>{1});
  EXPECT_EQ(subscriptions, 1);
  da.dispose();
  db.dispose();
  c.drive(driver);
  EXPECT_TRUE(c.values.empty()) << "forgotten once nobody was connected";
  EXPECT_EQ(subscriptions, 2);
}

TEST_F(DriverTest, OperatorsKeepDrivers) {
  BehaviorRelay<int> relay(1);
  BehaviorRelay<std::string> label("x");
  PublishSubject<std::optional<int>> maybe;
  Recorder<std::string> combined, sampled;
  Recorder<int> unwrapped, merged;
  Driver<std::string> c = combineLatest(relay.asDriver(), label.asDriver(),
                                        [](int n, const std::string& s) { return s + std::to_string(n); });
  combined.drive(c.distinctUntilChanged());
  sampled.drive(relay.asDriver().filter([](int n) { return n > 1; }).withLatestFrom(label.asDriver()));
  unwrapped.drive(maybe.asDriverOrEmpty().skipNil().map([](int v) { return v * 2; }));
  merged.drive(merge(relay.asDriver(), Driver<int>::just(0)).startWith(-1));
  relay.accept(2);
  label.accept("y");
  maybe.onNext(std::nullopt);
  maybe.onNext(21);
  EXPECT_EQ(combined.values, (std::vector<std::string>{"x1", "x2", "y2"}));
  EXPECT_EQ(sampled.values, std::vector<std::string>{"x"});
  EXPECT_EQ(unwrapped.values, std::vector<int>{42});
  EXPECT_EQ(merged.values, (std::vector<int>{-1, 1, 0, 2}));

  Recorder<int> latest;
  PublishSubject<int> trigger;
  latest.drive(trigger.asDriverOrEmpty().flatMapLatest([](int v) { return Driver<int>::just(v + 100); }));
  trigger.onNext(1);
  EXPECT_EQ(latest.values, std::vector<int>{101});
}

TEST_F(DriverTest, DriveIntoBindersSubjectsAndRelays) {
  struct Label {
    std::string text;
  };
  auto label = std::make_shared<Label>();
  Binder<std::string> text(label, [](Label& l, const std::string& s) { l.text = s; });
  PublishSubject<std::string> subject;
  BehaviorRelay<std::string> relay("");
  Recorder<std::string> forwarded;
  forwarded.subscribe(subject);
  auto driver = Driver<std::string>::just("hello");
  DisposeBag bag;
  driver.drive(text).disposed(bag);
  driver.drive(subject).disposed(bag);
  driver.drive(relay).disposed(bag);
  EXPECT_EQ(label->text, "hello");
  EXPECT_EQ(forwarded.values, std::vector<std::string>{"hello"});
  EXPECT_EQ(forwarded.end, "completed");
  EXPECT_EQ(relay.value(), "hello") << "a relay takes the values but not the end";
}

TEST_F(DriverTest, BinderHoldsItsTargetWeaklyAndAppliesOnMain) {
  struct View {
    std::vector<int> applied;
    std::atomic<bool> offMain{false};
  };
  auto view = std::make_shared<View>();
  Binder<int> binder(view, [](View& v, int x) {
    if (!foundation::isMainThread())
      v.offMain = true;
    v.applied.push_back(x);
  });
  std::thread([&] { binder.onNext(1); }).join();
  EXPECT_TRUE(view->applied.empty());
  RunLoop::main().drain();
  EXPECT_EQ(view->applied, std::vector<int>{1});
  EXPECT_FALSE(view->offMain.load());

  std::weak_ptr<View> weak = view;
  view.reset();
  EXPECT_TRUE(weak.expired()) << "the binder does not keep its target alive";
  binder.onNext(2); // nothing to apply to, nothing happens
}

TEST_F(DriverTest, ControlEventAndControlProperty) {
  PublishSubject<Unit> taps;
  ControlEvent<Unit> tap(taps);
  Recorder<Unit> r;
  r.drive(tap.asDriver());
  taps.onNext(Unit{});
  EXPECT_EQ(r.values.size(), 1u);

  BehaviorRelay<std::string> field("a");
  ControlProperty<std::string> text(field, Observer<std::string>([&](const std::string& s) { field.accept(s); }));
  Recorder<std::string> values;
  values.subscribe(text);
  text.onNext("b");
  EXPECT_EQ(values.values, (std::vector<std::string>{"a", "b"})) << "current value first, then each change";
}

TEST_F(DriverTest, DebounceOnADriver) {
  PublishSubject<std::string> query;
  std::vector<std::string> got;
  query.asDriverOrEmpty().debounce(300ms).drive([&](const std::string& q) { got.push_back(q); });
  query.onNext("a");
  query.onNext("ab");
  clock->advance(300ms);
  EXPECT_EQ(got, std::vector<std::string>{"ab"});
}

TEST(SingleTest, ColdRunsPerSubscriptionAndDisposalCancelsTheWork) {
  int started = 0, cancelled = 0;
  std::vector<SingleObserver<int>> pending;
  auto request = Single<int>::create([&](const SingleObserver<int>& o) {
    ++started;
    pending.push_back(o);
    return Disposable::create([&] { ++cancelled; });
  });
  EXPECT_EQ(started, 0) << "nothing runs before a subscription";

  Recorder<int> first, second;
  first.subscribe(request.asObservable());
  auto d = second.subscribe(request.asObservable());
  EXPECT_EQ(started, 2);

  pending[0].onSuccess(5);
  pending[0].onSuccess(6); // at most once
  EXPECT_EQ(first.values, std::vector<int>{5});
  EXPECT_EQ(first.end, "completed");

  d.dispose();
  EXPECT_EQ(cancelled, 2) << "finished work is released, disposed work cancelled";
  pending[1].onSuccess(7);
  EXPECT_TRUE(second.values.empty()) << "an answer after disposal is never delivered";
}

TEST(SingleTest, FailureMapCatchAndRetry) {
  int attempts = 0;
  auto flaky = Single<int>::create([&](const SingleObserver<int>& o) {
    if (++attempts < 3)
      o.onFailure(failure("flaky"));
    else
      o.onSuccess(attempts);
    return Disposable();
  });
  std::vector<std::string> got;
  std::string error;
  flaky.retry(2)
      .map([](int v) { return std::to_string(v); })
      .subscribe([&](const std::string& s) { got.push_back(s); },
                 [&](std::exception_ptr e) { error = rxtest::messageOf(e); });
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(error, "flaky");

  attempts = 0;
  flaky.retry(3).subscribe([&](int v) { got.push_back(std::to_string(v)); });
  EXPECT_EQ(got, std::vector<std::string>{"3"});

  int recovered = 0;
  Single<int>::error(failure())
      .catchError([](std::exception_ptr) { return Single<int>::just(8); })
      .subscribe([&](int v) { recovered = v; });
  EXPECT_EQ(recovered, 8);
}
