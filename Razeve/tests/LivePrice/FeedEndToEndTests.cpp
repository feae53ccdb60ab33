// The live price feed over real loopback WebSockets (TLS) against the in-process sandbox: subscriptions, cached
// replays, reconnection with re-sent subscriptions, requests queued while disconnected, and order updates.
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/MarketDepthHeader.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/StockManager.h"
#include "Razeve/LivePrice/StockSocketManager.h"
#include "Razeve/tests/LivePrice/FeedTestSupport.h"
#include "Vevirir/Orders/Order.h"
#include "Vevirir/Orders/OrderAPIRouter.h"
#include "Vevirir/Orders/OrderResponseModel.h"
#include "platform/foundation/Decimal.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/ui/Application.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TLS.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace razeve;
using razeve::test_support::waitFor;
using sandbox::feed::FeedKey;
using sandbox::feed::StreamKind;

namespace {

constexpr const char* priceHost = "feed.duduv.test";
constexpr const char* orderHost = "orderfeed.duduv.test";

// ARVCEM on NSE (last price 1063.3), BHRTEX on NSE, and the Duduv 50 index in the fixtures.
const StockRequestDataModel arvcem("10001", RequestType::stock(Exchange::nseCash));
const StockRequestDataModel bhrtex("10008", RequestType::stock(Exchange::nseCash));
const StockRequestDataModel duduv50("900001", RequestType::index());

// Every update a driver delivers, on the main thread.
struct Collector {
  explicit Collector(const rx::Driver<StockManagerDataModel>& driver)
      : subscription(driver.drive([this](const StockManagerDataModel& model) { models.push_back(model); })) {}
  ~Collector() { subscription.dispose(); }
  std::vector<StockManagerDataModel> models;
  rx::Disposable subscription;
};

class FeedEndToEndTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    identity =
        new sandbox::TLSIdentity(sandbox::generateSelfSignedIdentity({priceHost, orderHost, "order.duduv.test"}));
    trustedFile = new std::string((std::filesystem::path(std::getenv("DUDUV_HOME")) / "feed-cert.pem").string());
    std::ofstream(*trustedFile) << identity->certificateChainPEM;
  }
  static void TearDownTestSuite() {
    delete identity;
    delete trustedFile;
  }

  void SetUp() override {
    ui::Application::shared().reset();
    ui::Application::shared().simulateBecomeActive();
    networking::APIClient::resetForTesting();

    sandbox::ServerOptions options;
    if (useTLS()) {
      options.tls = *identity;
    }
    backend = std::make_unique<sandbox::Sandbox>(*sandbox::loadFixtures(sandbox::defaultFixturesFolder()), options);
    const auto port = backend->start();
    backend->feeds().setMarketPhase(sandbox::feed::MarketPhase::open);

    networking::SocketManagerConfiguration sockets;
    sockets.hostMap = {{priceHost, {"127.0.0.1", port}}, {orderHost, {"127.0.0.1", port}}};
    sockets.trustedCertificatesFile = *trustedFile;

    networking::URLSessionConfiguration session;
    session.hostMap = {{"order.duduv.test", {"127.0.0.1", port}}};
    client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>(session));
    configuration = std::make_shared<networking::APIClientConfig>();
    if (!useTLS()) {
      configuration->httpScheme = "http";
    }
    configuration->apiClientEnvironment = networking::APIClientEnvironment::production;
    configuration->platform = "ios";
    configuration->appVersion = "1.0.0";
    client->setup(*configuration, nullptr);
    const auto& user = backend->fixtures().demoUser;
    client->setUserMeta(networking::UserMeta{user.accessToken, user.userID});

    connectivity = std::make_shared<test_support::FakeConnectivity>();
    const bool tls = useTLS();
    hub = StockManager::make(
        [sockets, tls](networking::URLRequest request) {
          // Without TLS the sandbox is reached as plain ws:// on loopback.
          if (!tls && request.url.rfind("wss://", 0) == 0) {
            request.url.erase(2, 1);
          }
          return std::make_shared<networking::NativeSocketManager>(request, sockets);
        },
        connectivity);
    hub->set(configuration);
  }

  void TearDown() override {
    hub.reset();
    foundation::RunLoop::main().drain();
    backend.reset();
    client.reset();
    networking::APIClient::resetForTesting();
    ui::Application::shared().reset();
  }

  virtual bool useTLS() const { return true; }
  sandbox::feed::FeedServer& feeds() { return backend->feeds(); }

  bool serverHas(const StockRequestDataModel& key, StreamKind kind) {
    const auto subscriptions = feeds().currentSubscriptions();
    const FeedKey feedKey{static_cast<std::uint8_t>(key.requestType.requestCode()),
                          static_cast<std::uint32_t>(std::stoul(key.stockSecurityID))};
    return subscriptions.contains({feedKey, kind});
  }

  std::shared_ptr<StockSocketManager> priceManager() {
    return std::dynamic_pointer_cast<StockSocketManager>(hub->watchlistSocketManager());
  }

  static inline sandbox::TLSIdentity* identity = nullptr;
  static inline std::string* trustedFile = nullptr;
  std::unique_ptr<sandbox::Sandbox> backend;
  std::shared_ptr<networking::APIClient> client;
  std::shared_ptr<networking::APIClientConfig> configuration;
  std::shared_ptr<test_support::FakeConnectivity> connectivity;
  std::shared_ptr<StockManager> hub;
};

// The API client trusts only the system's certificates, so the order calls go to a plain sandbox.
class PlainFeedEndToEndTest : public FeedEndToEndTest {
protected:
  bool useTLS() const override { return false; }
};

} // namespace

TEST_F(FeedEndToEndTest, SubscribedScripArrivesDecodedCachedDataReplaysFirstAndUnsubscribingStopsIt) {
  ASSERT_TRUE(hub->executeRequest(StockRequestType::addScrips({arvcem})));
  Collector first(hub->driverWithInformationFor(arvcem));
  ASSERT_TRUE(waitFor([&] { return !first.models.empty() && first.models.back().data->circuitLimitHeader(); }));

  const auto& latest = first.models.back();
  EXPECT_EQ(latest.scripID, "10001");
  EXPECT_EQ(latest.exchangeCode, 1);
  ASSERT_TRUE(latest.data->ltp());
  EXPECT_NEAR(latest.data->ltp()->toDouble(), 1063.3, 0.001);
  ASSERT_TRUE(latest.data->pClose());
  EXPECT_NEAR(latest.data->pClose()->toDouble(), 1033.6, 0.001);
  EXPECT_NEAR(latest.data->circuitLimitHeader()->upperLimit().toDouble(), 1033.6 * 1.2, 0.05);
  EXPECT_TRUE(latest.data->ltpDiff());

  // A second screen gets the stored data at once, before any new packet.
  Collector second(hub->driverWithInformationFor(arvcem));
  ASSERT_EQ(second.models.size(), 1u);
  EXPECT_EQ(second.models.front().data, latest.data);

  // Moves reach the subscriber.
  const std::size_t before = first.models.size();
  feeds().tick();
  ASSERT_TRUE(waitFor([&] { return first.models.size() > before; }));

  // After the unsubscription only the other scrip streams.
  hub->executeRequest(StockRequestType::deleteScrips({arvcem}));
  hub->executeRequest(StockRequestType::addScrips({bhrtex}));
  Collector other(hub->driverWithInformationFor(bhrtex));
  ASSERT_TRUE(waitFor([&] { return serverHas(bhrtex, StreamKind::scrip) && !other.models.empty(); }));
  EXPECT_FALSE(serverHas(arvcem, StreamKind::scrip));
  const std::size_t stopped = first.models.size();
  const std::size_t otherBefore = other.models.size();
  feeds().tick();
  ASSERT_TRUE(waitFor([&] { return other.models.size() > otherBefore; }));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(first.models.size(), stopped);
}

TEST_F(FeedEndToEndTest, AKilledConnectionReconnectsAndSendsEverySubscriptionAgain) {
  hub->executeRequest(StockRequestType::addScrips({arvcem}));
  hub->executeRequest(StockRequestType::addIndices({duduv50}));
  Collector index(hub->driverWithInformationFor(duduv50));
  ASSERT_TRUE(waitFor([&] { return serverHas(arvcem, StreamKind::scrip) && serverHas(duduv50, StreamKind::index); }));
  ASSERT_TRUE(waitFor([&] { return !index.models.empty(); }));
  ASSERT_TRUE(index.models.back().data->indexHeader());
  const std::size_t taken = feeds().subscriptionPacketsTaken();

  feeds().dropPriceConnections();
  ASSERT_TRUE(waitFor([&] {
    return feeds().subscriptionPacketsTaken() >= taken + 2 && serverHas(arvcem, StreamKind::scrip) &&
           serverHas(duduv50, StreamKind::index);
  }));
  EXPECT_EQ(feeds().authenticatedPriceConnections(), 1u);
  EXPECT_EQ(priceManager()->connectionManager()->connectionState(), ConnectionState::connected);

  // The new connection streams.
  const std::size_t before = index.models.size();
  feeds().tick();
  ASSERT_TRUE(waitFor([&] { return index.models.size() > before; }));
}

TEST_F(FeedEndToEndTest, RequestsMadeWhileDisconnectedWaitInTheQueueAndAreSentOnceActive) {
  ui::Application::shared().simulateResignActive();
  hub->executeRequest(StockRequestType::addScrips({arvcem}));
  hub->executeRequest(StockRequestType::addIndices({duduv50}));
  hub->executeRequest(StockRequestType::addMBPScrip(arvcem));
  // The matching unsubscription hashes like the subscription, so the queue refuses it.
  hub->executeRequest(StockRequestType::deleteScrips({arvcem}));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(feeds().authenticatedPriceConnections(), 0u);
  const auto& queue = priceManager()->requestQueue();
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0], StockRequestType::addScrips({arvcem}));
  EXPECT_EQ(queue[2], StockRequestType::addMBPScrip(arvcem));

  Collector scrip(hub->driverWithInformationFor(arvcem));
  ui::Application::shared().simulateBecomeActive();
  ASSERT_TRUE(waitFor([&] {
    return serverHas(arvcem, StreamKind::scrip) && serverHas(duduv50, StreamKind::index) &&
           serverHas(arvcem, StreamKind::depth);
  }));
  EXPECT_TRUE(priceManager()->requestQueue().isEmpty());
  ASSERT_TRUE(waitFor([&] {
    return !scrip.models.empty() &&
           scrip.models.back().data->fetchValueFor<MaximumBuyingPriceHeader>(StockHeaderPacket::maximumBuyingPrice);
  }));
  const auto depth =
      scrip.models.back().data->fetchValueFor<MaximumBuyingPriceHeader>(StockHeaderPacket::maximumBuyingPrice);
  EXPECT_EQ(depth->arrHeaders.size(), 5u);
}

TEST_F(FeedEndToEndTest, MalformedMessagesAreSkippedAndTheStreamGoesOn) {
  hub->executeRequest(StockRequestType::addScrips({arvcem}));
  Collector scrip(hub->driverWithInformationFor(arvcem));
  ASSERT_TRUE(waitFor([&] { return !scrip.models.empty(); }));
  feeds().sendGarbageMessage();
  feeds().sendTruncatedMessage();
  const std::size_t before = scrip.models.size();
  feeds().tick();
  ASSERT_TRUE(waitFor([&] { return scrip.models.size() > before; }));
  EXPECT_EQ(priceManager()->connectionManager()->connectionState(), ConnectionState::connected);
}

TEST_F(FeedEndToEndTest, MarketStatusSignalsReachTheHub) {
  hub->executeRequest(StockRequestType::addScrips({arvcem}));
  ASSERT_TRUE(waitFor([&] { return serverHas(arvcem, StreamKind::scrip); }));
  int signals = 0;
  auto subscription = hub->marketStatusStream().subscribe([&](const rx::Unit&) { ++signals; });
  feeds().setMarketPhase(sandbox::feed::MarketPhase::closed);
  ASSERT_TRUE(waitFor([&] { return signals >= 1; }));
  EXPECT_EQ(backend->orders().marketStatus(), 2);
  subscription.dispose();
}

TEST_F(PlainFeedEndToEndTest, AnOrderPlacedThroughTheRouterComesBackOnTheOrderFeedAndDecodes) {
  std::vector<foundation::Data> messages;
  auto subscription =
      hub->observableForOrderNudge().subscribe([&](const foundation::Data& data) { messages.push_back(data); });
  ASSERT_TRUE(hub->executeRequest(StockRequestType::fetchOrders()));
  ASSERT_TRUE(waitFor([&] { return feeds().authenticatedOrderConnections() == 1; }));

  const vevirir::OrderReqModel model("B", "NSE", "E", vevirir::Product::intraday, "10001", 3,
                                     vevirir::OrderType::market, *foundation::Decimal::parse("0"), std::nullopt);
  std::optional<std::expected<vevirir::OrderResponseModel, networking::APIClientError>> reply;
  client->execute(vevirir::OrderAPIRouter::placeRegularOrder(model, false),
                  std::type_identity<vevirir::OrderResponseModel>{}, networking::JSONDecodingHandler(),
                  [&](std::expected<vevirir::OrderResponseModel, networking::APIClientError> r) {
                    foundation::RunLoop::main().perform([&reply, r] { reply = r; });
                  });
  ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));
  ASSERT_TRUE(*reply) << reply->error().what();
  const std::string orderNo = reply->value().data().value().at(0).orderNo.value();

  // The feed's thread publishes on the main queue; the order's changes arrive as records.
  ASSERT_TRUE(waitFor([&] {
    for (const auto& message : messages) {
      const auto order = vevirir::Order::fromData(message);
      if (order && order->orderNumber == orderNo && order->orderStatus == vevirir::RMSOrderType::traded) {
        return true;
      }
    }
    return false;
  }));
  std::optional<vevirir::Order> traded;
  for (const auto& message : messages) {
    if (auto order = vevirir::Order::fromData(message); order && order->orderStatus == vevirir::RMSOrderType::traded) {
      traded = order;
    }
  }
  ASSERT_TRUE(traded);
  EXPECT_EQ(messages.front().size(), 920u);
  EXPECT_EQ(traded->securityId, "10001");
  EXPECT_EQ(traded->transactionType, vevirir::TransactionType::buy);
  EXPECT_EQ(traded->product, vevirir::Product::intraday);
  EXPECT_EQ(traded->tradedQuantity, 3);
  EXPECT_EQ(traded->exchange, "NSE");
  subscription.dispose();
}
