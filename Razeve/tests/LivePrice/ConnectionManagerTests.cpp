// The connection manager's state machine and the price socket manager's queue over the fake socket: openings,
// authentication first, the retry limit, lifecycle and reachability, replays of queued and active requests.
#include "Razeve/LivePrice/ConnectionManager.h"
#include "Razeve/LivePrice/StockDataParser.h"
#include "Razeve/LivePrice/StockSocketManager.h"
#include "Razeve/tests/LivePrice/FeedTestSupport.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/testing/FakeSocketManager.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace razeve;
using networking::SocketManagerError;
using networking::testing::FakeSocketManager;
using ErrorKind = ConnectionManagerError::Kind;

namespace {

class RecordingDelegate final : public ConnectionManagerDelegate {
public:
  void connected() override { ++connections; }
  void dataReceived(const foundation::Data& data) override { messages.push_back(data); }
  void disconnected() override { ++disconnections; }
  void errorReceived(const ConnectionManagerError& error) override { errors.push_back(error.kind()); }
  bool shouldReconnect() override {
    ++reconnectQuestions;
    return answer;
  }

  bool answer = true;
  int connections = 0;
  int disconnections = 0;
  int reconnectQuestions = 0;
  std::vector<foundation::Data> messages;
  std::vector<ErrorKind> errors;
};

class ConnectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ui::Application::shared().reset();
    ui::Application::shared().simulateBecomeActive();
    networking::APIClient::resetForTesting();
    networking::APIClient().setUserMeta(networking::UserMeta{"token-1", 1234567});
    configuration->platform = "ios";
    configuration->appVersion = "1.0.0";
  }
  void TearDown() override {
    foundation::RunLoop::main().drain();
    networking::APIClient::resetForTesting();
    ui::Application::shared().reset();
  }

  std::shared_ptr<ConnectionManager> makeManager() {
    auto manager =
        ConnectionManager::make(std::make_shared<ConnectionManagerDataModel>(configuration, socket, connectivity));
    manager->setDelegate(delegate);
    return manager;
  }

  // Runs queued main-loop work and socket callbacks until neither has any left.
  void settle() {
    while (foundation::RunLoop::main().drain() + socket->deliverPending() > 0) {
    }
  }

  std::size_t count(ErrorKind kind) const { return std::ranges::count(delegate->errors, kind); }

  std::shared_ptr<networking::APIClientConfig> configuration = std::make_shared<networking::APIClientConfig>();
  std::shared_ptr<FakeSocketManager> socket = std::make_shared<FakeSocketManager>();
  std::shared_ptr<test_support::FakeConnectivity> connectivity = std::make_shared<test_support::FakeConnectivity>();
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

} // namespace

TEST_F(ConnectionTest, OpensOnceAndWritesTheAuthenticationPacketFirst) {
  auto manager = makeManager();
  manager->connect();
  manager->connect();
  EXPECT_EQ(socket->connectCallCount(), 0u); // the opening is decided on the main queue
  settle();
  EXPECT_EQ(socket->connectCallCount(), 1u);
  EXPECT_EQ(delegate->errors, std::vector<ErrorKind>{ErrorKind::alreadyConnected});
  EXPECT_EQ(manager->connectionState(), ConnectionState::connected);
  EXPECT_EQ(delegate->connections, 1);
  const auto sent = socket->sentMessages();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 444u);
  EXPECT_EQ(sent[0].bytes()[0], 35);
  EXPECT_EQ(sent[0].bytes()[1], 0xBC);
  EXPECT_EQ(sent[0].bytes()[2], 0x01);

  ASSERT_TRUE(socket->receive(foundation::Data::fromString("hello")));
  settle();
  ASSERT_EQ(delegate->messages.size(), 1u);
  EXPECT_EQ(delegate->messages[0].stringView(), "hello");
}

TEST_F(ConnectionTest, NoOpeningWhileTheApplicationIsInTheBackground) {
  ui::Application::shared().simulateEnterBackground();
  auto manager = makeManager();
  manager->connect();
  settle();
  EXPECT_EQ(socket->connectCallCount(), 0u);
  EXPECT_EQ(delegate->errors, std::vector<ErrorKind>{ErrorKind::backgroundRequestForbidden});
  EXPECT_EQ(manager->connectionState(), ConnectionState::disconnected);
}

TEST_F(ConnectionTest, RetriesAtMostThreeTimesInARowUntilAConnectionOpens) {
  auto manager = makeManager();
  manager->connect();
  settle();
  ASSERT_EQ(manager->connectionState(), ConnectionState::connected);

  socket->setDefaultOutcome(FakeSocketManager::ConnectOutcome::fails(SocketManagerError::connectionFailed("refused")));
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  EXPECT_EQ(socket->connectCallCount(), 4u); // the first opening and three retries
  EXPECT_EQ(count(ErrorKind::retryAttempsExchausted), 1u);
  EXPECT_EQ(manager->currentRetryAttempt(), 3);

  // Becoming active is a retry step too: refused at the limit.
  ui::Application::shared().simulateResignActive();
  ui::Application::shared().simulateBecomeActive();
  settle();
  EXPECT_EQ(socket->connectCallCount(), 4u);
  EXPECT_EQ(count(ErrorKind::retryAttempsExchausted), 2u);

  // An opening asked for by the owner resets the counter.
  socket->setDefaultOutcome(FakeSocketManager::ConnectOutcome::opens());
  manager->connect();
  settle();
  ASSERT_EQ(manager->connectionState(), ConnectionState::connected);
  EXPECT_EQ(manager->currentRetryAttempt(), 0);
  socket->end(SocketManagerError::closedByServer(1001, "going away"));
  settle();
  EXPECT_EQ(socket->connectCallCount(), 6u);
  EXPECT_EQ(manager->connectionState(), ConnectionState::connected);
}

TEST_F(ConnectionTest, AClientCloseOrALossWhileOfflineDoesNotReconnect) {
  auto manager = makeManager();
  manager->connect();
  settle();
  manager->closeConnection();
  settle();
  EXPECT_EQ(manager->connectionState(), ConnectionState::disconnected);
  EXPECT_EQ(delegate->disconnections, 1);
  EXPECT_EQ(socket->connectCallCount(), 1u);
  EXPECT_EQ(delegate->reconnectQuestions, 0);

  manager->connect();
  settle();
  connectivity->set(false);
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  EXPECT_EQ(socket->connectCallCount(), 2u);

  // The network's return is a retry step.
  connectivity->set(true);
  settle();
  EXPECT_EQ(socket->connectCallCount(), 3u);
  EXPECT_EQ(manager->connectionState(), ConnectionState::connected);
}

TEST_F(ConnectionTest, LosingTheNetworkMarksTheConnectionDownWithoutClosingTheSocket) {
  auto manager = makeManager();
  manager->connect();
  settle();
  connectivity->set(false);
  settle();
  EXPECT_EQ(manager->connectionState(), ConnectionState::disconnected);
  EXPECT_EQ(delegate->disconnections, 1);
  EXPECT_EQ(socket->disconnectCallCount(), 0u);
  EXPECT_EQ(socket->connectCallCount(), 1u);
}

TEST_F(ConnectionTest, TheReachabilityAtSubscriptionTimeTriggersNothing) {
  // The monitor answers on the main queue, so the delegate is in place when the current status arrives: were it
  // taken for a change, a disconnected manager would ask to reconnect and open the socket.
  connectivity->deliverOnMainQueue = true;
  auto manager = makeManager();
  settle();
  EXPECT_EQ(delegate->reconnectQuestions, 0);
  EXPECT_EQ(socket->connectCallCount(), 0u);
  EXPECT_EQ(manager->connectionState(), ConnectionState::disconnected);

  // A real change still counts.
  connectivity->set(false);
  connectivity->set(true);
  settle();
  EXPECT_EQ(delegate->reconnectQuestions, 1);
  EXPECT_EQ(socket->connectCallCount(), 1u);
}

TEST_F(ConnectionTest, AnOpeningResetsTheRetryCounterEvenWhenTheAuthenticationFails) {
  auto manager = makeManager();
  manager->connect();
  settle();
  socket->setDefaultOutcome(FakeSocketManager::ConnectOutcome::fails(SocketManagerError::connectionFailed("refused")));
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  ASSERT_EQ(manager->currentRetryAttempt(), 3);

  networking::APIClient().invalidateSession();
  socket->setDefaultOutcome(FakeSocketManager::ConnectOutcome::opens());
  manager->connect();
  settle();
  ASSERT_EQ(count(ErrorKind::couldNotAuthenticate), 1u);
  EXPECT_EQ(manager->currentRetryAttempt(), 0);

  // So the next loss gets its full three retries.
  socket->setDefaultOutcome(FakeSocketManager::ConnectOutcome::fails(SocketManagerError::connectionFailed("refused")));
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  EXPECT_EQ(socket->connectCallCount(), 8u); // 4 before, the opening, then three retries
  EXPECT_EQ(count(ErrorKind::retryAttempsExchausted), 2u);
}

TEST_F(ConnectionTest, WithoutASessionTheConnectionIsNotAuthenticated) {
  networking::APIClient().invalidateSession();
  auto manager = makeManager();
  manager->connect();
  settle();
  EXPECT_EQ(delegate->errors, std::vector<ErrorKind>{ErrorKind::couldNotAuthenticate});
  EXPECT_EQ(manager->connectionState(), ConnectionState::connecting);
  EXPECT_TRUE(socket->sentMessages().empty());
  EXPECT_EQ(delegate->connections, 0);
  manager->connect();
  settle();
  EXPECT_EQ(count(ErrorKind::alreadyConnected), 1u);
}

TEST_F(ConnectionTest, AReleasedDelegateStopsReconnections) {
  auto manager = makeManager();
  manager->connect();
  settle();
  delegate.reset();
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  EXPECT_EQ(socket->connectCallCount(), 1u);
}

TEST_F(ConnectionTest, SocketErrorsAreBridgedWithTheirText) {
  auto manager = makeManager();
  socket->reportError(SocketManagerError::notConnected());
  settle();
  ASSERT_EQ(delegate->errors, std::vector<ErrorKind>{ErrorKind::bridgedError});
  EXPECT_EQ(ConnectionManagerError::from(SocketManagerError::notConnected()).localizedDescription(),
            SocketManagerError::notConnected().localizedDescription());
  EXPECT_EQ(stockDataBuilderError(ConnectionManagerError(ErrorKind::retryAttempsExchausted)).localizedDescription(),
            "Max number of attempts to retry exhausted");
}

namespace {

class HubStandIn final : public StockDataBuilderDelegate {
public:
  void stockDataReceived(std::shared_ptr<const StockModelBuildable>, const std::string& scripID,
                         std::int64_t exchangeCode) override {
    packets.emplace_back(scripID, exchangeCode);
  }
  void orderHeaderReceived(const foundation::Data&) override {}
  void errorReceived(const StockDataBuilderError& error) override { errors.push_back(error.localizedDescription()); }
  std::vector<std::pair<std::string, std::int64_t>> packets;
  std::vector<std::string> errors;
};

class PriceSocketTest : public ConnectionTest {
protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    connection =
        ConnectionManager::make(std::make_shared<ConnectionManagerDataModel>(configuration, socket, connectivity));
    manager = StockSocketManager::make(StockDataBuilderModel(std::make_shared<StockDataParser>(),
                                                             std::make_shared<StockDataRequester>(), connection,
                                                             tracker, configuration, 50));
    manager->setDelegate(hub);
  }

  // (request code, security id) of every subscription packet written, in order.
  std::vector<std::pair<int, std::string>> written() const {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& message : socket->sentMessages()) {
      if (message.size() == 1109) {
        std::string id(reinterpret_cast<const char*>(message.bytes() + 109), 20);
        id.erase(id.find('\0'));
        out.emplace_back(message.bytes()[0], id);
      }
    }
    return out;
  }

  static StockRequestDataModel stock(const std::string& id) {
    return StockRequestDataModel(id, RequestType::stock(Exchange::nseCash));
  }

  std::shared_ptr<ConnectionManager> connection;
  std::shared_ptr<RequestTracker> tracker = std::make_shared<RequestTracker>();
  std::shared_ptr<StockSocketManager> manager;
  std::shared_ptr<HubStandIn> hub = std::make_shared<HubStandIn>();
};

using Written = std::vector<std::pair<int, std::string>>;

} // namespace

TEST_F(PriceSocketTest, RequestsWhileDisconnectedAreSentInOrderRightAfterTheAuthentication) {
  manager->handleRequestType(StockRequestType::addScrips({stock("1")}));
  manager->handleRequestType(StockRequestType::addIndices({StockRequestDataModel("13", RequestType::index())}));
  manager->handleRequestType(StockRequestType::addScrips({stock("1")})); // a repeat: sent once
  manager->handleRequestType(StockRequestType::addMBPScrip(stock("2")));
  manager->handleRequestType(StockRequestType::fetchOrders()); // not this manager's
  EXPECT_EQ(manager->requestQueue().size(), 3u);
  settle();
  const auto sent = socket->sentMessages();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].size(), 444u);
  EXPECT_EQ(written(), (Written{{12, "1"}, {24, "13"}, {23, "2"}}));
  EXPECT_TRUE(manager->requestQueue().isEmpty());
}

TEST_F(PriceSocketTest, AnUnsubscriptionOfAQueuedSubscriptionIsRefusedByTheQueue) {
  manager->handleRequestType(StockRequestType::addScrips({stock("1")}));
  manager->handleRequestType(StockRequestType::deleteScrips({stock("1")}));
  EXPECT_EQ(manager->requestQueue().size(), 1u);
  settle();
  EXPECT_EQ(written(), (Written{{12, "1"}}));
}

TEST_F(PriceSocketTest, TheQueueHoldsFiftyRequestsAndDropsTheOldest) {
  ui::Application::shared().simulateResignActive();
  for (int i = 1; i <= 51; ++i) {
    manager->handleRequestType(StockRequestType::addScrips({stock(std::to_string(i))}));
  }
  settle();
  const auto& queue = manager->requestQueue();
  ASSERT_EQ(queue.size(), 50u);
  EXPECT_EQ(queue[0], StockRequestType::addScrips({stock("2")}));
  EXPECT_EQ(queue[49], StockRequestType::addScrips({stock("51")}));
  EXPECT_EQ(hub->errors.size(), 51u); // each connect() refused in the background
}

TEST_F(PriceSocketTest, AReconnectionSendsEveryActiveSubscriptionAgain) {
  manager->handleRequestType(StockRequestType::addScrips({stock("1"), stock("2")}));
  manager->handleRequestType(StockRequestType::addIndices({StockRequestDataModel("13", RequestType::index())}));
  settle();
  ASSERT_EQ(written().size(), 3u);
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  EXPECT_EQ(socket->connectCallCount(), 2u);
  const auto all = written();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(std::multiset(all.begin(), all.begin() + 3), std::multiset(all.begin() + 3, all.end()));
  EXPECT_TRUE(manager->requestTracker()->areRequestsActive());
  EXPECT_EQ(socket->sentMessages()[4].size(), 444u); // authentication before the replays
}

TEST_F(PriceSocketTest, AfterAReconnectionEachScripIsHeldOnceAndOneUnsubscriptionReleasesIt) {
  manager->handleRequestType(StockRequestType::addScrips({stock("1")}));
  settle();
  socket->end(SocketManagerError::connectionLost("reset"));
  settle();
  ASSERT_EQ(socket->connectCallCount(), 2u);
  ASSERT_EQ(written(), (Written{{12, "1"}, {12, "1"}}));
  // The replay counts again from an empty tracker: it does not add to the counts held before the loss.
  EXPECT_EQ(tracker->scripCount(stock("1"), 12), 1);

  manager->handleRequestType(StockRequestType::deleteScrips({stock("1")}));
  EXPECT_EQ(written().back(), (std::pair<int, std::string>{13, "1"}));
  EXPECT_FALSE(manager->requestTracker()->areRequestsActive());
}

TEST_F(PriceSocketTest, AnUnsubscriptionIsSentOnlyForScripsNoScreenStillHolds) {
  manager->handleRequestType(StockRequestType::addScrips({stock("1"), stock("2")}));
  settle();
  manager->handleRequestType(StockRequestType::addScrips({stock("1"), stock("2")}));
  manager->handleRequestType(StockRequestType::deleteScrips({stock("1"), stock("2")}));
  EXPECT_EQ(written().size(), 4u);
  manager->handleRequestType(StockRequestType::deleteScrips({stock("1"), stock("2")}));
  const auto all = written();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[4].first, 13);
  EXPECT_EQ(all[5].first, 13);
  EXPECT_FALSE(manager->requestTracker()->areRequestsActive());
}

TEST_F(PriceSocketTest, StoppingTheBroadcastClosesWhileConnectedAndIsRefusedOtherwise) {
  manager->handleRequestType(StockRequestType::stopWatchlistBroadcast());
  EXPECT_EQ(hub->errors, std::vector<std::string>{"couldNotConstructRequest"});
  EXPECT_EQ(socket->connectCallCount(), 0u);
  // The queued stop is replayed too: it closes the new connection, and the subscription after it reopens one.
  manager->handleRequestType(StockRequestType::addScrips({stock("1")}));
  settle();
  ASSERT_EQ(connection->connectionState(), ConnectionState::connected);
  EXPECT_EQ(socket->disconnectCallCount(), 1u);
  EXPECT_EQ(written(), (Written{{12, "1"}}));
  manager->handleRequestType(StockRequestType::stopWatchlistBroadcast());
  settle();
  EXPECT_EQ(connection->connectionState(), ConnectionState::disconnected);
  EXPECT_EQ(socket->disconnectCallCount(), 2u);
}

TEST_F(PriceSocketTest, ReceivedPacketsReachTheHubWithTheirScripAndExchange) {
  manager->handleRequestType(StockRequestType::addScrips({stock("1")}));
  settle();
  // A price packet (code 30) for scrip 2885 on exchange 1.
  const std::vector<std::uint8_t> packet = {1, 0x45, 0x0B, 0, 0, 0, 0, 0, 0, 15, 30, 0, 0, 0x80, 0x3F};
  ASSERT_TRUE(socket->receive(foundation::Data(packet)));
  settle();
  EXPECT_EQ(hub->packets, (std::vector<std::pair<std::string, std::int64_t>>{{"2885", 1}}));
}
