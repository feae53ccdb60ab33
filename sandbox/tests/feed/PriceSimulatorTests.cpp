// The price simulator: seeded and repeatable, inside the circuit limits, following the market clock.
#include "sandbox/Sandbox.h"
#include "sandbox/feed/FeedServer.h"
#include "sandbox/feed/OrderRecord.h"
#include "sandbox/feed/PriceSimulator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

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
