#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/ScripDataHolder.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/StockDataParser.h"
#include "Razeve/LivePrice/TopBidHeader.h"
#include "Razeve/LivePrice/TradeHeader.h"
#include "sandbox/feed/BroadcastPackets.h"

#include <gtest/gtest.h>

#include <thread>

using namespace razeve;
using foundation::Decimal;
namespace feed = sandbox::feed;

namespace {

template <class Model, class Packet>
std::shared_ptr<const Model> model(const Packet& packet) {
  return std::make_shared<const Model>(*Model::fromData(feed::payload(packet)));
}

std::shared_ptr<const TradeHeader> trade(float price, std::uint32_t volume = 0) {
  return model<TradeHeader>(feed::Trade{.lastPrice = price, .volume = volume});
}
std::shared_ptr<const PreviousCloseHeader> previousClose(float price) {
  return model<PreviousCloseHeader>(feed::PreviousClose{.previousClose = price});
}

// Files what the parser delivers into one holder per scrip, as the hub does.
class HolderFiler final : public StockDataParserDelegate {
public:
  void stockDataReceived(std::shared_ptr<const StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override {
    auto& holder = holders[std::to_string(exchangeCode) + scripID];
    if (!holder) {
      holder = std::make_shared<ScripDataHolder>();
    }
    const auto kind = result->packetIdentifier();
    holder->addValueFor(kind, std::move(result));
  }
  void partiallyParsedHeaders() override {}
  std::map<std::string, std::shared_ptr<ScripDataHolder>> holders;
};

} // namespace

TEST(ScripDataHolder, KeepsTheNewestPacketOfEachKind) {
  ScripDataHolder holder;
  holder.addValueFor(StockHeaderPacket::trade, trade(101.5, 10));
  holder.addValueFor(StockHeaderPacket::prevClose, previousClose(100));
  holder.addValueFor(StockHeaderPacket::trade, trade(105.5, 20));

  ASSERT_TRUE(holder.tradeHeader());
  EXPECT_EQ(holder.tradeHeader()->volume(), 20);
  EXPECT_EQ(holder.ltp(), Decimal::fromDouble(105.5));
  EXPECT_EQ(holder.pClose(), Decimal(100)); // the earlier previous close stays
  const auto change = holder.ltpDiff();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->value, Decimal::fromDouble(5.5));
  EXPECT_EQ(change->percentValue, Decimal::fromDouble(5.5));
  EXPECT_EQ(change->sign, "+");
  EXPECT_EQ(change->absString, "5.50");
  EXPECT_EQ(change->percentStr, "5.50%");
}

TEST(ScripDataHolder, ChangeNeedsBothPacketsAndAPreviousCloseAboveZero) {
  ScripDataHolder onlyTrade;
  onlyTrade.addValueFor(StockHeaderPacket::trade, trade(101));
  EXPECT_TRUE(onlyTrade.ltp());
  EXPECT_FALSE(onlyTrade.pClose());
  EXPECT_FALSE(onlyTrade.ltpDiff());

  ScripDataHolder onlyClose;
  onlyClose.addValueFor(StockHeaderPacket::prevClose, previousClose(99));
  EXPECT_FALSE(onlyClose.ltp());
  EXPECT_FALSE(onlyClose.ltpDiff());

  ScripDataHolder zeroClose;
  zeroClose.addValueFor(StockHeaderPacket::trade, trade(105.5));
  zeroClose.addValueFor(StockHeaderPacket::prevClose, previousClose(0));
  const auto change = zeroClose.ltpDiff();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->value, Decimal(0));
  EXPECT_EQ(change->percentValue, Decimal(0));
  EXPECT_EQ(change->sign, "");

  ScripDataHolder fall;
  fall.addValueFor(StockHeaderPacket::trade, trade(190));
  fall.addValueFor(StockHeaderPacket::prevClose, previousClose(200));
  EXPECT_EQ(fall.ltpDiff()->priceStrWithPercent(), "-10.00  (5.00%)");
  EXPECT_EQ(fall.ltpDiff()->percentValueWithSign, Decimal(-5));
}

TEST(ScripDataHolder, TheDictionaryViewKeysPacketsByTheirKindsText) {
  ScripDataHolder holder;
  EXPECT_TRUE(holder.dictData().empty());
  const auto first = trade(101.5);
  const auto close = previousClose(100);
  holder.addValueFor(StockHeaderPacket::trade, first);
  holder.addValueFor(StockHeaderPacket::prevClose, close);
  const auto view = holder.dictData();
  using Entries = std::map<std::string, ScripDataHolder::Packet, std::less<>>;
  EXPECT_EQ(view, (Entries{{"prevClose", close}, {"trade", first}}));

  // The view is a copy; writing through it files each packet under the kind its key names, and skips other keys.
  const auto second = trade(105.5);
  holder.setDictData({{"trade", second}, {"noSuchKind", close}});
  EXPECT_EQ(view.at("trade"), first);
  EXPECT_EQ(holder.tradeHeader(), second);
  EXPECT_EQ(holder.dictData(), (Entries{{"prevClose", close}, {"trade", second}}));
}

TEST(ScripDataHolder, FetchesOnlyTheExpectedType) {
  ScripDataHolder holder;
  EXPECT_EQ(holder.tradeHeader(), nullptr);
  holder.addValueFor(StockHeaderPacket::trade, trade(1));
  EXPECT_EQ(holder.fetchValueFor<IndexHeader>(StockHeaderPacket::trade), nullptr);
  EXPECT_NE(holder.fetchValueFor<TradeHeader>(StockHeaderPacket::trade), nullptr);
  holder.addValueFor(StockHeaderPacket::circuitBreaker, model<CircuitBreakerHeader>(feed::CircuitLimits{.upper = 9}));
  ASSERT_TRUE(holder.circuitLimitHeader());
  EXPECT_EQ(holder.circuitLimitHeader()->upperCircuitLimit, 9.0f);
  EXPECT_EQ(holder.indexHeader(), nullptr);
}

TEST(ScripDataHolder, FilledFromParsedMessagesPerScrip) {
  auto filer = std::make_shared<HolderFiler>();
  StockDataParser parser;
  parser.setDelegate(filer);
  const feed::PacketHeader reliance{.exchangeCode = 1, .scripId = 2885};
  const feed::PacketHeader relianceBse{.exchangeCode = 4, .scripId = 2885};
  feed::BroadcastMessage first;
  first.add(reliance, feed::Trade{.lastPrice = 2450, .volume = 10})
      .add(reliance, feed::PreviousClose{.previousClose = 2400})
      .add(relianceBse, feed::Trade{.lastPrice = 2449})
      .add(reliance, feed::TopBid{.totalBuyQuantity = 77});
  parser.constructResponseModels(first.bytes);
  feed::BroadcastMessage second;
  second.add(reliance, feed::Trade{.lastPrice = 2460, .volume = 12});
  parser.constructResponseModels(second.bytes);

  ASSERT_EQ(filer->holders.size(), 2u);
  const auto& nse = *filer->holders.at("12885");
  EXPECT_EQ(nse.ltp(), Decimal(2460));
  EXPECT_EQ(nse.tradeHeader()->volume(), 12);
  EXPECT_EQ(nse.pClose(), Decimal(2400));
  EXPECT_EQ(nse.ltpDiff()->value, Decimal(60));
  EXPECT_EQ(nse.ltpDiff()->percentValue, Decimal::fromDouble(2.5));
  EXPECT_EQ(nse.fetchValueFor<TopBidHeader>(StockHeaderPacket::topBid)->totalBuyQuantity, 77u);
  EXPECT_EQ(filer->holders.at("42885")->ltp(), Decimal(2449));
  EXPECT_FALSE(filer->holders.at("42885")->ltpDiff());
}

TEST(ScripDataHolder, ReadersSeeWhatAnotherThreadFiled) {
  auto holder = std::make_shared<ScripDataHolder>();
  std::thread writer([holder] {
    for (int i = 1; i <= 2000; ++i) {
      holder->addValueFor(StockHeaderPacket::trade, trade(static_cast<float>(i)));
    }
  });
  Decimal last;
  while (last != Decimal(2000)) {
    if (auto ltp = holder->ltp()) {
      EXPECT_GE(*ltp, last); // filings land in order
      last = *ltp;
    }
  }
  writer.join();
}

TEST(CacheEntries, KeysCompareByTypeAndValue) {
  const CustomKey<std::string> a("A");
  const CustomKey<std::string> sameA("A");
  const CustomKey<std::string> b("B");
  const CustomKey<int> number(1);
  const CustomValue<int> other(1);
  EXPECT_TRUE(a.isEqual(&sameA));
  EXPECT_EQ(a.hash(), sameA.hash());
  EXPECT_FALSE(a.isEqual(&b));
  EXPECT_FALSE(a.isEqual(&number));
  EXPECT_FALSE(a.isEqual(&other));
  EXPECT_FALSE(a.isEqual(nullptr));
}

TEST(CacheEntries, AccessIsOneFlagAndContentIsNeverDiscarded) {
  CustomValue<std::shared_ptr<ScripDataHolder>> value(std::make_shared<ScripDataHolder>());
  EXPECT_TRUE(value.beginContentAccess());
  EXPECT_FALSE(value.beginContentAccess());
  EXPECT_FALSE(value.isContentDiscarded());
  value.endContentAccess();
  EXPECT_TRUE(value.beginContentAccess());
  value.discardContentIfPossible();
  EXPECT_FALSE(value.isContentDiscarded());
  EXPECT_NE(value.value, nullptr);
}
