// The price simulator: seeded and repeatable, inside the circuit limits, following the market clock, trading a
// share of the keys a step; and what the price feed sends a client per tick.
#include "sandbox/Sandbox.h"
#include "sandbox/feed/FeedServer.h"
#include "sandbox/feed/OrderRecord.h"
#include "sandbox/feed/PriceSimulator.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <sys/socket.h>

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace sandbox;
using namespace sandbox::feed;

namespace {

const Fixtures& fixtures() {
  static const Fixtures loaded = *loadFixtures(defaultFixturesFolder());
  return loaded;
}

const FeedKey arvcem{exchange_code::nseCash, 10001};

// A UTC time point for an IST wall-clock time on 2026-01-05 (a Monday) plus `days`.
std::chrono::system_clock::time_point ist(int days, int hour, int minute) {
  using namespace std::chrono;
  const sys_days monday = year(2026) / January / 5;
  return monday + days * 24h + hours(hour) + minutes(minute) - 330min;
}

std::vector<std::uint8_t> messageFor(const PriceSimulator& simulator, FeedKey key, StreamKind kind) {
  BroadcastMessage message;
  simulator.appendPackets(key, kind, message);
  return message.bytes;
}

// Every scrip and index of the fixtures.
std::vector<std::pair<FeedKey, StreamKind>> everyKey() {
  std::vector<std::pair<FeedKey, StreamKind>> keys;
  for (const auto& scrip : fixtures().scrips) {
    const std::uint8_t exchange = scrip.exchange == "BSE" ? exchange_code::bseCash : exchange_code::nseCash;
    keys.push_back({FeedKey{exchange, static_cast<std::uint32_t>(scrip.securityId)}, StreamKind::scrip});
  }
  for (const auto& index : fixtures().indices) {
    keys.push_back({FeedKey{exchange_code::index, static_cast<std::uint32_t>(index.securityId)}, StreamKind::index});
  }
  return keys;
}

// A packet as a client reads it: whose it is and its message code.
struct Packet {
  FeedKey key;
  std::uint8_t code = 0;
};

// A blocking price-feed client: authenticates as the demo user, subscribes keys and reads messages. A read that
// waits more than five seconds fails instead of hanging the test.
class PriceFeedClient {
public:
  explicit PriceFeedClient(std::uint16_t port) : ws(ioc) {
    ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    const timeval timeout{5, 0};
    setsockopt(ws.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ws.handshake("127.0.0.1", FeedServer::pricePath);
    ws.binary(true);
    const auto& user = fixtures().demoUser;
    const std::string token = user.accessToken.substr(0, 50);
    auto authentication = request(35, 444);
    put(authentication, 3, std::to_string(user.userID));
    put(authentication, 33, token);
    put(authentication, 233, token);
    ws.write(net::buffer(authentication));
  }

  // Subscribes one key and returns the packets of the snapshot that answers it.
  std::vector<Packet> subscribe(FeedKey key, StreamKind kind) {
    const std::uint8_t code = kind == StreamKind::scrip ? 12 : kind == StreamKind::depth ? 23 : 24;
    auto subscription = request(code, 1109);
    subscription[83] = key.exchangeCode;
    put(subscription, 109, std::to_string(key.securityId));
    ws.write(net::buffer(subscription));
    return next().value_or(std::vector<Packet>{});
  }

  // The packets of the next message; nothing for the test marker (`FeedServer::sendGarbageMessage`) or when no
  // message comes.
  std::optional<std::vector<Packet>> next() {
    beast::flat_buffer buffer;
    beast::error_code error;
    ws.read(buffer, error);
    if (error) {
      ADD_FAILURE() << "no message: " << error.message();
      return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.data().data());
    if (buffer.size() == 64 && bytes[0] == 0xA5) {
      return std::nullopt;
    }
    std::vector<Packet> packets;
    for (std::size_t at = 0; at + headerSize <= buffer.size() && bytes[at + 9] > headerSize; at += bytes[at + 9]) {
      std::uint32_t id = 0;
      std::memcpy(&id, bytes + at + 1, 4);
      packets.push_back(Packet{FeedKey{bytes[at], id}, bytes[at + 10]});
    }
    received += packets.size();
    return packets;
  }

  // The packets of each message up to the test marker.
  std::vector<std::vector<Packet>> untilMarker() {
    std::vector<std::vector<Packet>> messages;
    while (auto packets = next()) {
      messages.push_back(std::move(*packets));
    }
    return messages;
  }

  // Price packets read so far.
  std::size_t received = 0;

private:
  static std::vector<std::uint8_t> request(std::uint8_t code, std::uint16_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    bytes[0] = code;
    bytes[1] = static_cast<std::uint8_t>(size & 0xFF);
    bytes[2] = static_cast<std::uint8_t>(size >> 8);
    return bytes;
  }
  static void put(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
  }

  net::io_context ioc;
  websocket::stream<tcp::socket> ws;
};

// How many packets each key has in a message.
std::map<FeedKey, std::size_t> packetsByKey(const std::vector<Packet>& packets) {
  std::map<FeedKey, std::size_t> counts;
  for (const auto& packet : packets) {
    ++counts[packet.key];
  }
  return counts;
}

// A started sandbox with the market open.
class PriceFeedTest : public testing::Test {
protected:
  PriceFeedTest() : port(backend.start()) { backend.feeds().setMarketPhase(MarketPhase::open); }

  FeedServer& feeds() { return backend.feeds(); }
  // A tick, then the marker on every connection, so a client reads all the tick sent it before the marker.
  void tick() {
    feeds().tick();
    feeds().sendGarbageMessage();
  }

  Sandbox backend{fixtures()};
  std::uint16_t port;
};

} // namespace

TEST(PriceSimulatorTest, TheSameSeedGivesTheSameWalkAndPricesStayWithinTheCircuitLimits) {
  PriceSimulator one(fixtures(), 7);
  PriceSimulator two(fixtures(), 7);
  one.setPhase(MarketPhase::open);
  two.setPhase(MarketPhase::open);
  const Scrip* scrip = fixtures().findScrip({"NSE", 10001});
  ASSERT_NE(scrip, nullptr);
  bool moved = false;
  for (int i = 0; i < 2000; ++i) {
    one.step();
    two.step();
    const double price = *one.lastPrice(arvcem);
    ASSERT_EQ(price, *two.lastPrice(arvcem));
    ASSERT_GE(price, scrip->previousClose * 0.8 - 0.05);
    ASSERT_LE(price, scrip->previousClose * 1.2 + 0.05);
    moved = moved || price != scrip->lastPrice;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(messageFor(one, arvcem, StreamKind::scrip), messageFor(two, arvcem, StreamKind::scrip));
}

TEST(PriceSimulatorTest, NothingMovesWhileClosedAndMovesReachTheListener) {
  PriceSimulator simulator(fixtures(), 1);
  std::size_t moves = 0;
  simulator.setPriceListener([&](const ScripKey&, double) { ++moves; });
  simulator.setPhase(MarketPhase::closed);
  const auto before = messageFor(simulator, arvcem, StreamKind::scrip);
  simulator.step();
  EXPECT_EQ(messageFor(simulator, arvcem, StreamKind::scrip), before);
  EXPECT_EQ(moves, 0u);
  simulator.setPhase(MarketPhase::open);
  simulator.step();
  EXPECT_GT(moves, 0u);
}

TEST(PriceSimulatorTest, EachStepTradesASeededShareOfTheKeysAndOnlyThoseMove) {
  const auto keys = everyKey();
  PriceSimulator every(fixtures(), 7);
  every.setPhase(MarketPhase::open);
  EXPECT_EQ(every.activity(), 1.0);
  EXPECT_EQ(every.step().size(), keys.size());

  PriceSimulator one(fixtures(), 7);
  PriceSimulator same(fixtures(), 7);
  PriceSimulator other(fixtures(), 8);
  for (auto* simulator : {&one, &same, &other}) {
    simulator->setPhase(MarketPhase::open);
    simulator->setActivity(0.25);
  }
  std::size_t picked = 0;
  bool othersDiffer = false;
  constexpr int steps = 200;
  for (int i = 0; i < steps; ++i) {
    std::map<FeedKey, double> before;
    for (const auto& [key, kind] : keys) {
      before[key] = *one.lastPrice(key);
    }
    const auto traded = one.step();
    ASSERT_EQ(traded, same.step());
    othersDiffer = othersDiffer || traded != other.step();
    picked += traded.size();
    for (const auto& [key, kind] : keys) {
      if (!std::binary_search(traded.begin(), traded.end(), key)) {
        ASSERT_EQ(*one.lastPrice(key), before[key]);
      }
    }
  }
  EXPECT_TRUE(othersDiffer);
  const double share = static_cast<double>(picked) / static_cast<double>(steps * keys.size());
  EXPECT_NEAR(share, 0.25, 0.03);

  FeedOptions options;
  options.activity = 0.25;
  Sandbox backend(fixtures());
  FeedServer feed(backend, options);
  EXPECT_EQ(feed.simulator().activity(), 0.25);
}

TEST(PriceSimulatorTest, ThePhaseFollowsTheClockInIndianTime) {
  struct Case {
    int days, hour, minute;
    MarketPhase phase;
  };
  const std::vector<Case> cases = {
      {0, 8, 59, MarketPhase::closed}, {0, 9, 0, MarketPhase::preOpen}, {0, 9, 14, MarketPhase::preOpen},
      {0, 9, 15, MarketPhase::open},   {0, 15, 29, MarketPhase::open},  {0, 15, 30, MarketPhase::closed},
      {5, 11, 0, MarketPhase::closed}, {6, 11, 0, MarketPhase::closed}, {7, 11, 0, MarketPhase::open},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " " << c.hour << ":" << c.minute);
    PriceSimulator simulator(fixtures(), 1, {}, [&] { return ist(c.days, c.hour, c.minute); });
    EXPECT_EQ(simulator.phase(), c.phase);
  }
}

TEST(PriceSimulatorTest, KeysStreamTheirKindsOnly) {
  PriceSimulator simulator(fixtures(), 1);
  const FeedKey index{exchange_code::index, 900001};
  EXPECT_TRUE(simulator.knows(arvcem, StreamKind::scrip));
  EXPECT_TRUE(simulator.knows(arvcem, StreamKind::depth));
  EXPECT_FALSE(simulator.knows(arvcem, StreamKind::index));
  EXPECT_TRUE(simulator.knows(index, StreamKind::index));
  EXPECT_FALSE(simulator.knows(FeedKey{exchange_code::bseCash, 10001}, StreamKind::scrip));
  // Seven packets for a scrip: trade 37, OHLC 27, price 15, previous close 19, 52-week 19, top bid 35, limits 19.
  EXPECT_EQ(messageFor(simulator, arvcem, StreamKind::scrip).size(), 37u + 27 + 15 + 19 + 19 + 35 + 19);
  EXPECT_EQ(messageFor(simulator, arvcem, StreamKind::depth).size(), 111u);
  EXPECT_EQ(messageFor(simulator, index, StreamKind::index).size(), 31u + 19);
}

TEST(OrderRecordTest, FieldsSitAtTheirOffsets) {
  SandboxOrder order;
  order.orderNo = "1001";
  order.exchange = "NSE";
  order.segment = "E";
  order.securityId = 10001;
  order.txnType = "B";
  order.product = "I";
  order.orderType = "MKT";
  order.validity = "DAY";
  order.quantity = 70000;
  order.tradedQuantity = 70000;
  order.avgTradedPrice = 1063.3;
  order.status = "Traded";
  const auto record = orderRecord(order);
  ASSERT_EQ(record.size(), 920u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[84]), 4), "1001");
  EXPECT_EQ(record[88], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[12]), 5), "10001");
  EXPECT_EQ(record[115], 'B');
  EXPECT_EQ(record[144] | record[145] << 8 | record[146] << 16, 70000);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &record[180], 8);
  EXPECT_EQ(std::bit_cast<double>(bits), 1063.3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[697]), 6), "Traded");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[677]), 8), "INTRADAY");
}

// The order endpoints report the phase the prices follow from the start, before any phase change.
TEST(FeedServerTest, TheStatusEndpointStartsInTheClocksPhase) {
  using namespace std::chrono;
  struct Case {
    int minutesAfterMidnightIST;
    int status;
  };
  for (const Case c : {Case{8 * 60, 2}, Case{9 * 60 + 5, 0}, Case{11 * 60, 1}, Case{16 * 60, 2}}) {
    Sandbox backend(fixtures(), {});
    // 2026-01-05 is a Monday; IST is UTC+05:30.
    const auto monday = sys_days{year{2026} / January / 5} + minutes(c.minutesAfterMidnightIST) - minutes(330);
    FeedOptions options;
    options.now = [monday] { return system_clock::time_point(monday); };
    FeedServer feed(backend, options);
    EXPECT_EQ(backend.orders().marketStatus(), c.status) << c.minutesAfterMidnightIST;
  }
}

TEST_F(PriceFeedTest, AtFullActivityEveryTickSendsEverySubscribedKeyAndTheCounterCountsEveryConnection) {
  const FeedKey index{exchange_code::index, 900001};
  const auto bseScrip = std::find_if(fixtures().scrips.begin(), fixtures().scrips.end(),
                                     [](const Scrip& scrip) { return scrip.exchange == "BSE"; });
  ASSERT_NE(bseScrip, fixtures().scrips.end());
  const FeedKey bse{exchange_code::bseCash, static_cast<std::uint32_t>(bseScrip->securityId)};
  PriceFeedClient first(port);
  PriceFeedClient second(port);
  EXPECT_EQ(first.subscribe(arvcem, StreamKind::scrip).size(), 7u);
  EXPECT_EQ(first.subscribe(arvcem, StreamKind::depth).size(), 1u);
  EXPECT_EQ(second.subscribe(index, StreamKind::index).size(), 2u);
  EXPECT_EQ(second.subscribe(bse, StreamKind::scrip).size(), 7u);
  constexpr std::size_t ticks = 3;
  for (std::size_t i = 0; i < ticks; ++i) {
    tick();
    const auto toFirst = first.untilMarker();
    ASSERT_EQ(toFirst.size(), 1u);
    EXPECT_EQ(packetsByKey(toFirst.front()), (std::map<FeedKey, std::size_t>{{arvcem, 8}}));
    const auto toSecond = second.untilMarker();
    ASSERT_EQ(toSecond.size(), 1u);
    EXPECT_EQ(packetsByKey(toSecond.front()), (std::map<FeedKey, std::size_t>{{index, 2}, {bse, 7}}));
  }
  EXPECT_EQ(first.received, 8 * (1 + ticks));
  EXPECT_EQ(second.received, 9 * (1 + ticks));
  EXPECT_EQ(feeds().pricePacketsSent(), first.received + second.received);
}

TEST_F(PriceFeedTest, BelowFullActivityATickSendsOnlyTheKeysThatTradedTheSameForTheSameSeed) {
  Sandbox twin(fixtures()); // the same default seed
  const auto twinPort = twin.start();
  twin.feeds().setMarketPhase(MarketPhase::open);
  PriceFeedClient client(port);
  PriceFeedClient twinClient(twinPort);
  const auto keys = everyKey();
  for (const auto& [key, kind] : keys) {
    client.subscribe(key, kind);
    twinClient.subscribe(key, kind);
  }
  feeds().setActivity(0.1);
  twin.feeds().setActivity(0.1);

  constexpr std::size_t ticks = 30;
  std::size_t keysSent = 0;
  for (std::size_t i = 0; i < ticks; ++i) {
    std::map<FeedKey, double> before;
    for (const auto& [key, kind] : keys) {
      before[key] = *feeds().simulator().lastPrice(key);
    }
    tick();
    twin.feeds().tick();
    twin.feeds().sendGarbageMessage();
    const auto messages = client.untilMarker();
    const auto twinMessages = twinClient.untilMarker();
    ASSERT_LE(messages.size(), 1u);
    ASSERT_EQ(twinMessages.size(), messages.size()) << "tick " << i;
    if (messages.empty()) {
      continue;
    }
    const auto sent = packetsByKey(messages.front());
    EXPECT_EQ(packetsByKey(twinMessages.front()), sent) << "tick " << i;
    EXPECT_LT(sent.size(), keys.size());
    keysSent += sent.size();
    for (const auto& [key, kind] : keys) {
      const auto found = sent.find(key);
      if (found == sent.end()) {
        EXPECT_EQ(*feeds().simulator().lastPrice(key), before[key]) << "a key that moved was not sent";
      } else {
        EXPECT_EQ(found->second, kind == StreamKind::index ? 2u : 7u);
      }
    }
  }
  // About a tenth of the keys a tick.
  EXPECT_GT(keysSent, ticks * keys.size() / 20);
  EXPECT_LT(keysSent, ticks * keys.size() / 5);
  EXPECT_EQ(feeds().pricePacketsSent(), client.received);
}

TEST_F(PriceFeedTest, AtZeroActivityATickSendsNothing) {
  PriceFeedClient client(port);
  client.subscribe(arvcem, StreamKind::scrip);
  const double price = *feeds().simulator().lastPrice(arvcem);
  const std::size_t sent = feeds().pricePacketsSent();
  feeds().setActivity(0);
  for (int i = 0; i < 5; ++i) {
    tick();
    EXPECT_TRUE(client.untilMarker().empty());
  }
  EXPECT_EQ(feeds().pricePacketsSent(), sent);
  EXPECT_EQ(*feeds().simulator().lastPrice(arvcem), price);
  // A key subscribed now still gets its whole snapshot.
  EXPECT_EQ(client.subscribe(arvcem, StreamKind::depth).size(), 1u);
  EXPECT_EQ(feeds().pricePacketsSent(), sent + 1);
}
