#include "Razeve/LivePrice/StockRequestType.h"

#include <gtest/gtest.h>

using namespace razeve;
using vevirir::InstrumentType;

namespace {
const StockRequestDataModel reliance("2885", RequestType::stock(Exchange::nseCash));
const StockRequestDataModel infy("1594", RequestType::stock(Exchange::nseCash));
const StockRequestDataModel nifty("13", RequestType::index());
} // namespace

TEST(StockRequestType, CodesIndexCodeAndWatchlistName) {
  const std::pair<StockRequestType, std::optional<std::int8_t>> cases[] = {
      {StockRequestType::addScrips({reliance}), 12},
      {StockRequestType::addMBPScrip(reliance), 23},
      {StockRequestType::addIndices({nifty}), 24},
      {StockRequestType::deleteScrips({reliance}), 13},
      {StockRequestType::deleteMBPScrip(reliance), 25},
      {StockRequestType::deleteIndices({nifty}), 28},
      {StockRequestType::fetchOrders(), std::nullopt},
      {StockRequestType::stopOrderBroadcast(), std::nullopt},
      {StockRequestType::stopWatchlistBroadcast(), std::nullopt},
  };
  for (const auto& [request, code] : cases) {
    EXPECT_EQ(request.requestCode(), code) << request.description();
    EXPECT_EQ(request.indexCode(), -1);
    EXPECT_EQ(request.watchlistName(), "");
  }
}

TEST(StockRequestType, AnAddAndItsDeleteHashAlikeButDiffer) {
  const StockRequestKeys keys{reliance, infy};
  const std::pair<StockRequestType, StockRequestType> pairs[] = {
      {StockRequestType::addScrips(keys), StockRequestType::deleteScrips(keys)},
      {StockRequestType::addIndices(keys), StockRequestType::deleteIndices(keys)},
      {StockRequestType::addMBPScrip(reliance), StockRequestType::deleteMBPScrip(reliance)},
  };
  for (const auto& [add, remove] : pairs) {
    EXPECT_EQ(add.hashValue(), remove.hashValue()) << add.description();
    EXPECT_NE(add, remove);
  }
  // The same set under scrips and indices: different requests, different codes fed to the hash.
  EXPECT_NE(StockRequestType::addScrips(keys), StockRequestType::addIndices(keys));
  EXPECT_NE(StockRequestType::addScrips(keys).hashValue(), StockRequestType::addIndices(keys).hashValue());
}

TEST(StockRequestType, SetsCompareAndHashWhateverTheirOrder) {
  StockRequestKeys forward;
  forward.insert(reliance);
  forward.insert(infy);
  forward.insert(nifty);
  StockRequestKeys backward;
  backward.insert(nifty);
  backward.insert(infy);
  backward.insert(reliance);
  EXPECT_EQ(StockRequestType::addScrips(forward), StockRequestType::addScrips(backward));
  EXPECT_EQ(StockRequestType::addScrips(forward).hashValue(), StockRequestType::addScrips(backward).hashValue());
  EXPECT_NE(StockRequestType::addScrips({reliance}), StockRequestType::addScrips({infy}));
}

TEST(StockRequestType, KindsWithoutPayloadDifferFromEachOther) {
  const StockRequestType plain[] = {StockRequestType::fetchOrders(), StockRequestType::stopOrderBroadcast(),
                                    StockRequestType::stopWatchlistBroadcast()};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(plain[i], plain[i]);
    EXPECT_EQ(plain[i].hashValue(), plain[i].hashValue());
    for (std::size_t j = i + 1; j < 3; ++j) {
      EXPECT_NE(plain[i], plain[j]);
      EXPECT_NE(plain[i].hashValue(), plain[j].hashValue());
    }
  }
}

TEST(StockRequestType, Descriptions) {
  EXPECT_EQ(StockRequestType::addScrips({reliance}).description(), "subscribing to 2885 of type\n stock: nseCash");
  EXPECT_EQ(StockRequestType::deleteScrips({nifty}).description(), "unsubscribing to 13 of type\n index");
  EXPECT_EQ(StockRequestType::deleteMBPScrip(reliance).description(), "subscribing to 2885 of type\n stock: nseCash");
  EXPECT_EQ(StockRequestType::addScrips({}).description(), "");
  EXPECT_EQ(StockRequestType::addIndices({nifty, reliance}).description().size(),
            std::string("subscribing to 13 of type\n index").size() +
                std::string("subscribing to 2885 of type\n stock: nseCash").size());
  EXPECT_EQ(StockRequestType::fetchOrders().description(), "Order Broadcast Reqeust\n");
  EXPECT_EQ(StockRequestType::stopOrderBroadcast().description(), "Stop Order Broadcast Request\n");
  EXPECT_EQ(StockRequestType::stopWatchlistBroadcast().description(), "Stop Watchlist Broadcast Request\n");
}

TEST(StockRequestDataModelFactories, ByInstrumentType) {
  using Key = std::optional<StockRequestDataModel>;
  auto make = [](std::optional<InstrumentType> type, std::optional<std::string_view> exchange) {
    return StockRequestDataModel::instanceFrom("2885", type, exchange);
  };
  EXPECT_EQ(make(InstrumentType::stock, "NSE"), Key(reliance));
  EXPECT_EQ(make(InstrumentType::stock, "bse"), Key({"2885", RequestType::stock(Exchange::bseCash)}));
  EXPECT_EQ(make(InstrumentType::etf, "Nse"), Key(reliance));
  EXPECT_EQ(make(InstrumentType::stock, "nseCash"), std::nullopt);
  EXPECT_EQ(make(InstrumentType::stock, ""), std::nullopt);
  EXPECT_EQ(make(InstrumentType::stock, std::nullopt), std::nullopt);
  EXPECT_EQ(make(InstrumentType::index, "XYZ"), Key({"2885", RequestType::index()}));
  for (const auto type : {InstrumentType::indexFutures, InstrumentType::indexOptions, InstrumentType::stockFutures,
                          InstrumentType::stockOptions}) {
    EXPECT_EQ(make(type, std::nullopt), Key({"2885", RequestType::fAndO()}));
  }
  EXPECT_EQ(make(std::nullopt, "NSE"), std::nullopt);
  EXPECT_EQ(StockRequestDataModel::instanceFrom("", InstrumentType::index, std::nullopt)->stockSecurityID, "");
}

TEST(StockRequestDataModelFactories, ByChartSegment) {
  using Key = std::optional<StockRequestDataModel>;
  EXPECT_EQ(StockRequestDataModel::instanceFromSegment("2885", ChartSegmentType::fno, std::nullopt),
            Key({"2885", RequestType::fAndO()}));
  EXPECT_EQ(StockRequestDataModel::instanceFromSegment("2885", ChartSegmentType::equity, "NSE"), Key(reliance));
  EXPECT_EQ(StockRequestDataModel::instanceFromSegment("2885", ChartSegmentType::equity, "MCX"), std::nullopt);
  EXPECT_EQ(StockRequestDataModel::instanceFromSegment("13", ChartSegmentType::index, std::nullopt), Key(nifty));
  EXPECT_EQ(StockRequestDataModel::instanceFromSegment("2885", std::nullopt, "NSE"), std::nullopt);
  EXPECT_EQ(vevirir::fromRawValue<ChartSegmentType>("D"), ChartSegmentType::fno);
  EXPECT_EQ(vevirir::fromRawValue<ChartSegmentType>("d"), std::nullopt);
}
