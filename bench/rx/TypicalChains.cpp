// Ten chains of the kind a view model builds; compiled only to measure what the stream headers cost a
// translation unit.
#include "platform/rx/Rx.h"

#include <optional>
#include <string>
#include <vector>

namespace rxbench {

struct Quote {
  std::string symbol;
  double price = 0;
  bool operator==(const Quote&) const = default;
};

struct Input {
  rx::Driver<rx::Unit> viewWillAppear;
  rx::Driver<std::string> query;
  rx::ControlEvent<rx::Unit> refresh;
};

struct Output {
  rx::Driver<std::vector<Quote>> quotes;
  rx::Driver<bool> isLoading;
  rx::Driver<std::string> title;
  rx::Driver<std::optional<std::string>> error;
  rx::Driver<int> count;
  rx::Driver<bool> canSubmit;
  rx::Driver<rx::Unit> done;
  rx::Driver<double> total;
  rx::Driver<std::string> latestSymbol;
  rx::Driver<long> countdown;
};

inline rx::Single<std::vector<Quote>> fetch(const std::string& q) {
  return rx::Single<std::vector<Quote>>::create([q](const rx::SingleObserver<std::vector<Quote>>& o) {
    o.onSuccess({Quote{q, 1.0}});
    return rx::Disposable();
  });
}

Output transform(const Input& input);

Output transform(const Input& input) {
  using namespace std::chrono_literals;
  rx::BehaviorRelay<bool> loading(false);
  rx::PublishSubject<Quote> ticks;
  rx::ReplaySubject<double> prices(1);
  Output out;
  // 1. search: debounce, distinct, switch to the latest request
  out.quotes = input.query.debounce(300ms)
                   .distinctUntilChanged()
                   .asObservable()
                   .flatMapLatest([](const std::string& q) { return fetch(q); })
                   .asDriverOnErrorJustReturn({});
  // 2. activity flag
  out.isLoading = loading.asDriver().distinctUntilChanged();
  // 3. title from appearance and query
  out.title = rx::combineLatest(input.viewWillAppear, input.query,
                                [](rx::Unit, const std::string& q) { return "Results for " + q; });
  // 4. error text
  out.error = fetch("x").asObservable().map([](const auto&) { return std::optional<std::string>(); }).asDriverOrEmpty();
  // 5. count of quotes
  out.count = out.quotes.map([](const std::vector<Quote>& v) { return static_cast<int>(v.size()); }).startWith(0);
  // 6. button state
  out.canSubmit = rx::combineLatest(out.count, out.isLoading, [](int n, bool busy) { return n > 0 && !busy; });
  // 7. refresh taps, throttled, sampled with the query
  out.done = input.refresh.asDriver().throttle(1s, false).withLatestFrom(input.query).mapToUnit();
  // 8. running total of prices from a feed
  out.total = prices.scan(0.0, [](double acc, double p) { return acc + p; }).asDriverOrEmpty();
  // 9. merged symbols, repeats dropped
  out.latestSymbol =
      rx::merge(ticks.map([](const Quote& q) { return q.symbol; }), rx::Observable<std::string>::just("-"))
          .distinctUntilChanged()
          .asDriverOnErrorRecover([](std::exception_ptr) { return rx::Driver<std::string>::just(""); });
  // 10. countdown
  out.countdown = rx::Observable<long>::timer(0s, 1s).take(16).asDriverOrEmpty();
  return out;
}

} // namespace rxbench
