// Heap taken per subscribed scrip in the hub: a screen's driver for the scrip, and its cache filled with every
// packet kind by the real parser. Counts live heap bytes with a counting operator new, and reads mallinfo2 too.
#include "bench/feed/FeedBenchData.h"

#include "Razeve/LivePrice/StockDataParser.h"
#include "Razeve/LivePrice/StockManager.h"
#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> liveBlocks{0};

void* counted(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void uncounted(void* p) {
  if (p == nullptr) {
    return;
  }
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
  return counted(size);
}
void* operator new[](std::size_t size) {
  return counted(size);
}
void operator delete(void* p) noexcept {
  uncounted(p);
}
void operator delete[](void* p) noexcept {
  uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
  uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  uncounted(p);
}

namespace {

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

struct Snapshot {
  long long bytes = 0;
  long long blocks = 0;
  long long mallocInUse = 0;
};

Snapshot now() {
  foundation::RunLoop::main().drain();
  const auto info = mallinfo2();
  return {liveBytes.load(), liveBlocks.load(), static_cast<long long>(info.uordblks)};
}

void measure(std::size_t scrips) {
  auto hub = razeve::StockManager::make();
  auto forwarder = std::make_shared<HubForwarder>(hub);
  razeve::StockDataParser parser;
  parser.setDelegate(forwarder);
  std::vector<razeve::StockRequestDataModel> models;
  for (std::size_t s = 0; s < scrips; ++s) {
    models.emplace_back(std::to_string(feedbench::firstScripId + s),
                        razeve::RequestType::stock(razeve::Exchange::nseCash));
  }
  const auto snapshot = feedbench::fullSnapshot(scrips);
  std::vector<rx::Disposable> subscriptions;
  subscriptions.reserve(scrips);
  std::size_t delivered = 0;

  const Snapshot before = now();
  for (const auto& model : models) {
    subscriptions.push_back(
        hub->driverWithInformationFor(model).drive([&](const razeve::StockManagerDataModel&) { ++delivered; }));
  }
  const Snapshot subscribed = now();
  for (const auto& message : snapshot.messages) {
    parser.constructResponseModels(message);
  }
  const Snapshot filled = now();
  // Later ticks replace packets in place: the second round should cost nothing more.
  for (const auto& message : snapshot.messages) {
    parser.constructResponseModels(message);
  }
  const Snapshot refilled = now();

  const auto per = [scrips](long long a, long long b) {
    return static_cast<double>(b - a) / static_cast<double>(scrips);
  };
  std::printf("N=%zu scrips (%zu packets, %zu callbacks)\n", scrips, snapshot.packets, delivered);
  std::printf("  subscription (driver per scrip): %8.0f B/scrip  %6.1f blocks/scrip  (mallinfo2 %8.0f B/scrip)\n",
              per(before.bytes, subscribed.bytes), per(before.blocks, subscribed.blocks),
              per(before.mallocInUse, subscribed.mallocInUse));
  std::printf("  cache filled (8 packet kinds):   %8.0f B/scrip  %6.1f blocks/scrip  (mallinfo2 %8.0f B/scrip)\n",
              per(subscribed.bytes, filled.bytes), per(subscribed.blocks, filled.blocks),
              per(subscribed.mallocInUse, filled.mallocInUse));
  std::printf("  total:                           %8.0f B/scrip  %6.1f blocks/scrip  (mallinfo2 %8.0f B/scrip)\n",
              per(before.bytes, filled.bytes), per(before.blocks, filled.blocks),
              per(before.mallocInUse, filled.mallocInUse));
  std::printf("  second round of the same packets: %+8.0f B/scrip\n", per(filled.bytes, refilled.bytes));
  for (auto& subscription : subscriptions) {
    subscription.dispose();
  }
}

} // namespace

int main() {
  // Warm the process-wide pieces (logger, main queue) so they are not charged to the first size.
  measure(10);
  std::printf("--\n");
  measure(100);
  measure(1000);
  return 0;
}
