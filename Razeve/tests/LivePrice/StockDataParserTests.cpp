#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/MarketDepthHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/StockDataParser.h"
#include "Razeve/LivePrice/TopBidHeader.h"
#include "Razeve/LivePrice/TradeHeader.h"
#include "platform/foundation/Data.h"
#include "platform/networking/Logger.h"
#include "sandbox/feed/BroadcastPackets.h"

#include <gtest/gtest.h>

#include <random>

using namespace razeve;
using foundation::Decimal;
namespace feed = sandbox::feed;

namespace {

struct Received {
  std::shared_ptr<const StockModelBuildable> model;
  std::string scripID;
  std::int64_t exchangeCode;
};

class RecordingDelegate final : public StockDataParserDelegate {
public:
  void stockDataReceived(std::shared_ptr<const StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override {
    received.push_back({std::move(result), scripID, exchangeCode});
  }
  void partiallyParsedHeaders() override { ++notices; }

  std::vector<StockHeaderPacket> kinds() const {
    std::vector<StockHeaderPacket> out;
    for (const auto& r : received) {
      out.push_back(r.model->packetIdentifier());
    }
    return out;
  }

  std::vector<Received> received;
  int notices = 0;
};

class StockDataParserTest : public ::testing::Test {
protected:
  void SetUp() override {
    parser.setDelegate(delegate);
    networking::Logger::setSinkForTesting(
        [this](networking::LogType, std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override { networking::Logger::setSinkForTesting({}); }

  // Parses from a buffer holding exactly the message, so a read past its end shows under the address sanitizer.
  void parse(const std::vector<std::uint8_t>& message) {
    const auto exact = std::make_unique<std::uint8_t[]>(message.size() + 1);
    std::copy(message.begin(), message.end(), exact.get());
    parser.constructResponseModels(std::span<const std::uint8_t>(exact.get(), message.size()));
  }

  StockDataParser parser;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::vector<std::string> logLines;
};

const feed::PacketHeader reliance{.exchangeCode = feed::exchange_code::nseCash, .scripId = 2885};
const feed::PacketHeader nifty{.exchangeCode = feed::exchange_code::index, .scripId = 13};

feed::Trade sampleTrade() {
  return {.lastPrice = 2450.5f, .tradeQuantity = 10, .volume = 120000, .averagePrice = 2441.25f};
}

// One whole packet of every kind the feed reads, with its kind.
std::vector<std::pair<StockHeaderPacket, std::vector<std::uint8_t>>> everyPacket() {
  auto one = [](auto packet) { return feed::BroadcastMessage().add(reliance, packet).bytes; };
  feed::MarketDepth depth;
  depth.levels[0] = {.bidQuantity = 5, .askQuantity = 6, .bidPrice = 2450, .askPrice = 2451};
  return {
      {StockHeaderPacket::trade, one(sampleTrade())},
      {StockHeaderPacket::ohlc, one(feed::OHLC{.open = 2400, .close = 2440, .high = 2460, .low = 2390})},
      {StockHeaderPacket::price, one(feed::Price{.lastPrice = 2451})},
      {StockHeaderPacket::prevClose, one(feed::PreviousClose{.previousClose = 2430})},
      {StockHeaderPacket::fiftyTwoHighLow, one(feed::FiftyTwoWeek{.high = 3000, .low = 2000})},
      {StockHeaderPacket::index, one(feed::Index{.last = 21450.5f, .previousClose = 21280.75f})},
      {StockHeaderPacket::topBid, one(feed::TopBid{.totalSellQuantity = 1, .topBidPrice = 2450})},
      {StockHeaderPacket::maximumBuyingPrice, one(depth)},
      {StockHeaderPacket::circuitBreaker, one(feed::CircuitLimits{.upper = 2695, .lower = 2205})},
      {StockHeaderPacket::marketStatus, feed::BroadcastMessage().marketStatus(reliance).bytes},
  };
}

} // namespace

TEST_F(StockDataParserTest, DecodesEveryPacketOfAMessageInOrder) {
  feed::BroadcastMessage m;
  m.add(reliance, sampleTrade())
      .add(nifty, feed::Index{.last = 21450.5f, .open = 21300, .previousClose = 21280.75f})
      .add(feed::PacketHeader{.exchangeCode = feed::exchange_code::bseCash, .scripId = 500325},
           feed::PreviousClose{.previousClose = 2430})
      .marketStatus(feed::PacketHeader{})
      .add(feed::PacketHeader{.exchangeCode = feed::exchange_code::derivatives, .scripId = 35001},
           feed::CircuitLimits{.upper = 110, .lower = 90});
  parse(m.bytes);

  ASSERT_EQ(delegate->received.size(), 5u);
  EXPECT_EQ(delegate->kinds(),
            (std::vector{StockHeaderPacket::trade, StockHeaderPacket::index, StockHeaderPacket::prevClose,
                         StockHeaderPacket::marketStatus, StockHeaderPacket::circuitBreaker}));
  const auto& r = delegate->received;
  EXPECT_EQ(r[0].scripID, "2885");
  EXPECT_EQ(r[0].exchangeCode, 1);
  EXPECT_EQ(std::dynamic_pointer_cast<const TradeHeader>(r[0].model)->lastTradedPrice(), Decimal::fromDouble(2450.5));
  EXPECT_EQ(r[1].scripID, "13");
  EXPECT_EQ(r[1].exchangeCode, 0);
  EXPECT_EQ(std::dynamic_pointer_cast<const IndexHeader>(r[1].model)->previousClose(), Decimal::fromDouble(21280.75));
  EXPECT_EQ(r[2].scripID, "500325");
  EXPECT_EQ(r[2].exchangeCode, 4);
  EXPECT_EQ(std::dynamic_pointer_cast<const PreviousCloseHeader>(r[2].model)->previousClose(), Decimal(2430));
  EXPECT_EQ(r[4].exchangeCode, 2);
  EXPECT_EQ(std::dynamic_pointer_cast<const CircuitBreakerHeader>(r[4].model)->lowerCircuitLimit, 90.0f);
  EXPECT_EQ(delegate->notices, 0);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(StockDataParserTest, EveryKindIsDispatchedToItsReader) {
  for (const auto& [kind, packet] : everyPacket()) {
    delegate->received.clear();
    parse(packet);
    ASSERT_EQ(delegate->received.size(), 1u) << rawValue(kind);
    EXPECT_EQ(delegate->received[0].model->packetIdentifier(), kind);
  }
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, MessagesShorterThanAHeaderReportNothing) {
  for (std::size_t size = 0; size <= 10; ++size) {
    parse(std::vector<std::uint8_t>(size, 0x25));
  }
  EXPECT_TRUE(delegate->received.empty());
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, DropsATailShorterThanAHeader) {
  feed::BroadcastMessage m;
  m.add(reliance, sampleTrade()).add(reliance, feed::Price{.lastPrice = 1}).append(std::vector<std::uint8_t>(5, 9));
  parse(m.bytes);
  EXPECT_EQ(delegate->received.size(), 2u);
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, SkipsAndReportsCodesWithoutAReader) {
  const std::vector<std::uint8_t> body(8, 0);
  feed::BroadcastMessage m;
  m.add(reliance, sampleTrade())
      .raw(reliance, 35, body)   // the authentication request code
      .raw(reliance, 4, body)    // no such kind
      .raw(reliance, 0x9D, body) // above 127: read as code 0
      .add(reliance, feed::Price{.lastPrice = 1});
  parse(m.bytes);
  EXPECT_EQ(delegate->kinds(), (std::vector{StockHeaderPacket::trade, StockHeaderPacket::price}));
  EXPECT_EQ(delegate->notices, 1);
  EXPECT_EQ(logLines, (std::vector<std::string>{"additional packet being received for message code 35",
                                                "additional packet being received for message code 4",
                                                "additional packet being received for message code 0"}));
}

TEST_F(StockDataParserTest, APayloadTooShortForItsReaderIsSkippedAndReported) {
  // Each kind declared with every payload length its reader refuses, between two whole packets.
  for (const auto& [kind, packet] : everyPacket()) {
    const std::size_t needed = packet.size() - feed::headerSize;
    if (kind == StockHeaderPacket::marketStatus) {
      continue; // reads any payload
    }
    for (std::size_t length = 1; length < needed; ++length) {
      delegate->received.clear();
      delegate->notices = 0;
      feed::BroadcastMessage m;
      m.add(reliance, sampleTrade())
          .raw(reliance, packet[10], std::span(packet).subspan(feed::headerSize, length))
          .add(nifty, feed::Price{.lastPrice = 3});
      parse(m.bytes);
      EXPECT_EQ(delegate->kinds(), (std::vector{StockHeaderPacket::trade, StockHeaderPacket::price}))
          << rawValue(kind) << " with " << length << " payload bytes";
      EXPECT_EQ(delegate->notices, 1) << rawValue(kind) << " with " << length << " payload bytes";
    }
  }
}

TEST_F(StockDataParserTest, AReadablePayloadLongerThanNeededIsReadFromItsStart) {
  auto body = feed::payload(sampleTrade());
  body.resize(40, 0xEE);
  feed::BroadcastMessage m;
  m.raw(reliance, feed::message_code::trade, body).add(reliance, feed::Price{.lastPrice = 2});
  parse(m.bytes);
  ASSERT_EQ(delegate->received.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<const TradeHeader>(delegate->received[0].model)->volume(), 120000);
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, EachPacketCutAtEveryLengthEndsTheMessageQuietly) {
  for (const auto& [kind, packet] : everyPacket()) {
    for (std::size_t cut = 0; cut < packet.size(); ++cut) {
      delegate->received.clear();
      feed::BroadcastMessage m;
      m.add(reliance, sampleTrade()).append(std::span(packet).first(cut));
      parse(m.bytes);
      EXPECT_EQ(delegate->kinds(), std::vector{StockHeaderPacket::trade}) << rawValue(kind) << " cut at " << cut;
    }
  }
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, AHeaderClaimingMoreBytesThanPresentAbandonsTheMessage) {
  feed::BroadcastMessage m;
  const auto price = feed::payload(feed::Price{.lastPrice = 5});
  m.add(reliance, sampleTrade())
      .raw(reliance, feed::message_code::price, price, 127) // declares 116 payload bytes, 4 follow
      .add(reliance, feed::Price{.lastPrice = 6});          // swallowed by the claim
  parse(m.bytes);
  EXPECT_EQ(delegate->kinds(), std::vector{StockHeaderPacket::trade});
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, ADeclaredLengthOfAHeaderOrLessEndsTheMessage) {
  for (const int declared : {11, 5, 0, 0x80, 0xFF}) {
    delegate->received.clear();
    feed::BroadcastMessage m;
    m.add(reliance, sampleTrade())
        .raw(reliance, feed::message_code::price, feed::payload(feed::Price{.lastPrice = 1}), declared)
        .add(reliance, sampleTrade());
    parse(m.bytes);
    EXPECT_EQ(delegate->kinds(), std::vector{StockHeaderPacket::trade}) << declared;
  }
  EXPECT_EQ(delegate->notices, 0);
}

TEST_F(StockDataParserTest, ScripIdsAreUnsignedDecimalText) {
  feed::BroadcastMessage m;
  m.add(feed::PacketHeader{.scripId = 0xFFFFFFFFu}, feed::Price{})
      .add(feed::PacketHeader{.scripId = 12345}, feed::Price{});
  parse(m.bytes);
  ASSERT_EQ(delegate->received.size(), 2u);
  EXPECT_EQ(delegate->received[0].scripID, "4294967295");
  EXPECT_EQ(delegate->received[1].scripID, "12345");
}

TEST_F(StockDataParserTest, ParsesOnWithoutADelegate) {
  delegate.reset(); // the parser held it weakly
  EXPECT_EQ(parser.delegate(), nullptr);
  feed::BroadcastMessage m;
  m.add(reliance, sampleTrade()).raw(reliance, 99, std::vector<std::uint8_t>(3));
  parse(m.bytes);
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(StockDataParserTest, RandomBytesNeverCrashOrOverRead) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> size(0, 400);
  std::size_t delivered = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> message(size(random));
    for (auto& b : message) {
      b = static_cast<std::uint8_t>(byte(random));
    }
    // Half the rounds start with a valid packet, so the walk gets past the first header.
    if (round % 2 == 0) {
      auto valid = feed::BroadcastMessage().add(reliance, sampleTrade()).bytes;
      message.insert(message.begin(), valid.begin(), valid.end());
    }
    const std::size_t before = delegate->received.size();
    parse(message);
    const std::size_t models = delegate->received.size() - before;
    EXPECT_LE(models * 12, message.size()); // each model took a header and at least one byte
    delivered += models;
  }
  EXPECT_GE(delivered, 1500u);
  for (const auto& r : delegate->received) {
    EXPECT_NE(r.model->packetIdentifier(), StockHeaderPacket::broadcast);
    EXPECT_NE(r.model->packetIdentifier(), StockHeaderPacket::marketDepth);
  }
}

TEST_F(StockDataParserTest, AcceptsDataValues) {
  const auto bytes = feed::BroadcastMessage().add(reliance, sampleTrade()).bytes;
  parser.constructResponseModels(foundation::Data(bytes));
  EXPECT_EQ(delegate->received.size(), 1u);
}
