// Request encoding (authentication and subscription packets), the request queue, the request tracker and the
// subscription bookkeeping.
#include "Razeve/LivePrice/RequestEncoding.h"
#include "Razeve/LivePrice/RequestTracker.h"
#include "Razeve/LivePrice/SocketConstants.h"
#include "Razeve/LivePrice/StockDataRequester.h"
#include "Razeve/LivePrice/StockRequestQueue.h"
#include "Razeve/LivePrice/SubscriptionManager.h"
#include "platform/networking/APIClient.h"

#include <gtest/gtest.h>

using namespace razeve;

namespace {

const StockRequestDataModel A("1", RequestType::stock(Exchange::nseCash));
const StockRequestDataModel B("2", RequestType::stock(Exchange::nseCash));
const StockRequestDataModel C("3", RequestType::stock(Exchange::nseCash));

std::string field(const Bytes& bytes, std::size_t offset, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset), width);
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, '\0');
  return text;
}

class FixedHelper final : public networking::NetworkingHelper {
public:
  explicit FixedHelper(std::optional<int> version) : version(version) {}
  std::optional<int> osVersion() const override { return version; }
  std::string getUUID(const std::optional<std::string>&, const std::string&) const override { return "DEVICE-1"; }
  std::string getDeviceName() const override { return "Phone 14"; }
  std::optional<int> version;
};

class EncodingTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    configuration.platform = "ios";
    configuration.appVersion = "4.2.0";
    configuration.zmngxKey = "key-1";
    configuration.authorizationHeaderProduction = "Basic abc";
  }
  void TearDown() override { networking::APIClient::resetForTesting(); }
  void signIn(std::string token) {
    networking::APIClient().setUserMeta(networking::UserMeta{std::move(token), 1234567});
  }

  networking::APIClientConfig configuration;
};

class PacketRecorder final : public StockDataRequesterDelegate {
public:
  void packetConstructed(const std::optional<Bytes>& data) override { packets.push_back(data); }
  std::vector<std::optional<Bytes>> packets;
};

} // namespace

TEST_F(EncodingTest, TextFieldsAreClippedPaddedOrRefused) {
  EXPECT_EQ(StockModelRequestable::dataFrom("abc", 5), (Bytes{'a', 'b', 'c', 0, 0}));
  EXPECT_EQ(StockModelRequestable::dataFrom("abcdef", 4), (Bytes{'a', 'b', 'c', 'd'}));
  EXPECT_EQ(StockModelRequestable::dataFrom("abcd", 4), (Bytes{'a', 'b', 'c', 'd'}));
  EXPECT_FALSE(StockModelRequestable::dataFrom("\xC3\xA9t", 3)); // "ét": three bytes, two characters
  EXPECT_EQ(StockModelRequestable::dataFrom("\xC3\xA9", 4), (Bytes{0xC3, 0xA9, 0, 0}));
  EXPECT_EQ(StockModelRequestable::sizeOf(std::int8_t{1}), 1);
  EXPECT_EQ(StockModelRequestable::sizeOf(std::uint16_t{1}), 2);
  EXPECT_EQ(StockModelRequestable::sizeOf(std::vector<std::int32_t>{1, 2}), 8);
  EXPECT_EQ(StockModelRequestable::sizeOf(std::vector<std::int32_t>{}), 0);
  EXPECT_EQ(SocketConstants::Requester::clientIDSize + SocketConstants::Requester::authTokenSize + 3, 83);
}

TEST_F(EncodingTest, TheAuthenticationPacketCarriesSessionDeviceAndConfiguration) {
  signIn("token-1");
  const auto packet = generateAuthenticationPacket(configuration, 35, FixedHelper(16));
  ASSERT_TRUE(packet);
  ASSERT_EQ(packet->size(), 444u);
  const Bytes& p = *packet;
  EXPECT_EQ(p[0], 35);
  EXPECT_EQ(p[1], 0xBC);
  EXPECT_EQ(p[2], 0x01);
  EXPECT_EQ(field(p, 3, 30), padded("1234567", 30));
  EXPECT_EQ(field(p, 33, 50), padded("token-1", 50));
  EXPECT_EQ(field(p, 83, 100), padded("Basic abc", 100));
  EXPECT_EQ(field(p, 183, 50), padded("key-1", 50));
  EXPECT_EQ(field(p, 233, 50), padded("token-1", 50));
  EXPECT_EQ(field(p, 283, 20), padded("", 20));
  EXPECT_EQ(field(p, 303, 20), padded("ios", 20));
  EXPECT_EQ(field(p, 323, 20), padded("4.2.0", 20));
  EXPECT_EQ(field(p, 343, 30), padded("DEVICE-1", 30));
  EXPECT_EQ(field(p, 373, 50), padded("Phone 14", 50));
  EXPECT_EQ(p[423], 16);
  EXPECT_EQ(field(p, 424, 20), padded("1234567", 20));
}

TEST_F(EncodingTest, AuthenticationEdgeCases) {
  EXPECT_FALSE(generateAuthenticationPacket(configuration, 35, FixedHelper(16))); // no session
  signIn(std::string(60, 't'));
  EXPECT_FALSE(generateAuthenticationPacket(configuration, 35, FixedHelper(std::nullopt)));
  const auto packet = generateAuthenticationPacket(configuration, 35, FixedHelper(300));
  ASSERT_TRUE(packet);
  EXPECT_EQ((*packet)[423], 0); // does not fit in a signed byte
  EXPECT_EQ(field(*packet, 33, 50), std::string(50, 't'));
  EXPECT_EQ(field(*packet, 233, 50), std::string(50, 't'));
}

TEST_F(EncodingTest, OneSubscriptionPacketPerKeyWithItsExchangeByte) {
  signIn("token-1");
  auto recorder = std::make_shared<PacketRecorder>();
  StockDataRequester requester;
  requester.setDelegate(recorder);
  const StockRequestDataModel index("13", RequestType::index());
  const StockRequestDataModel stock("2885", RequestType::stock(Exchange::nseCash));
  requester.handleRequestType(StockRequestType::addScrips({stock, index}));
  ASSERT_EQ(recorder->packets.size(), 2u);
  std::map<std::string, Bytes> bySlot;
  for (const auto& packet : recorder->packets) {
    ASSERT_TRUE(packet);
    ASSERT_EQ(packet->size(), 1109u);
    EXPECT_EQ((*packet)[0], 12);
    EXPECT_EQ((*packet)[1], 0x55);
    EXPECT_EQ((*packet)[2], 0x04);
    EXPECT_EQ(field(*packet, 3, 30), padded("1234567", 30));
    EXPECT_EQ(field(*packet, 33, 50), padded("", 50));
    EXPECT_EQ(field(*packet, 84, 4), "\xFF\xFF\xFF\xFF");
    EXPECT_EQ((*packet)[88], 1);
    EXPECT_EQ(field(*packet, 89, 20), padded("", 20));
    EXPECT_EQ(field(*packet, 129, 980), std::string(980, '\0'));
    bySlot[field(*packet, 109, 20)] = *packet;
  }
  EXPECT_EQ(bySlot.at(padded("2885", 20))[83], 1);
  EXPECT_EQ(bySlot.at(padded("13", 20))[83], 0);

  recorder->packets.clear();
  requester.handleRequestType(StockRequestType::deleteMBPScrip(StockRequestDataModel("7", RequestType::fAndO())));
  ASSERT_EQ(recorder->packets.size(), 1u);
  EXPECT_EQ((*recorder->packets[0])[0], 25);
  EXPECT_EQ((*recorder->packets[0])[83], 2);

  recorder->packets.clear();
  requester.handleRequestType(StockRequestType::fetchOrders());
  EXPECT_EQ(recorder->packets, (std::vector<std::optional<Bytes>>{std::nullopt}));
  EXPECT_FALSE(ScriptHeader::constructScriptArray({}));
}

TEST_F(EncodingTest, SubscriptionPacketsWithoutASessionCarryNoClientId) {
  auto recorder = std::make_shared<PacketRecorder>();
  StockDataRequester requester;
  requester.setDelegate(recorder);
  requester.handleRequestType(StockRequestType::addIndices({A}));
  ASSERT_EQ(recorder->packets.size(), 1u);
  EXPECT_EQ((*recorder->packets[0])[0], 24);
  EXPECT_EQ(field(*recorder->packets[0], 3, 30), std::string(30, '\0'));
}

TEST(StockRequestQueueTest, KeepsArrivalOrderRefusesRepeatsAndDropsTheOldestWhenFull) {
  StockRequestQueue queue(3);
  queue.append(StockRequestType::addScrips({A}));
  queue.append(StockRequestType::addScrips({A}));
  queue.append(StockRequestType::addScrips({B}));
  EXPECT_EQ(queue.size(), 2u);
  queue.append(StockRequestType::addScrips({C}));
  queue.append(StockRequestType::addIndices({A}));
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0], StockRequestType::addScrips({B}));
  EXPECT_EQ(queue[2], StockRequestType::addIndices({A}));
  // The dropped request can come back.
  queue.append(StockRequestType::addScrips({A}));
  EXPECT_EQ(queue[2], StockRequestType::addScrips({A}));
  queue.removeAll();
  EXPECT_TRUE(queue.isEmpty());
  queue.append(StockRequestType::stopWatchlistBroadcast());
  queue.append(StockRequestType::fetchOrders());
  EXPECT_EQ(queue.size(), 2u);
}

TEST(RequestTrackerTest, CountsScreensPerRequestAndPerScrip) {
  RequestTracker tracker;
  const auto addAB = StockRequestType::addScrips({A, B});
  const auto deleteAB = StockRequestType::deleteScrips({A, B});
  tracker.trackRequest(addAB);
  tracker.trackRequest(addAB);
  EXPECT_EQ(tracker.requestCount(addAB), 2);
  EXPECT_EQ(tracker.scripCount(A, 12), 2);
  EXPECT_EQ(tracker.validate(addAB), addAB);
  tracker.trackRequest(deleteAB);
  EXPECT_FALSE(tracker.validate(deleteAB));
  tracker.trackRequest(deleteAB);
  EXPECT_EQ(tracker.validate(deleteAB), deleteAB);
  EXPECT_FALSE(tracker.areRequestsActive());
  EXPECT_EQ(tracker.scripCount(A, 12), 0);
}

TEST(RequestTrackerTest, AnUnsubscriptionKeepsScripsOtherScreensHold) {
  RequestTracker tracker;
  tracker.trackRequest(StockRequestType::addScrips({A, B}));
  tracker.trackRequest(StockRequestType::addScrips({B, C}));
  const auto deleteAB = StockRequestType::deleteScrips({A, B});
  tracker.trackRequest(deleteAB);
  EXPECT_EQ(tracker.validate(deleteAB), StockRequestType::deleteScrips({A}));
  EXPECT_EQ(tracker.scripCount(B, 12), 1);

  // Part of a set: the set's request stays active and is handed out whole.
  tracker.trackRequest(StockRequestType::deleteScrips({C}));
  std::vector<StockRequestType> active;
  tracker.performClosureOnActiveRequests([&](const StockRequestType& r) { active.push_back(r); });
  EXPECT_EQ(active, std::vector<StockRequestType>{StockRequestType::addScrips({B, C})});

  // Prices, depth and indices of one scrip are counted apart.
  tracker.trackRequest(StockRequestType::addMBPScrip(B));
  tracker.trackRequest(StockRequestType::deleteMBPScrip(B));
  EXPECT_EQ(tracker.validate(StockRequestType::deleteMBPScrip(B)), StockRequestType::deleteMBPScrip(B));
  EXPECT_EQ(tracker.scripCount(B, 12), 1);
  const auto strayIndex = StockRequestType::deleteIndices({B});
  tracker.trackRequest(strayIndex);
  EXPECT_EQ(tracker.validate(strayIndex), strayIndex);
  EXPECT_EQ(tracker.scripCount(B, 12), 1);
}

TEST(RequestTrackerTest, StopsClearsAndEmptySets) {
  RequestTracker tracker;
  tracker.trackRequest(StockRequestType::addScrips({}));
  EXPECT_TRUE(tracker.areRequestsActive());
  EXPECT_FALSE(tracker.validate(StockRequestType::deleteScrips({})));
  tracker.trackRequest(StockRequestType::addScrips({A}));
  tracker.trackRequest(StockRequestType::stopWatchlistBroadcast());
  EXPECT_FALSE(tracker.areRequestsActive());
  EXPECT_EQ(tracker.scripCount(A, 12), 1);
  tracker.trackRequest(StockRequestType::fetchOrders());
  EXPECT_EQ(tracker.validate(StockRequestType::fetchOrders()), StockRequestType::fetchOrders());
  tracker.clearData();
  EXPECT_EQ(tracker.scripCount(A, 12), 0);
}

TEST(SubscriptionManagerTest, AnswersAdditionsAndRemovalsAgainstTheLastSet) {
  struct Step {
    StockRequestKeys shown;
    StockRequestKeys add;
    StockRequestKeys drop;
  };
  const StockRequestDataModel aOnBSE("1", RequestType::stock(Exchange::bseCash));
  const std::vector<Step> steps = {
      {{A, B}, {A, B}, {}}, {{A, B, C}, {C}, {}},      {{A, B, C}, {}, {}}, {{A}, {}, {B, C}},
      {{B}, {B}, {A}},      {{aOnBSE}, {aOnBSE}, {B}}, {{}, {}, {aOnBSE}},
  };
  SubscriptionManager manager;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const auto result = manager.constructSubscriptionModel(steps[i].shown);
    EXPECT_EQ(result.stocksToSubscribe, steps[i].add);
    EXPECT_EQ(result.stocksToUnsubscribe, steps[i].drop);
    EXPECT_EQ(manager.fetchLastSubscribedSecurities(), steps[i].shown);
  }
  manager.constructSubscriptionModel({A, B});
  manager.clearData();
  const auto again = manager.constructSubscriptionModel({A, B});
  EXPECT_EQ(again.stocksToSubscribe, (StockRequestKeys{A, B}));
  EXPECT_TRUE(again.stocksToUnsubscribe.empty());
}

TEST(SocketConstantsTest, EndpointsFollowTheEnvironment) {
  networking::APIClient::resetForTesting();
  EXPECT_EQ(SocketConstants::getWatchlistBroadcastUrlString(), "");
  EXPECT_EQ(SocketConstants::getOrderBoradcastUrlString(), "");
  for (const auto environment : networking::allAPIClientEnvironments) {
    networking::APIClientConfig config;
    config.apiClientEnvironment = environment;
    networking::APIClient().setup(config, nullptr);
    const bool production = environment == networking::APIClientEnvironment::production;
    EXPECT_EQ(SocketConstants::getWatchlistBroadcastUrlString(),
              production ? SocketConstants::BroadcastURL::Watchlist::prod
                         : SocketConstants::BroadcastURL::Watchlist::staging);
    EXPECT_EQ(SocketConstants::getOrderBoradcastUrlString(), production
                                                                 ? SocketConstants::BroadcastURL::Orders::prod
                                                                 : SocketConstants::BroadcastURL::Orders::staging);
  }
  networking::APIClient::resetForTesting();
}
