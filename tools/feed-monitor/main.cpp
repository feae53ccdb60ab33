// feed-monitor: connects the live price hub to a running duduv-sandbox, signs in as the fixtures' demo user,
// subscribes a few scrips and indices and prints their prices and the market status once a second.
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/ScripDataHolder.h"
#include "Razeve/LivePrice/StockManager.h"
#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Orders/OrderAPIRouter.h"
#include "platform/foundation/JSONValue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/APIResponseHandlers.h"
#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/ui/Application.h"
#include "sandbox/Fixtures.h"
#include "tools/feed-monitor/MonitorTable.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

using namespace razeve;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
  stopRequested = 1;
}

void usage() {
  std::fprintf(stderr, "usage: feed-monitor --port N [--address A] [--fixtures DIR] [--seconds N]\n"
                       "  connects to the duduv-sandbox at A:N (default address 127.0.0.1) over plain ws/http,\n"
                       "  signs in as the demo user of DIR (default: the sandbox's fixtures) and prints prices\n"
                       "  until Ctrl-C, or for N seconds\n");
}

constexpr std::size_t scripCount = 4;
constexpr std::size_t indexCount = 3;

std::string clockText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

// The market records' messages ("Market is open"): one text when every segment agrees, else one per segment.
std::string marketStatusText(const std::vector<foundation::JSONValue>& markets) {
  std::vector<std::pair<std::string, std::string>> segments;
  for (const auto& market : markets) {
    const auto* exchange = market.find("exchange");
    const auto* segment = market.find("segment");
    const auto* message = market.find("message");
    if (exchange && segment && message && exchange->stringValue() && segment->stringValue() && message->stringValue()) {
      segments.emplace_back(*exchange->stringValue() + "/" + *segment->stringValue(), *message->stringValue());
    }
  }
  if (segments.empty()) {
    return "unknown";
  }
  bool same = true;
  for (const auto& [name, message] : segments) {
    same = same && message == segments.front().second;
  }
  if (same) {
    return segments.front().second;
  }
  std::string text;
  for (const auto& [name, message] : segments) {
    text += (text.empty() ? "" : ", ") + name + ": " + message;
  }
  return text;
}

} // namespace

int main(int argc, char** argv) {
  std::string address = "127.0.0.1";
  std::optional<std::uint16_t> port;
  std::filesystem::path fixturesFolder = sandbox::defaultFixturesFolder();
  long seconds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    char* end = nullptr;
    if (arg == "--port" && hasValue) {
      const unsigned long value = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0' || value == 0 || value > 65535) {
        usage();
        return 2;
      }
      port = static_cast<std::uint16_t>(value);
    } else if (arg == "--address" && hasValue) {
      address = argv[++i];
    } else if (arg == "--fixtures" && hasValue) {
      fixturesFolder = argv[++i];
    } else if (arg == "--seconds" && hasValue) {
      seconds = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || seconds < 0) {
        usage();
        return 2;
      }
    } else {
      usage();
      return 2;
    }
  }
  if (!port) {
    usage();
    return 2;
  }

  auto fixtures = sandbox::loadFixtures(fixturesFolder);
  if (!fixtures) {
    std::fprintf(stderr, "feed-monitor: %s\n", fixtures.error().c_str());
    return 1;
  }

  // The rows: the first NSE scrips and the first indices of the fixtures, found again by security id.
  std::vector<feed_monitor::MonitorRow> rows;
  std::map<std::string, std::size_t> rowOf;
  StockRequestKeys scrips;
  StockRequestKeys indices;
  for (const auto& scrip : fixtures->scrips) {
    if (scrip.exchange == "NSE" && scrips.size() < scripCount) {
      const std::string id = std::to_string(scrip.securityId);
      scrips.insert(StockRequestDataModel(id, RequestType::stock(Exchange::nseCash)));
      rowOf[id] = rows.size();
      rows.push_back({scrip.symbol, "NSE", {}, {}, {}, 0});
    }
  }
  for (const auto& index : fixtures->indices) {
    if (indices.size() < indexCount) {
      const std::string id = std::to_string(index.securityId);
      indices.insert(StockRequestDataModel(id, RequestType::index()));
      rowOf[id] = rows.size();
      rows.push_back({index.symbol, "INDEX", {}, {}, {}, 0});
    }
  }

  std::signal(SIGINT, requestStop);
  std::signal(SIGTERM, requestStop);

  // The app is in the foreground: the feed connects only while it is active.
  ui::Application::shared().simulateLaunch();

  // The production host names, reached on the sandbox's address and port; plain ws/http is allowed on loopback only.
  const networking::HostRoute route{address, *port};
  networking::URLSessionConfiguration session;
  session.hostMap[std::string(vevirir::APIConstants::EQProductionBaseURLs::orderProductionBaseURL)] = route;
  session.hostMap[std::string(vevirir::APIConstants::EQProductionBaseURLs::primaryProductionBaseURL)] = route;
  auto client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>(session));
  auto configuration = std::make_shared<networking::APIClientConfig>();
  configuration->httpScheme = "http";
  configuration->apiClientEnvironment = networking::APIClientEnvironment::production;
  configuration->platform = "ios";
  configuration->appVersion = "1.0.0";
  client->setup(*configuration, nullptr);
  const auto& user = fixtures->demoUser;
  client->setUserMeta(networking::UserMeta{user.accessToken, user.userID});

  networking::SocketManagerConfiguration sockets;
  sockets.hostMap = {{"feed.duduv.test", route}, {"orderfeed.duduv.test", route}};
  auto hub = StockManager::make([sockets](networking::URLRequest request) {
    // The sandbox program serves plain ws://.
    if (request.url.rfind("wss://", 0) == 0) {
      request.url.erase(2, 1);
    }
    return std::make_shared<networking::NativeSocketManager>(request, sockets);
  });
  hub->set(configuration);

  std::string marketStatus = "asking...";
  std::int64_t statusSignals = 0;
  std::int64_t totalUpdates = 0;
  const auto fetchMarketStatus = [client, &marketStatus] {
    client->execute(
        vevirir::OrderAPIRouter::marketStatus(), std::type_identity<std::vector<foundation::JSONValue>>{},
        networking::JSONDecodingHandler(),
        [&marketStatus](std::expected<std::vector<foundation::JSONValue>, networking::APIClientError> reply) {
          const std::string text =
              reply ? marketStatusText(*reply) : std::string("unavailable (") + reply.error().what() + ")";
          foundation::RunLoop::main().perform([&marketStatus, text] {
            if (text != marketStatus) {
              std::printf("[%s] market status: %s\n", clockText().c_str(), text.c_str());
              std::fflush(stdout);
            }
            marketStatus = text;
          });
        });
  };

  auto prices = hub->driverForStockInformation().drive([&](const StockManagerDataModel& model) {
    const auto found = rowOf.find(model.scripID);
    if (found == rowOf.end() || !model.data) {
      return;
    }
    auto& row = rows[found->second];
    ++row.updates;
    ++totalUpdates;
    if (const auto index = model.data->indexHeader()) {
      const auto diff = index->ltpDiff();
      row.lastPrice = index->lastTradedPrice().toDouble();
      row.change = diff.value.toDouble();
      row.changePercent = diff.percentValueWithSign.toDouble();
      return;
    }
    if (const auto ltp = model.data->ltp()) {
      row.lastPrice = ltp->toDouble();
    }
    if (const auto diff = model.data->ltpDiff()) {
      row.change = diff->value.toDouble();
      row.changePercent = diff->percentValueWithSign.toDouble();
    }
  });
  // The signal carries no value: ask the order service what the status now is.
  auto statusChanges = hub->marketStatusStream().subscribe([&](const rx::Unit&) {
    ++statusSignals;
    foundation::RunLoop::main().perform([&] {
      std::printf("[%s] market status changed\n", clockText().c_str());
      fetchMarketStatus();
    });
  });

  if (!hub->executeRequest(StockRequestType::addScrips(scrips)) ||
      !hub->executeRequest(StockRequestType::addIndices(indices))) {
    std::fprintf(stderr, "feed-monitor: the price feed could not be set up\n");
    return 1;
  }
  fetchMarketStatus();
  std::printf("feed-monitor: watching %zu scrips and %zu indices on %s:%u as user %lld%s\n", scrips.size(),
              indices.size(), address.c_str(), static_cast<unsigned>(*port), static_cast<long long>(user.userID),
              seconds > 0 ? "" : " (Ctrl-C stops)");
  std::fflush(stdout);

  long elapsed = 0;
  auto refresh = foundation::Timer::scheduledTimer(1.0, true, [&](foundation::Timer&) {
    ++elapsed;
    std::printf("\n[%s] market: %s (status signals: %lld)\n%s", clockText().c_str(), marketStatus.c_str(),
                static_cast<long long>(statusSignals), feed_monitor::formatMonitorTable(rows).c_str());
    std::fflush(stdout);
    if (seconds > 0 && elapsed >= seconds) {
      foundation::RunLoop::main().stop();
    }
  });
  // Signals only set a flag; the main loop notices it here.
  auto stopWatch = foundation::Timer::scheduledTimer(0.1, true, [](foundation::Timer&) {
    if (stopRequested) {
      foundation::RunLoop::main().stop();
    }
  });

  foundation::RunLoop::main().run();

  refresh->invalidate();
  stopWatch->invalidate();
  prices.dispose();
  statusChanges.dispose();
  hub.reset();
  foundation::RunLoop::main().drain();
  client.reset();
  std::printf("feed-monitor: stopped after %lld price updates\n", static_cast<long long>(totalUpdates));
  if (totalUpdates == 0) {
    std::fprintf(stderr, "feed-monitor: no prices arrived\n");
    return 1;
  }
  return 0;
}
