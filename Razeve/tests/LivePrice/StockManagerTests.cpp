// The hub's routing, storing and publishing, and the order-update feed's manager, over the fake socket.
#include "Razeve/LivePrice/ConnectionManager.h"
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/OrderStockManager.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/StockManager.h"
#include "Razeve/LivePrice/StockSocketManager.h"
#include "Razeve/LivePrice/TradeHeader.h"
#include "Razeve/tests/LivePrice/FeedTestSupport.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/URLRequest.h"
#include "platform/networking/testing/FakeSocketManager.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace razeve;
using networking::testing::FakeSocketManager;

namespace {

std::shared_ptr<const StockModelBuildable> trade(float price) {
  const auto bits = std::bit_cast<std::uint32_t>(price);
  std::vector<std::uint8_t> payload(TradeHeader::payloadSize, 0);
  for (int i = 0; i < 4; ++i) {
    payload[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return std::make_shared<TradeHeader>(*TradeHeader::fromData(payload));
}

class StockManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ui::Application::shared().reset();
    ui::Application::shared().simulateBecomeActive();
    networking::APIClient::resetForTesting();
    networking::APIClientConfig config;
    config.apiClientEnvironment = networking::APIClientEnvironment::staging;
    networking::APIClient().setup(config, nullptr);
    hub = StockManager::make(
        [this](const networking::URLRequest& request) {
          urls.push_back(request.url);
          auto socket = std::make_shared<FakeSocketManager>();
          sockets.push_back(socket);
          return socket;
        },
        std::make_shared<test_support::FakeConnectivity>());
  }
  void TearDown() override {
    hub.reset();
    foundation::RunLoop::main().drain();
    networking::APIClient::resetForTesting();
    ui::Application::shared().reset();
  }

  std::shared_ptr<StockManager> hub;
  std::vector<std::string> urls;
  std::vector<std::shared_ptr<FakeSocketManager>> sockets;
};

const StockRequestDataModel reliance("2885", RequestType::stock(Exchange::nseCash));

} // namespace

TEST_F(StockManagerTest, MakesEachSocketManagerOnTheFirstRequestForItOnceConfigured) {
  EXPECT_FALSE(hub->executeRequest(StockRequestType::addScrips({reliance})));
  EXPECT_FALSE(hub->watchlistSocketManager());
  hub->set(std::make_shared<networking::APIClientConfig>());
  EXPECT_TRUE(hub->executeRequest(StockRequestType::addScrips({reliance})));
  EXPECT_TRUE(hub->executeRequest(StockRequestType::stopWatchlistBroadcast()));
  EXPECT_FALSE(hub->orderSocketManager());
  EXPECT_TRUE(hub->executeRequest(StockRequestType::fetchOrders()));
  EXPECT_TRUE(hub->executeRequest(StockRequestType::stopOrderBroadcast()));
  EXPECT_EQ(urls, (std::vector<std::string>{"wss://feed-staging.duduv.test", "wss://orderfeed-staging.duduv.test"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<StockSocketManager>(hub->watchlistSocketManager()));
  EXPECT_TRUE(std::dynamic_pointer_cast<OrderStockManager>(hub->orderSocketManager()));
  EXPECT_EQ(std::dynamic_pointer_cast<StockSocketManager>(hub->watchlistSocketManager())->requestQueue().capacity(),
            50);
  EXPECT_EQ(hub->watchlistSocketManager()->delegate(), hub);

  networking::APIClient::resetForTesting();
  auto other = StockManager::make({}, std::make_shared<test_support::FakeConnectivity>());
  other->set(std::make_shared<networking::APIClientConfig>());
  EXPECT_FALSE(other->executeRequest(StockRequestType::fetchOrders())); // no environment, no endpoint
}

TEST_F(StockManagerTest, PacketsAreStoredByExchangeAndIdAndReachOnlyTheirScripsDrivers) {
  std::vector<StockManagerDataModel> nse;
  std::vector<StockManagerDataModel> bse;
  auto a = hub->driverWithInformationFor(reliance).drive([&](const auto& m) { nse.push_back(m); });
  auto b = hub->driverWithInformationFor(StockRequestDataModel("2885", RequestType::stock(Exchange::bseCash)))
               .drive([&](const auto& m) { bse.push_back(m); });
  hub->stockDataReceived(trade(101.5f), "2885", 1);
  ASSERT_EQ(nse.size(), 1u);
  EXPECT_TRUE(bse.empty());
  EXPECT_EQ(nse[0].scripID, "2885");
  EXPECT_EQ(nse[0].data->ltp()->toDouble(), 101.5);

  // A later screen gets the stored data at once, and the first screen sees it once more.
  std::vector<StockManagerDataModel> late;
  auto c = hub->driverWithInformationFor(reliance).drive([&](const auto& m) { late.push_back(m); });
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].data, nse[0].data);
  EXPECT_EQ(nse.size(), 2u);

  auto index = std::make_shared<IndexHeader>();
  hub->stockDataReceived(index, "13", 0);
  const auto stored = hub->fetchDataFor(StockRequestDataModel("13", RequestType::index()));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->exchangeCode, 0);
  EXPECT_EQ(stored->scripID, "13");
  EXPECT_TRUE(stored->data->indexHeader());
  EXPECT_FALSE(hub->fetchDataFor(StockRequestDataModel("13", RequestType::fAndO())));
  a.dispose();
  b.dispose();
  c.dispose();
}

TEST_F(StockManagerTest, AScreenReplaysOnlyTheLatestSharedUpdateAndKeepsReceivingAfterOthersLeave) {
  const StockRequestDataModel tcs("11536", RequestType::stock(Exchange::nseCash));
  std::vector<StockManagerDataModel> all;
  auto everything = hub->driverForStockInformation().drive([&](const auto& m) { all.push_back(m); });
  hub->stockDataReceived(trade(100.0f), "2885", 1);

  // Made while its data is the latest shared value, but another scrip's update comes before the subscription.
  auto pending = hub->driverWithInformationFor(reliance);
  EXPECT_EQ(all.size(), 2u); // the stored data went out on the shared stream once more
  hub->stockDataReceived(trade(200.0f), "11536", 1);
  std::vector<double> seen;
  auto first = pending.drive([&](const auto& m) { seen.push_back(m.data->ltp()->toDouble()); });
  EXPECT_TRUE(seen.empty());
  hub->stockDataReceived(trade(101.0f), "2885", 1);
  EXPECT_EQ(seen, std::vector<double>{101.0});

  // The last screen of a scrip leaving does not stop a later one from getting its updates.
  first.dispose();
  std::vector<double> later;
  auto second =
      hub->driverWithInformationFor(reliance).drive([&](const auto& m) { later.push_back(m.data->ltp()->toDouble()); });
  hub->stockDataReceived(trade(102.0f), "2885", 1);
  EXPECT_EQ(later, (std::vector<double>{101.0, 102.0}));
  EXPECT_EQ(seen, std::vector<double>{101.0});

  // Another scrip's screen gets its own stored data and nothing of the others.
  std::vector<double> tcsSeen;
  auto third =
      hub->driverWithInformationFor(tcs).drive([&](const auto& m) { tcsSeen.push_back(m.data->ltp()->toDouble()); });
  EXPECT_EQ(tcsSeen, std::vector<double>{200.0}); // stored, so replayed
  hub->stockDataReceived(trade(103.0f), "2885", 1);
  EXPECT_EQ(tcsSeen, std::vector<double>{200.0});
  EXPECT_EQ(all.size(), 8u);
  everything.dispose();
  second.dispose();
  third.dispose();
}

TEST_F(StockManagerTest, MarketStatusIsASignalAndOrderMessagesReplayTheLatest) {
  std::vector<StockManagerDataModel> all;
  auto prices = hub->driverForStockInformation().drive([&](const auto& m) { all.push_back(m); });
  hub->stockDataReceived(std::make_shared<MarketStatusHeader>(), "0", 1);
  EXPECT_TRUE(all.empty());
  EXPECT_FALSE(hub->fetchDataFor(StockRequestDataModel("0", RequestType::stock(Exchange::nseCash))));
  int signals = 0;
  auto status = hub->marketStatusStream().subscribe([&](const rx::Unit&) { ++signals; });
  EXPECT_EQ(signals, 1);

  hub->orderHeaderReceived(foundation::Data::fromString("first"));
  hub->orderHeaderReceived(foundation::Data());
  std::vector<std::size_t> sizes;
  auto orders = hub->observableForOrderNudge().subscribe([&](const foundation::Data& d) { sizes.push_back(d.size()); });
  EXPECT_EQ(sizes, std::vector<std::size_t>{0});
  prices.dispose();
  status.dispose();
  orders.dispose();
}

TEST_F(StockManagerTest, TheOrderFeedOpensOnFetchAndReconnectsOnlyWhileFetching) {
  hub->set(std::make_shared<networking::APIClientConfig>());
  networking::APIClient().setUserMeta(networking::UserMeta{"token", 7});
  ASSERT_TRUE(hub->executeRequest(StockRequestType::fetchOrders()));
  auto feed = std::dynamic_pointer_cast<OrderStockManager>(hub->orderSocketManager());
  ASSERT_TRUE(feed);
  EXPECT_TRUE(feed->shouldReconnect());
  EXPECT_FALSE(feed->canHandleRequest(StockRequestType::addScrips({reliance})));
  feed->handleRequestType(StockRequestType::stopWatchlistBroadcast());
  EXPECT_TRUE(feed->shouldReconnect());

  const auto settle = [&] {
    while (foundation::RunLoop::main().drain() + sockets[0]->deliverPending() > 0) {
    }
  };
  settle();
  std::vector<std::string> messages;
  auto subscription = hub->observableForOrderNudge().subscribe(
      [&](const foundation::Data& d) { messages.emplace_back(d.stringView()); });
  ASSERT_TRUE(sockets[0]->receive(foundation::Data::fromString("record")));
  settle();
  EXPECT_EQ(messages, std::vector<std::string>{"record"});

  hub->executeRequest(StockRequestType::stopOrderBroadcast());
  EXPECT_FALSE(feed->shouldReconnect());
  settle();
  EXPECT_EQ(sockets[0]->disconnectCallCount(), 1u);
  hub->executeRequest(StockRequestType::fetchOrders());
  settle();
  EXPECT_TRUE(feed->shouldReconnect());
  EXPECT_EQ(sockets[0]->connectCallCount(), 2u);
  subscription.dispose();
}

TEST(StockDataCacheTest, KeepsTheLatestPacketOfEachKindPerScrip) {
  StockDataCache<std::string> cache;
  EXPECT_FALSE(cache.retrieveValue("12885"));
  cache.addValue("12885", StockHeaderPacket::trade, trade(100.0f));
  const auto holder = cache.retrieveValue(std::string("1") + "2885");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->ltp()->toDouble(), 100.0);

  auto previousClose = PreviousCloseHeader::fromData(std::vector<std::uint8_t>(8, 0));
  ASSERT_TRUE(previousClose);
  cache.addValue("12885", StockHeaderPacket::prevClose, std::make_shared<PreviousCloseHeader>(*previousClose));
  cache.addValue("12885", StockHeaderPacket::trade, trade(101.0f));
  EXPECT_EQ(cache.retrieveValue("12885"), holder); // the same holder, updated in place
  EXPECT_EQ(holder->ltp()->toDouble(), 101.0);
  EXPECT_TRUE(cache.retrieveHeaderFor<PreviousCloseHeader>("12885", StockHeaderPacket::prevClose));
  EXPECT_FALSE(cache.retrieveHeaderFor<PreviousCloseHeader>("12885", StockHeaderPacket::trade));
  EXPECT_FALSE(cache.retrieveHeaderFor<TradeHeader>("12885", StockHeaderPacket::ohlc));
  EXPECT_FALSE(cache.retrieveHeaderFor<TradeHeader>("42885", StockHeaderPacket::trade));
}

#ifndef NDEBUG
TEST_F(StockManagerTest, MainThreadOnlyWorkAbortsOffTheMainThreadInDebugBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto offMain = [](const std::function<void()>& work) { std::thread(work).join(); };
  const char* message = "main-thread-only code called off the main thread";
  // The hub's publishing and the connection manager's state changes.
  EXPECT_DEATH(offMain([this] { hub->stockDataReceived(trade(101.0f), "2885", 1); }), message);
  EXPECT_DEATH(offMain([this] { hub->driverWithInformationFor(reliance); }), message);
  auto connection = ConnectionManager::make(std::make_shared<ConnectionManagerDataModel>(
      std::make_shared<networking::APIClientConfig>(), std::make_shared<FakeSocketManager>(),
      std::make_shared<test_support::FakeConnectivity>()));
  EXPECT_DEATH(offMain([&] { connection->handleAppDidBecomeActive(foundation::Notification{}); }), message);
  // On the main thread the same calls go through.
  hub->stockDataReceived(trade(101.0f), "2885", 1);
  EXPECT_TRUE(hub->fetchDataFor(reliance));
}
#endif
