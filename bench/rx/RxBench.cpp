// Cost per element through typical stream chains, each beside a hand-written std::function chain doing the same
// work in the same run (compare BM_Rx* with the matching BM_Hand*).
#include "platform/rx/Rx.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// subject -> map -> filter -> subscriber
void BM_RxSubjectMapFilter(benchmark::State& state) {
  rx::PublishSubject<int> subject;
  long sum = 0;
  auto d = subject.map([](int v) { return v * 2; }).filter([](int v) { return v % 3 != 0; }).subscribe([&](int v) {
    sum += v;
  });
  int i = 0;
  for (auto _ : state)
    subject.onNext(i++);
  benchmark::DoNotOptimize(sum);
  d.dispose();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RxSubjectMapFilter);

void BM_HandSubjectMapFilter(benchmark::State& state) {
  long sum = 0;
  std::function<void(int)> sink = [&](int v) { sum += v; };
  std::function<void(int)> filter = [&](int v) {
    if (v % 3 != 0)
      sink(v);
  };
  std::function<void(int)> map = [&](int v) { filter(v * 2); };
  int i = 0;
  for (auto _ : state)
    map(i++);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandSubjectMapFilter);

// combineLatest of two relays -> subscriber; each element is one accept() on one of the relays.
void BM_RxCombineLatestRelays(benchmark::State& state) {
  rx::BehaviorRelay<int> a(0), b(0);
  long sum = 0;
  auto d = rx::combineLatest(a, b, [](int x, int y) { return x + y; }).subscribe([&](int v) { sum += v; });
  int i = 0;
  for (auto _ : state) {
    if (i & 1)
      a.accept(i);
    else
      b.accept(i);
    ++i;
  }
  benchmark::DoNotOptimize(sum);
  d.dispose();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RxCombineLatestRelays);

void BM_HandCombineLatest(benchmark::State& state) {
  long sum = 0;
  int x = 0, y = 0;
  std::function<void(int)> sink = [&](int v) { sum += v; };
  std::function<void(int, int)> combine = [&](int p, int q) { sink(p + q); };
  std::function<void(int)> setA = [&](int v) {
    x = v;
    combine(x, y);
  };
  std::function<void(int)> setB = [&](int v) {
    y = v;
    combine(x, y);
  };
  int i = 0;
  for (auto _ : state) {
    if (i & 1)
      setA(i);
    else
      setB(i);
    ++i;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandCombineLatest);

} // namespace

BENCHMARK_MAIN();
