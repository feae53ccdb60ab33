#include "Razeve/LivePrice/BroadcastHeader.h"
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/MarketDepthHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/TopBidHeader.h"
#include "Razeve/LivePrice/TradeHeader.h"
#include "Razeve/tests/LivePrice/PacketTestSupport.h"
#include "sandbox/feed/BroadcastPackets.h"

#include <gtest/gtest.h>

#include <functional>

using namespace razeve;
using foundation::Decimal;
using razeve::test_support::concat;
using razeve::test_support::hexBytes;
namespace feed = sandbox::feed;

namespace {

Decimal dec(double v) {
  return Decimal::fromDouble(v);
}

// Every reader: how many payload bytes it needs and whether it reads a payload.
struct ReaderCase {
  const char* name;
  std::size_t needed;
  std::function<bool(std::span<const std::uint8_t>)> reads;
};

template <class Model>
ReaderCase readerCase(const char* name, std::size_t needed) {
  return {name, needed, [](std::span<const std::uint8_t> p) { return Model::fromData(p).has_value(); }};
}

} // namespace

TEST(PacketReaders, NeedTheirFullPayloadAndIgnoreExtraBytes) {
  const ReaderCase cases[] = {
      readerCase<TradeHeader>("trade", 26),
      readerCase<OHLCHeader>("ohlc", 16),
      readerCase<PriceHeader>("price", 4),
      readerCase<PreviousCloseHeader>("prevClose", 8),
      readerCase<FiftyTwoWeeksHighLowHeader>("fiftyTwoHighLow", 8),
      readerCase<IndexHeader>("index", 20),
      readerCase<TopBidHeader>("topBid", 24),
      readerCase<MarketDepthHeader>("depth level", 20),
      readerCase<MaximumBuyingPriceHeader>("maximumBuyingPrice", 100),
      readerCase<CircuitBreakerHeader>("circuitBreaker", 8),
      readerCase<MarketStatusHeader>("marketStatus", 0),
      readerCase<BroadcastHeader>("header", 11),
  };
  // Every length from empty to the full size and beyond, out of a buffer that holds exactly that many bytes,
  // so an over-read would show under the address sanitizer.
  for (const auto& c : cases) {
    for (std::size_t length = 0; length <= c.needed + 20; ++length) {
      const std::vector<std::uint8_t> payload(length, 0x41);
      EXPECT_EQ(c.reads(payload), length >= c.needed) << c.name << " with " << length << " bytes";
    }
  }
}

TEST(TradeHeader, ReadsEveryFieldAtItsOffset) {
  // LTP 101.5 | qty 10 | volume 1200 | avg 101.25 | OI 0 | last trade 100 | last update 200
  const auto payload = hexBytes("00 00 CB 42 | 0A 00 | B0 04 00 00 | 00 80 CA 42 | 00 00 00 00 | 64 00 00 00 | "
                                "C8 00 00 00");
  ASSERT_EQ(payload.size(), 26u);
  const auto trade = TradeHeader::fromData(payload);
  ASSERT_TRUE(trade);
  EXPECT_EQ(trade->lastTradedPrice(), dec(101.5));
  EXPECT_EQ(trade->volume(), 1200);
  EXPECT_EQ(trade->avgPrice(), dec(101.25));
  EXPECT_EQ(trade->avgStockPrice(), trade->avgPrice());
  EXPECT_EQ(trade->openInterestVal(), 0);
  EXPECT_EQ(trade->lastTradeTime(), 100);
  EXPECT_EQ(trade->packetIdentifier(), StockHeaderPacket::trade);
  EXPECT_EQ(trade->debugDescription(), "TradeHeader - LTP:101.5- Vol:1200- tradeQty:10- avgStockPrice:101.25- OI:0- "
                                       "lastTrade:100 - lastUpdate:200");
}

TEST(TradeHeader, UnsignedVolumeAndSignedOpenInterest) {
  feed::Trade t;
  t.volume = 0xFFFFFFFFu;
  t.openInterest = -1;
  const auto trade = TradeHeader::fromData(feed::payload(t));
  ASSERT_TRUE(trade);
  EXPECT_EQ(trade->volume(), 4294967295);
  EXPECT_EQ(trade->openInterestVal(), -1);
}

TEST(TradeHeader, ReadsOnlyItsFirst26Bytes) {
  feed::Trade t{.lastPrice = 2450.5f, .tradeQuantity = 7, .volume = 99, .averagePrice = 2440.25f};
  const auto longer = concat(feed::payload(t), std::vector<std::uint8_t>(14, 0xFF));
  const auto trade = TradeHeader::fromData(longer);
  ASSERT_TRUE(trade);
  EXPECT_EQ(trade->lastTradedPrice(), dec(2450.5));
  EXPECT_EQ(trade->debugDescription(), TradeHeader::fromData(feed::payload(t))->debugDescription());
}

TEST(PricePackets, OHLCReadsOpenCloseHighLowInWireOrder) {
  const auto ohlc = OHLCHeader::fromData(hexBytes("00 00 C9 42 | 00 00 CA 42 | 00 00 D2 42 | 00 80 C6 42"));
  ASSERT_TRUE(ohlc);
  EXPECT_EQ(ohlc->openPrice(), dec(100.5));
  EXPECT_EQ(ohlc->closePrice(), dec(101));
  EXPECT_EQ(ohlc->highestPriceOfDay(), dec(105));
  EXPECT_EQ(ohlc->lowestPriceOfDay(), dec(99.25));
  EXPECT_EQ(ohlc->debugDescription(), "OHLCHeader - O:100.5 H:105.0 L:99.25 C:101.0");
}

TEST(PricePackets, PriceKeepsTheFloatsBinaryValue) {
  const auto price = PriceHeader::fromData(hexBytes("66 9A 12 45"));
  ASSERT_TRUE(price);
  EXPECT_EQ(price->lastTradePrice, 2345.65f);
  EXPECT_EQ(static_cast<double>(price->lastTradePrice), 2345.64990234375);
  EXPECT_EQ(price->debugDescription(), "PriceHeader - LTP = 2345.65");
  EXPECT_EQ(price->packetIdentifier(), StockHeaderPacket::price);
}

TEST(PricePackets, PreviousCloseAndFiftyTwoWeek) {
  const auto close = PreviousCloseHeader::fromData(hexBytes("00 00 CB 42 00 00 C8 42 FF FF FF FF"));
  ASSERT_TRUE(close);
  EXPECT_EQ(close->previousClose(), dec(101.5));
  EXPECT_EQ(close->debugDescription(), "PreviousCloseHeader - pClose 101.5- openInterest100.0");

  const auto week = FiftyTwoWeeksHighLowHeader::fromData(hexBytes("00 40 16 43 00 00 B5 42"));
  ASSERT_TRUE(week);
  EXPECT_EQ(week->highDecimal(), dec(150.25));
  EXPECT_EQ(week->lowDecimal(), dec(90.5));
  EXPECT_EQ(week->debugDescription(), "FiftyTwoWeeksHighLowHeader - 90.5-150.25");
}

TEST(IndexHeader, ReadsTheFiveLevels) {
  const feed::Index values{
      .last = 21450.5f, .open = 21300, .previousClose = 21280.75f, .high = 21500.25f, .low = 21250};
  const auto index = IndexHeader::fromData(concat(feed::payload(values), {1, 2, 3, 4}));
  ASSERT_TRUE(index);
  EXPECT_EQ(index->lastTradedPrice(), dec(21450.5));
  EXPECT_EQ(index->open(), dec(21300));
  EXPECT_EQ(index->previousClose(), dec(21280.75));
  EXPECT_EQ(index->todayHigh(), dec(21500.25));
  EXPECT_EQ(index->todayLow(), dec(21250));
  EXPECT_EQ(index->debugDescription(), "IndexHeader - LTP21450.5 - OHLC 21300.0, 21500.25, 21250.0, 21280.75");
  // Previous close alone at payload offset 8.
  auto bytes = std::vector<std::uint8_t>(20, 0);
  const auto hundred = hexBytes("00 00 C8 42");
  std::copy(hundred.begin(), hundred.end(), bytes.begin() + 8);
  EXPECT_EQ(IndexHeader::fromData(bytes)->previousClose(), dec(100));
}

TEST(IndexHeader, ChangeAgainstPreviousClose) {
  const auto rise = IndexHeader::fromData(feed::payload(feed::Index{.last = 210, .previousClose = 200}));
  ASSERT_TRUE(rise);
  const auto d = rise->ltpDiff();
  EXPECT_EQ(d.value, Decimal(10));
  EXPECT_EQ(d.absValue, Decimal(10));
  EXPECT_EQ(d.percentValue, Decimal(5));
  EXPECT_EQ(d.sign, "+");
  EXPECT_EQ(d.priceStrWithPercent(), "+10.00  (5.00%)");

  // A previous close of 0 gives a zero change, not a division by zero.
  const auto unknownClose = IndexHeader::fromData(feed::payload(feed::Index{.last = 100, .previousClose = 0}));
  const auto zero = unknownClose->ltpDiff();
  EXPECT_EQ(zero.value, Decimal(0));
  EXPECT_EQ(zero.percentValue, Decimal(0));
  EXPECT_EQ(zero.sign, "");
}

TEST(TopBidHeader, ReadsTotalsBeforeTheTopOfTheBook) {
  const auto top = TopBidHeader::fromData(
      hexBytes("DC 05 00 00 | 08 07 00 00 | 64 00 00 00 | 32 00 00 00 | 00 00 CB 42 | 00 80 CB 42"));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->totalSellQuantity, 1500u);
  EXPECT_EQ(top->totalBuyQuantity, 1800u);
  EXPECT_EQ(top->topBidQuantity, 100u);
  EXPECT_EQ(top->topAskQuantity, 50u);
  EXPECT_EQ(top->topBidPrice, 101.5f);
  EXPECT_EQ(top->topAskPrice, 101.75f);
  EXPECT_EQ(top->debugDescription(),
            "TopBidHeader - TotalQty: buy:1800 sell:1500; TopQty bid:100 ask:50; TopPrice bid:101.5 ask:101.75");
  feed::TopBid big;
  big.topAskQuantity = 0xFFFFFFFFu;
  EXPECT_EQ(TopBidHeader::fromData(feed::payload(big))->topAskQuantity, 4294967295u);
}

TEST(MarketDepth, ReadsFiveLevelsInWireOrder) {
  const auto level = hexBytes("B0 04 00 00 | 84 03 00 00 | 0C 00 | 09 00 | 00 28 19 45 | 00 30 19 45");
  const auto one = MarketDepthHeader::fromData(level);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->bidQuantity, 1200u);
  EXPECT_EQ(one->sellQuantity, 900u);
  EXPECT_EQ(one->numberOfBuyOrders, 12);
  EXPECT_EQ(one->numberOfSellOrders, 9);
  EXPECT_EQ(one->bidPrice, 2450.5f);
  EXPECT_EQ(one->sellPrice, 2451.0f);
  EXPECT_EQ(one->packetIdentifier(), StockHeaderPacket::marketDepth);
  EXPECT_EQ(one->debugDescription(), "MarketDepthHeader - Bids = 1200, Sell = 900, bidPrice = 2450.5, sellPrice = "
                                     "2451.0, buyers = 12, seller = 9");

  feed::MarketDepth depth;
  for (std::uint32_t i = 0; i < 5; ++i) {
    depth.levels[i] = {.bidQuantity = 100 + i,
                       .askQuantity = 200 + i,
                       .buyOrders = static_cast<std::uint16_t>(i),
                       .sellOrders = 0xFFFF,
                       .bidPrice = 100.0f - static_cast<float>(i),
                       .askPrice = 101.0f + static_cast<float>(i)};
  }
  const auto packet = MaximumBuyingPriceHeader::fromData(concat(feed::payload(depth), std::vector<std::uint8_t>(20)));
  ASSERT_TRUE(packet);
  ASSERT_EQ(packet->arrHeaders.size(), 5u);
  for (std::uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(packet->arrHeaders[i].bidQuantity, 100 + i);
    EXPECT_EQ(packet->arrHeaders[i].sellQuantity, 200 + i);
    EXPECT_EQ(packet->arrHeaders[i].numberOfBuyOrders, i);
    EXPECT_EQ(packet->arrHeaders[i].numberOfSellOrders, 65535);
    EXPECT_EQ(packet->arrHeaders[i].bidPrice, 100.0f - static_cast<float>(i));
    EXPECT_EQ(packet->arrHeaders[i].sellPrice, 101.0f + static_cast<float>(i));
  }
  EXPECT_EQ(packet->packetIdentifier(), StockHeaderPacket::maximumBuyingPrice);
  EXPECT_EQ(packet->debugDescription(), "MaximumBuyingPriceHeader 5");
}

TEST(StatusPackets, CircuitLimitsReadUpperThenLower) {
  const auto limits = CircuitBreakerHeader::fromData(hexBytes("00 00 BE 42 00 00 D2 42 01 02 03 04"));
  ASSERT_TRUE(limits);
  EXPECT_EQ(limits->upperCircuitLimit, 95.0f); // the first float is the upper field, whatever the values
  EXPECT_EQ(limits->lowerCircuitLimit, 105.0f);
  EXPECT_EQ(limits->upperLimit(), dec(95));
  EXPECT_EQ(limits->lowerLimit(), dec(105));
  EXPECT_EQ(
      CircuitBreakerHeader::fromData(feed::payload(feed::CircuitLimits{.upper = 105, .lower = 95}))->debugDescription(),
      "CircuitBreakerHeader - circuitBreaker-95.0-105.0/");
  // The decimal carries the float's binary value, not the text it was sent as.
  const auto band = CircuitBreakerHeader::fromData(feed::payload(feed::CircuitLimits{.upper = 123.45f}));
  EXPECT_NE(band->upperLimit(), dec(123.45));
  EXPECT_EQ(band->upperLimit(), dec(static_cast<double>(123.45f)));
}

TEST(StatusPackets, MarketStatusReadsAnyPayload) {
  const std::vector<std::uint8_t> empty;
  const auto status = MarketStatusHeader::fromData(empty);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->packetIdentifier(), StockHeaderPacket::marketStatus);
  EXPECT_EQ(status->debugDescription(), "MarketStatusHeader marketStatus");
}

TEST(BroadcastHeader, ReadsItsFiveFields) {
  const auto header = BroadcastHeader::fromData(hexBytes("04 D2 04 00 00 00 00 00 00 2A 01 FF"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->exchangeCode, 4);
  EXPECT_EQ(header->scriptIDOne, 1234u);
  EXPECT_EQ(header->scriptIDTwo, 0u);
  EXPECT_EQ(header->nextPacketLength, 42);
  EXPECT_EQ(header->msgCode, 1);
  EXPECT_EQ(header->debugMessageCodeDesc(), "trade");
  EXPECT_EQ(header->packetIdentifier(), StockHeaderPacket::broadcast);
  EXPECT_FALSE(BroadcastHeader::fromData(hexBytes("04 D2 04 00 00 00 00 00 00 2A")));
}

TEST(BroadcastHeader, BytesAbove127ReadAsZero) {
  const auto header = BroadcastHeader::fromData(hexBytes("FF 01 00 00 00 02 00 00 00 80 9D"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->exchangeCode, 0);
  EXPECT_EQ(header->nextPacketLength, 0);
  EXPECT_EQ(header->msgCode, 0);
  EXPECT_EQ(header->scriptIDTwo, 2u);
  EXPECT_EQ(header->debugMessageCodeDesc(), "Unknown");
}

TEST(BroadcastHeader, DebugTextPadsItsColumns) {
  feed::BroadcastMessage m;
  m.add(feed::PacketHeader{.exchangeCode = 1, .scripId = 2885, .scripIdTwo = 7}, feed::Price{.lastPrice = 1});
  const auto header = BroadcastHeader::fromData(m.bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->debugDescription(), "BroadcastHeader  | msgCode: 30 - price" + std::string(13, ' ') +
                                            "| ScripId1: 2885" + std::string(6, ' ') +
                                            "|  Exchange: 1    |  ScripId2: 7     |  length: 15");
}
