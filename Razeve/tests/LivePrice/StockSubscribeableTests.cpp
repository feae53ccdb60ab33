// A screen's rows turned into subscription requests as it appears, changes and disappears.
#include "Razeve/LivePrice/StockSubscribeable.h"

#include <gtest/gtest.h>

using namespace razeve;
using vevirir::InstrumentType;

namespace {

struct Row final : StockDataExtractable {
  Row(std::optional<std::string> id, std::string exchange, std::optional<InstrumentType> type)
      : id(std::move(id)), exchange(std::move(exchange)), type(type) {}
  std::optional<std::string> securityIdentifier() const override { return id; }
  std::string exchangeStr() const override { return exchange; }
  std::optional<InstrumentType> instrumentType() const override { return type; }
  std::optional<std::string> id;
  std::string exchange;
  std::optional<InstrumentType> type;
};

std::shared_ptr<const StockDataExtractable> row(std::optional<std::string> id, std::string exchange,
                                                std::optional<InstrumentType> type) {
  return std::make_shared<Row>(std::move(id), std::move(exchange), type);
}

StockRequestDataModel nse(const std::string& id) {
  return StockRequestDataModel(id, RequestType::stock(Exchange::nseCash));
}

} // namespace

TEST(StockSubscribeableTest, RowsAreSortedIntoStockAndIndexKeys) {
  const auto pair = StockSubscribeable::classify({
      row("1", "NSE", InstrumentType::stock),
      row("2", "nse", InstrumentType::etf),
      row("3", "Nse", std::nullopt),
      row("3", "NSE", InstrumentType::stock), // the same key again
      row("4", "BSE", InstrumentType::stock),
      row("5", "MCX", InstrumentType::stock), // no exchange
      row(std::nullopt, "NSE", InstrumentType::index),
      row("13", "whatever", InstrumentType::index),
      row("40", "", InstrumentType::stockOptions),
  });
  EXPECT_EQ(pair.setStockRequest,
            (StockRequestKeys{nse("1"), nse("2"), nse("3"),
                              StockRequestDataModel("4", RequestType::stock(Exchange::bseCash))}));
  EXPECT_EQ(pair.setIndexRequest, (StockRequestKeys{StockRequestDataModel("13", RequestType::index()),
                                                    StockRequestDataModel("40", RequestType::fAndO())}));
  EXPECT_EQ(StockSubscribeable::classify({}), StockAndIndexRequest{});
}

TEST(StockSubscribeableTest, RequestsFollowAppearanceRowChangesAndDisappearance) {
  rx::PublishSubject<StockSubscribeable::Rows> rows;
  rx::PublishSubject<rx::Unit> appear;
  rx::PublishSubject<rx::Unit> disappear;
  auto manager = std::make_shared<SubscriptionManager>();

  const auto pairs = StockSubscribeable::constructSetStockAndIndexRequest(rows.asDriverOrEmpty());
  const auto results = StockSubscribeable::stockSubscriptionManagerResult(pairs, appear.asDriverOrEmpty(), manager);
  const auto toSubscribe = StockSubscribeable::stocksToSubscribe(results);
  const auto toUnsubscribe = StockSubscribeable::stocksToUnsubscribe(results, disappear.asDriverOrEmpty(), toSubscribe);
  std::vector<StockRequestType> requests;
  rx::DisposeBag bag;
  StockSubscribeable::constuctStockSubscriptionRequest(toSubscribe)
      .drive([&](const StockRequestType& r) { requests.push_back(r); })
      .disposed(bag);
  StockSubscribeable::constuctStockUnsubscribeRequest(toUnsubscribe)
      .drive([&](const StockRequestType& r) { requests.push_back(r); })
      .disposed(bag);

  // A disappearance before anything was subscribed, and rows before the first appearance: nothing.
  disappear.onNext({});
  rows.onNext({row("1", "NSE", InstrumentType::stock)});
  rows.onNext({row("1", "NSE", InstrumentType::stock), row("2", "NSE", InstrumentType::stock)});
  EXPECT_TRUE(requests.empty());

  appear.onNext({});
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], StockRequestType::addScrips({nse("1"), nse("2")}));

  rows.onNext({row("2", "NSE", InstrumentType::stock), row("3", "NSE", InstrumentType::stock)});
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1], StockRequestType::addScrips({nse("3")}));
  EXPECT_EQ(requests[2], StockRequestType::deleteScrips({nse("1")}));

  // Leaving unsubscribes the last subscribed set; coming back subscribes everything shown.
  disappear.onNext({});
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[3], StockRequestType::deleteScrips({nse("3")}));
  appear.onNext({});
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[4], StockRequestType::addScrips({nse("2"), nse("3")}));

  // An empty list drops what was shown and subscribes nothing.
  rows.onNext({});
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[5], StockRequestType::deleteScrips({nse("2"), nse("3")}));
}

TEST(StockSubscribeableTest, IndexSideUsesItsOwnManagerAndRequests) {
  rx::PublishSubject<StockSubscribeable::Rows> rows;
  rx::PublishSubject<rx::Unit> appear;
  auto manager = std::make_shared<SubscriptionManager>();
  const auto results = StockSubscribeable::indexSubscriptionManagerResult(
      StockSubscribeable::constructSetStockAndIndexRequest(rows.asDriverOrEmpty()), appear.asDriverOrEmpty(), manager);
  std::vector<StockRequestType> requests;
  auto d = StockSubscribeable::constuctIndexSubscriptionRequest(StockSubscribeable::stocksToSubscribe(results))
               .drive([&](const StockRequestType& r) { requests.push_back(r); });
  rows.onNext({row("13", "", InstrumentType::index), row("1", "NSE", InstrumentType::stock)});
  appear.onNext({});
  EXPECT_EQ(requests, std::vector<StockRequestType>{
                          StockRequestType::addIndices({StockRequestDataModel("13", RequestType::index())})});
  d.dispose();
}
