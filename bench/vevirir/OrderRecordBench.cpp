// Decoding order-update records against a plain copy of the same bytes, measured in the same run.
#include "Vevirir/Orders/Order.h"
#include "Vevirir/tests/Orders/OrderRecordWriter.h"
#include "platform/foundation/Data.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<foundation::Data> records() {
  using vevirir::test_support::sampleOptionOrderRecord;
  using vevirir::test_support::sampleStockOrderRecord;
  std::vector<foundation::Data> out;
  for (int i = 0; i < 64; ++i) {
    auto w = i % 2 ? sampleOptionOrderRecord() : sampleStockOrderRecord();
    w.u32(144, static_cast<std::uint32_t>(1000 + i)).f64(152, 100.0 + i);
    out.push_back(w.data());
  }
  return out;
}

void BM_DecodeOrderRecord(benchmark::State& state) {
  const auto all = records();
  std::size_t i = 0;
  for (auto _ : state) {
    auto order = vevirir::Order::fromData(all[i++ & 63]);
    benchmark::DoNotOptimize(order);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_MemcpyRecord(benchmark::State& state) {
  const auto all = records();
  std::vector<std::uint8_t> target(vevirir::Order::recordSize);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& source = all[i++ & 63];
    std::memcpy(target.data(), source.bytes(), vevirir::Order::recordSize);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Prints the runs as usual, then decoding time over copying time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      perItem_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto decode = perItem_.find("BM_DecodeOrderRecord");
    const auto copy = perItem_.find("BM_MemcpyRecord");
    if (decode != perItem_.end() && copy != perItem_.end() && copy->second > 0) {
      std::printf("decode: %.0f records/s; decode / memcpy of the same 920 bytes: %.1fx\n", 1e9 / decode->second,
                  decode->second / copy->second);
    }
  }

private:
  std::map<std::string, double> perItem_;
};

} // namespace

BENCHMARK(BM_DecodeOrderRecord);
BENCHMARK(BM_MemcpyRecord);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
