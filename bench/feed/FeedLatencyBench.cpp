// Tick to subscriber: the in-process sandbox feed streams 500 subscribed scrips over loopback WebSocket to the hub,
// and each scrip's screen driver is called on the main run loop. Reports the latency of every callback from the
// sandbox's send of the tick's message, as percentiles.
#include "Razeve/LivePrice/StockManager.h"
#include "Razeve/tests/LivePrice/FeedTestSupport.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/ui/Application.h"
#include "sandbox/Sandbox.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace razeve;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t scripCount = 500;
constexpr std::uint32_t firstId = 20001;
constexpr const char* priceHost = "feed.duduv.test";

struct Tick {
  Clock::time_point start; // before the simulator steps and the message is built
  Clock::time_point sent;  // the message handed to the server's socket
};

double percentile(std::vector<double>& values, double p) {
  if (values.empty()) {
    return 0;
  }
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

} // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  const double packetsPerSecond = argc > 2 ? std::atof(argv[2]) : 5000.0;
  // "screens": one driver per scrip, as 500 rows on screen would hold; "stream": one driver over every update,
  // which leaves out the per-driver filtering to show the transport and parse alone.
  const bool perScrip = argc <= 3 || std::string(argv[3]) != "stream";

  ui::Application::shared().simulateBecomeActive();
  networking::APIClient::resetForTesting();

  // The fixtures' scrips plus 500 of our own, so every subscribed key streams.
  auto fixtures = *sandbox::loadFixtures(sandbox::defaultFixturesFolder());
  for (std::uint32_t s = 0; s < scripCount; ++s) {
    sandbox::Scrip scrip;
    scrip.securityId = firstId + s;
    scrip.exchange = "NSE";
    scrip.symbol = "BENCH" + std::to_string(s);
    scrip.name = scrip.symbol;
    scrip.lastPrice = 100.0 + s;
    scrip.previousClose = 99.0 + s;
    fixtures.scrips.push_back(scrip);
  }
  sandbox::Sandbox backend(fixtures);
  const auto port = backend.start();
  backend.feeds().setMarketPhase(sandbox::feed::MarketPhase::open);

  networking::SocketManagerConfiguration sockets;
  sockets.hostMap = {{priceHost, {"127.0.0.1", port}}};
  auto client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>());
  auto configuration = std::make_shared<networking::APIClientConfig>();
  configuration->httpScheme = "http";
  configuration->apiClientEnvironment = networking::APIClientEnvironment::production;
  configuration->platform = "ios";
  configuration->appVersion = "1.0.0";
  client->setup(*configuration, nullptr);
  const auto& user = backend.fixtures().demoUser;
  client->setUserMeta(networking::UserMeta{user.accessToken, user.userID});

  auto connectivity = std::make_shared<test_support::FakeConnectivity>();
  auto hub = StockManager::make(
      [sockets](networking::URLRequest request) {
        if (request.url.rfind("wss://", 0) == 0) {
          request.url.erase(2, 1); // plain ws:// on loopback
        }
        return std::make_shared<networking::NativeSocketManager>(request, sockets);
      },
      connectivity);
  hub->set(configuration);

  std::vector<StockRequestDataModel> keys;
  for (std::uint32_t s = 0; s < scripCount; ++s) {
    keys.emplace_back(std::to_string(firstId + s), RequestType::stock(Exchange::nseCash));
  }
  if (!hub->executeRequest(StockRequestType::addScrips(StockRequestKeys(keys.begin(), keys.end())))) {
    std::fprintf(stderr, "the hub made no price connection\n");
    return 1;
  }

  std::vector<Clock::time_point> arrivals;
  arrivals.reserve(1 << 20);
  std::vector<bool> seen(scripCount, false);
  std::size_t seenCount = 0;
  bool recording = false;
  std::vector<rx::Disposable> subscriptions;
  const auto record = [&](std::size_t s) {
    if (recording) {
      arrivals.push_back(Clock::now());
    } else if (s < scripCount && !seen[s]) {
      seen[s] = true;
      ++seenCount;
    }
  };
  if (perScrip) {
    for (std::uint32_t s = 0; s < scripCount; ++s) {
      subscriptions.push_back(
          hub->driverWithInformationFor(keys[s]).drive([&, s](const StockManagerDataModel&) { record(s); }));
    }
  } else {
    subscriptions.push_back(hub->driverForStockInformation().drive([&](const StockManagerDataModel& model) {
      record(static_cast<std::size_t>(std::stoul(model.scripID) - firstId));
    }));
  }
  if (!test_support::waitFor([&] { return seenCount == scripCount; })) {
    std::fprintf(stderr, "only %zu of %zu scrips arrived\n", seenCount, scripCount);
    return 1;
  }
  foundation::RunLoop::main().drain();

  // One tick sends every subscribed scrip's packets in one message; pace the ticks to the packet rate asked.
  const std::size_t packetsPerTick = scripCount * 7;
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(packetsPerTick) / packetsPerSecond));
  const auto tickCount = static_cast<std::size_t>(seconds / std::chrono::duration<double>(interval).count());
  std::vector<Tick> ticks(tickCount);
  std::atomic<bool> finished{false};
  recording = true;
  std::thread ticker([&] {
    auto next = Clock::now();
    for (auto& tick : ticks) {
      std::this_thread::sleep_until(next);
      tick.start = Clock::now();
      backend.feeds().tick();
      tick.sent = Clock::now();
      next += interval;
    }
    finished = true;
  });
  const std::size_t expected = tickCount * packetsPerTick;
  foundation::RunLoop::main().runUntil(
      [&] { return finished && arrivals.size() >= expected; },
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::duration<double>(seconds + 10)));
  ticker.join();
  recording = false;

  // The first ticks warm the caches and the allocator; they are left out.
  constexpr std::size_t warmUpTicks = 2;
  // Each callback belongs to the newest tick started before it (ticks are far apart compared with the latency).
  std::vector<double> fromSend, fromStart, lastOfTick(tickCount - warmUpTicks, 0),
      firstOfTick(tickCount - warmUpTicks, 1e12);
  std::size_t tick = 0;
  for (const auto arrival : arrivals) {
    while (tick + 1 < tickCount && ticks[tick + 1].start <= arrival) {
      ++tick;
    }
    if (tick < warmUpTicks) {
      continue;
    }
    const double us = std::chrono::duration<double, std::micro>(arrival - ticks[tick].sent).count();
    fromSend.push_back(std::max(0.0, us));
    fromStart.push_back(std::chrono::duration<double, std::micro>(arrival - ticks[tick].start).count());
    lastOfTick[tick - warmUpTicks] = std::max(lastOfTick[tick - warmUpTicks], us);
    firstOfTick[tick - warmUpTicks] = std::min(firstOfTick[tick - warmUpTicks], us);
  }
  std::vector<double> buildTimes;
  for (const auto& t : ticks) {
    buildTimes.push_back(std::chrono::duration<double, std::micro>(t.sent - t.start).count());
  }
  std::printf("%s\n", perScrip ? "one driver per scrip" : "one driver over every update");
  std::printf("%zu scrips, %zu ticks of %zu packets every %.0f ms (%.0f packets/s) over %.1f s\n", scripCount,
              tickCount, packetsPerTick, std::chrono::duration<double, std::milli>(interval).count(), packetsPerSecond,
              seconds);
  std::printf("callbacks on the main loop: %zu of %zu packets (%zu warm-up ticks left out)\n", arrivals.size(),
              expected, warmUpTicks);
  std::printf("latency from the send (us):           p50 %9.1f  p99 %9.1f  max %9.1f\n", percentile(fromSend, 0.5),
              percentile(fromSend, 0.99), percentile(fromSend, 1.0));
  std::printf("latency from the tick's start (us):   p50 %9.1f  p99 %9.1f  max %9.1f\n", percentile(fromStart, 0.5),
              percentile(fromStart, 0.99), percentile(fromStart, 1.0));
  std::printf("first callback of a tick (us):        p50 %9.1f  p99 %9.1f\n", percentile(firstOfTick, 0.5),
              percentile(firstOfTick, 0.99));
  std::printf("last callback of a tick (us):         p50 %9.1f  p99 %9.1f\n", percentile(lastOfTick, 0.5),
              percentile(lastOfTick, 0.99));
  std::printf("sandbox step+build+send per tick (us): p50 %9.1f  max %9.1f\n", percentile(buildTimes, 0.5),
              percentile(buildTimes, 1.0));

  for (auto& subscription : subscriptions) {
    subscription.dispose();
  }
  hub.reset();
  foundation::RunLoop::main().drain();
  return 0;
}
