// Broadcast messages parsed by the real parser into the hub's per-scrip caches, against memcpy of the same bytes.
#include "bench/feed/FeedBenchData.h"

#include "Razeve/LivePrice/StockDataParser.h"
#include "Razeve/LivePrice/StockManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace {

constexpr std::size_t scripCount = 500;
constexpr std::size_t messageCount = 20000;

const feedbench::Traffic& traffic() {
  static const feedbench::Traffic t = feedbench::generateTraffic(scripCount, messageCount);
  return t;
}

// Copies every message once into a buffer of the largest size; the baseline the parser is compared against.
void copyAll(std::vector<std::uint8_t>& into) {
  for (const auto& message : traffic().messages) {
    std::memcpy(into.data(), message.data(), message.size());
    benchmark::DoNotOptimize(into.data());
    benchmark::ClobberMemory();
  }
}

std::vector<std::uint8_t> copyBuffer() {
  std::size_t largest = 0;
  for (const auto& message : traffic().messages) {
    largest = std::max(largest, message.size());
  }
  return std::vector<std::uint8_t>(largest);
}

// memcpy bytes per second over the same messages, measured once in this run.
double memcpyBytesPerSecond() {
  static const double rate = [] {
    auto buffer = copyBuffer();
    std::size_t rounds = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::duration<double>(0);
    while (elapsed.count() < 0.5) {
      copyAll(buffer);
      ++rounds;
      elapsed = std::chrono::steady_clock::now() - start;
    }
    return static_cast<double>(rounds * traffic().bytes) / elapsed.count();
  }();
  return rate;
}

void setCounters(benchmark::State& state) {
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["packets/s"] =
      benchmark::Counter(rounds * static_cast<double>(traffic().packets), benchmark::Counter::kIsRate);
  state.counters["messages/s"] =
      benchmark::Counter(rounds * static_cast<double>(traffic().messages.size()), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(traffic().bytes));
}

void BM_MemcpyMessages(benchmark::State& state) {
  auto buffer = copyBuffer();
  for (auto _ : state) {
    copyAll(buffer);
  }
  setCounters(state);
}
BENCHMARK(BM_MemcpyMessages)->Unit(benchmark::kMicrosecond);

// Hands the parser's models to the hub, as the price socket manager does.
class HubForwarder final : public razeve::StockDataParserDelegate {
public:
  explicit HubForwarder(std::shared_ptr<razeve::StockManager> hub) : hub(std::move(hub)) {}
  void partiallyParsedHeaders() override {}
  void stockDataReceived(std::shared_ptr<const razeve::StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override {
    hub->stockDataReceived(std::move(result), scripID, exchangeCode);
  }
  std::shared_ptr<razeve::StockManager> hub;
};

// The hub behind the parser: every packet filed in its scrip's holder and published on the hub's price stream
// (no screen subscribed).
void BM_ParseIntoHub(benchmark::State& state) {
  const double baseline = memcpyBytesPerSecond();
  auto forwarder = std::make_shared<HubForwarder>(razeve::StockManager::make());
  razeve::StockDataParser parser;
  parser.setDelegate(forwarder);
  for (const auto& message : traffic().messages) {
    parser.constructResponseModels(message); // caches warm: every holder exists
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (const auto& message : traffic().messages) {
      parser.constructResponseModels(message);
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  setCounters(state);
  const double rate = static_cast<double>(state.iterations() * traffic().bytes) / elapsed.count();
  state.counters["vs_memcpy_%"] = 100.0 * rate / baseline;
  state.counters["packets_per_round"] = static_cast<double>(traffic().packets);
  state.counters["bytes_per_round"] = static_cast<double>(traffic().bytes);
}
BENCHMARK(BM_ParseIntoHub)->Unit(benchmark::kMillisecond);

// The whole path of a message on the main loop, as the app runs it: parsed, filed, published, and each packet
// handed to its own scrip's screen (one driver per scrip, 500 of them).
void BM_ParseIntoScreens(benchmark::State& state) {
  auto hub = razeve::StockManager::make();
  auto forwarder = std::make_shared<HubForwarder>(hub);
  razeve::StockDataParser parser;
  parser.setDelegate(forwarder);
  std::size_t delivered = 0;
  std::vector<rx::Disposable> screens;
  for (std::size_t s = 0; s < scripCount; ++s) {
    const razeve::StockRequestDataModel key(std::to_string(feedbench::firstScripId + s),
                                            razeve::RequestType::stock(razeve::Exchange::nseCash));
    screens.push_back(hub->driverWithInformationFor(key).drive(
        [&](const razeve::StockManagerDataModel& model) { delivered += model.data ? 1 : 0; }));
  }
  for (const auto& message : traffic().messages) {
    parser.constructResponseModels(message);
  }
  delivered = 0;
  for (auto _ : state) {
    for (const auto& message : traffic().messages) {
      parser.constructResponseModels(message);
    }
  }
  setCounters(state);
  state.counters["delivered_per_round"] = static_cast<double>(delivered) / static_cast<double>(state.iterations());
  state.counters["ns_per_packet"] = benchmark::Counter(static_cast<double>(state.iterations() * traffic().packets),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  for (auto& screen : screens) {
    screen.dispose();
  }
}
BENCHMARK(BM_ParseIntoScreens)->Unit(benchmark::kMillisecond);

// The parser into a bare cache of holders: the parse and filing cost without the hub's stream.
class CacheDelegate final : public razeve::StockDataParserDelegate {
public:
  void partiallyParsedHeaders() override {}
  void stockDataReceived(std::shared_ptr<const razeve::StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override {
    const auto kind = result->packetIdentifier();
    cache.addValue(razeve::StockManager::cacheKey(exchangeCode, scripID), kind, std::move(result));
  }
  razeve::StockDataCache<std::string> cache;
};

void BM_ParseIntoCache(benchmark::State& state) {
  const double baseline = memcpyBytesPerSecond();
  auto delegate = std::make_shared<CacheDelegate>();
  razeve::StockDataParser parser;
  parser.setDelegate(delegate);
  for (const auto& message : traffic().messages) {
    parser.constructResponseModels(message);
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (const auto& message : traffic().messages) {
      parser.constructResponseModels(message);
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  setCounters(state);
  const double rate = static_cast<double>(state.iterations() * traffic().bytes) / elapsed.count();
  state.counters["vs_memcpy_%"] = 100.0 * rate / baseline;
}
BENCHMARK(BM_ParseIntoCache)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
