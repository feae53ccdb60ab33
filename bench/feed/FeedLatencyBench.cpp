// Tick to subscriber: the in-process sandbox feed streams 500 subscribed scrips over loopback WebSocket to the hub,
// and each scrip's screen driver is called on the main run loop. Reports the latency of every callback from the
// sandbox's send of its tick's message, as percentiles.
//
//   feed_latency_bench [seconds] [packets/s] [paced|burst] [screens|stream]
//
// paced (the default): a tick every 10 ms, in which each scrip trades with the chance that makes the packet rate
// asked, so small messages carry only what changed, as an exchange feed sends them. burst: every scrip every tick,
// in one message, the ticks spaced to make the rate.
#include "Razeve/LivePrice/StockManager.h"
#include "Razeve/tests/LivePrice/FeedTestSupport.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/ui/Application.h"
#include "sandbox/Sandbox.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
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
  std::size_t packets = 0; // price packets the tick sent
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
  bool paced = true;
  // "screens": one driver per scrip, as 500 rows on screen would hold; "stream": one driver over every update,
  // which leaves out the per-driver filtering to show the transport and parse alone.
  bool perScrip = true;
  for (int a = 3; a < argc; ++a) {
    const std::string word = argv[a];
    if (word == "paced" || word == "burst") {
      paced = word == "paced";
    } else if (word == "screens" || word == "stream") {
      perScrip = word == "screens";
    } else {
      std::fprintf(stderr, "usage: %s [seconds] [packets/s] [paced|burst] [screens|stream]\n", argv[0]);
      return 2;
    }
  }
  if (!(seconds > 0) || !(packetsPerSecond > 0)) {
    std::fprintf(stderr, "seconds and packets/s must be above 0\n");
    return 2;
  }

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
  std::size_t snapshotCallbacks = 0;
  bool recording = false;
  std::vector<rx::Disposable> subscriptions;
  const auto record = [&](std::size_t s) {
    if (recording) {
      arrivals.push_back(Clock::now());
      return;
    }
    ++snapshotCallbacks;
    if (s < scripCount && !seen[s]) {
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
  auto& feeds = backend.feeds();
  // Every scrip's snapshot, to its last packet.
  if (!test_support::waitFor(
          [&] { return seenCount == scripCount && snapshotCallbacks >= feeds.pricePacketsSent(); })) {
    std::fprintf(stderr, "only %zu of %zu scrips arrived (%zu of %zu packets)\n", seenCount, scripCount,
                 snapshotCallbacks, feeds.pricePacketsSent());
    return 1;
  }
  foundation::RunLoop::main().drain();
  const std::size_t snapshotPackets = feeds.pricePacketsSent();
  const double packetsPerScrip = static_cast<double>(snapshotPackets) / static_cast<double>(scripCount);

  // paced: a tick every 10 ms, each scrip trading with the chance that makes the rate asked. burst: every scrip
  // every tick in one message, the ticks spaced to make the rate.
  const double packetsPerTick = static_cast<double>(scripCount) * packetsPerScrip;
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      paced ? std::chrono::duration<double>(0.010) : std::chrono::duration<double>(packetsPerTick / packetsPerSecond));
  const double intervalSeconds = std::chrono::duration<double>(interval).count();
  double activity = paced ? packetsPerSecond * intervalSeconds / packetsPerTick : 1.0;
  if (activity > 1) {
    std::fprintf(stderr, "%.0f packets/s is more than every scrip every 10 ms: activity 1\n", packetsPerSecond);
    activity = 1;
  }
  feeds.setActivity(activity);
  const auto tickCount = static_cast<std::size_t>(seconds / intervalSeconds);
  // The first ticks warm the caches and the allocator; they are left out: the first 0.5 s when paced, the first
  // two ticks in a burst.
  const std::size_t warmUpTicks =
      std::min(tickCount, paced ? static_cast<std::size_t>(std::ceil(0.5 / intervalSeconds)) : std::size_t{2});
  if (tickCount <= warmUpTicks) {
    std::fprintf(stderr, "%.1f s is too short: no tick after the warm-up\n", seconds);
    return 2;
  }
  std::vector<Tick> ticks(tickCount);
  std::atomic<bool> finished{false};
  recording = true;
  std::thread ticker([&] {
    auto next = Clock::now();
    for (auto& tick : ticks) {
      std::this_thread::sleep_until(next);
      const std::size_t before = feeds.pricePacketsSent();
      tick.start = Clock::now();
      feeds.tick();
      tick.sent = Clock::now();
      tick.packets = feeds.pricePacketsSent() - before;
      next += interval;
    }
    finished = true;
  });
  // Until every packet the ticks sent has reached its callback.
  const bool delivered = foundation::RunLoop::main().runUntil(
      [&] { return finished && arrivals.size() >= feeds.pricePacketsSent() - snapshotPackets; },
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::duration<double>(seconds + 10)));
  ticker.join();
  recording = false;
  const std::size_t sentPackets = feeds.pricePacketsSent() - snapshotPackets;

  // Each callback belongs to the newest tick started before it (ticks are far apart compared with the latency).
  const std::size_t measured = tickCount - warmUpTicks;
  std::vector<double> fromSend, fromStart;
  std::vector<double> firstOfTick(measured, 1e12), lastOfTick(measured, 0);
  std::vector<std::size_t> callbacksOfTick(measured, 0);
  std::size_t tick = 0;
  for (const auto arrival : arrivals) {
    while (tick + 1 < tickCount && ticks[tick + 1].start <= arrival) {
      ++tick;
    }
    if (tick < warmUpTicks) {
      continue;
    }
    const std::size_t m = tick - warmUpTicks;
    const double us = std::chrono::duration<double, std::micro>(arrival - ticks[tick].sent).count();
    fromSend.push_back(std::max(0.0, us));
    fromStart.push_back(std::chrono::duration<double, std::micro>(arrival - ticks[tick].start).count());
    lastOfTick[m] = std::max(lastOfTick[m], us);
    firstOfTick[m] = std::min(firstOfTick[m], us);
    ++callbacksOfTick[m];
  }
  std::vector<double> firsts, lasts, buildTimes;
  std::size_t messages = 0, measuredPackets = 0;
  for (std::size_t m = 0; m < measured; ++m) {
    const Tick& t = ticks[warmUpTicks + m];
    buildTimes.push_back(std::chrono::duration<double, std::micro>(t.sent - t.start).count());
    messages += t.packets > 0 ? 1 : 0;
    measuredPackets += t.packets;
    if (callbacksOfTick[m] > 0) {
      firsts.push_back(std::max(0.0, firstOfTick[m]));
      lasts.push_back(std::max(0.0, lastOfTick[m]));
    }
  }
  std::printf("mode %s, %s\n", paced ? "paced" : "burst",
              perScrip ? "one driver per scrip" : "one driver over every update");
  std::printf("%zu scrips of %.1f packets; %zu ticks every %.1f ms at activity %.4f over %.1f s (%.0f packets/s "
              "asked, %.0f sent)\n",
              scripCount, packetsPerScrip, tickCount, intervalSeconds * 1000, activity, seconds, packetsPerSecond,
              static_cast<double>(sentPackets) / (static_cast<double>(tickCount) * intervalSeconds));
  std::printf("measured ticks: %zu (%zu warm-up left out), %zu with a message, %.1f packets per message\n", measured,
              warmUpTicks, messages,
              messages > 0 ? static_cast<double>(measuredPackets) / static_cast<double>(messages) : 0.0);
  std::printf("callbacks on the main loop: %zu of %zu packets sent%s\n", arrivals.size(), sentPackets,
              delivered ? "" : " (timed out)");
  std::printf("latency from the send (us):            p50 %9.1f  p99 %9.1f  max %9.1f\n", percentile(fromSend, 0.5),
              percentile(fromSend, 0.99), percentile(fromSend, 1.0));
  std::printf("latency from the tick's start (us):    p50 %9.1f  p99 %9.1f  max %9.1f\n", percentile(fromStart, 0.5),
              percentile(fromStart, 0.99), percentile(fromStart, 1.0));
  std::printf("first callback of a tick (us):         p50 %9.1f  p99 %9.1f\n", percentile(firsts, 0.5),
              percentile(firsts, 0.99));
  std::printf("last callback of a tick (us):          p50 %9.1f  p99 %9.1f\n", percentile(lasts, 0.5),
              percentile(lasts, 0.99));
  std::printf("sandbox step+build+send per tick (us): p50 %9.1f  p99 %9.1f  max %9.1f\n", percentile(buildTimes, 0.5),
              percentile(buildTimes, 0.99), percentile(buildTimes, 1.0));

  for (auto& subscription : subscriptions) {
    subscription.dispose();
  }
  hub.reset();
  foundation::RunLoop::main().drain();
  return 0;
}
