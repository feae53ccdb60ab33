#include "Vevirir/Orders/COReqModel.h"
#include "Vevirir/Orders/OrderActionModel.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::Decimal;
using foundation::JSONEncoder;

namespace {

// An order book entry with every value an action needs.
constexpr const char* kOrder =
    R"({"order_no":"112308123456","txn_type":"S","exchange":"NSE","segment":"E","product":"B",)"
    R"("security_id":"2885","quantity":100,"remaining_quantity":60,"validity":"DAY","order_type":"SL",)"
    R"("price":250.5,"trigger_price":249.5,"off_mkt_flag":"N","serial_no":3,"group_id":7,"mkt_type":"NL",)"
    R"("status":"Pending","leg_no":"2","algo_ord_no":"ALGO-1"})";

Order order(const std::string& json = kOrder) {
  return foundation::JSONDecoder::decode<Order>(json).value();
}

} // namespace

TEST(OrderActionModel, CopiesTheOrdersTermsWithTheRemainingQuantity) {
  const auto model = OrderActionModel::fromOrderDetails(order());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->productType(), "bracket");
  EXPECT_EQ(JSONEncoder::encode(*model).value(),
            R"({"exchange":"NSE","group_id":7,"mkt_type":"NL","off_mkt_flag":"false","order_no":"112308123456",)"
            R"("order_type":"SL","price":250.5,"product":"B","quantity":60,"security_id":"2885","segment":"E",)"
            R"("serial_no":3,"source":"I","trigger_price":249.5,"txn_type":"S","validity":"DAY",)"
            R"("algo_order_no":"ALGO-1","leg_no":"2"})");
}

TEST(OrderActionModel, AfterMarketComesFromTheStatusNotTheOrdersFlag) {
  const std::pair<RMSOrderType, const char*> cases[] = {
      {RMSOrderType::pendingAmo, "true"}, {RMSOrderType::modifiedAmo, "true"}, {RMSOrderType::cancelledAmo, "true"},
      {RMSOrderType::pending, "false"},   {RMSOrderType::traded, "false"},     {RMSOrderType::rejected, "false"},
  };
  for (const auto& [status, flag] : cases) {
    auto o = order();
    o.orderStatus = status;
    o.marketFlag = "Y";
    EXPECT_EQ(OrderActionModel::fromOrderDetails(o)->offMarketFlag(), flag);
  }
}

TEST(OrderActionModel, NoModelWithoutAnyRequiredValue) {
  const std::vector<std::function<void(Order&)>> drops = {
      [](Order& o) { o.orderNumber.reset(); },       [](Order& o) { o.transactionType.reset(); },
      [](Order& o) { o.exchange.reset(); },          [](Order& o) { o.segment.reset(); },
      [](Order& o) { o.product.reset(); },           [](Order& o) { o.securityId.reset(); },
      [](Order& o) { o.remainingQuantity.reset(); }, [](Order& o) { o.validity.reset(); },
      [](Order& o) { o.orderType.reset(); },         [](Order& o) { o.tradedPrice.reset(); },
      [](Order& o) { o.triggerPrice.reset(); },      [](Order& o) { o.marketFlag.reset(); },
      [](Order& o) { o.serialNumber.reset(); },      [](Order& o) { o.groupId.reset(); },
      [](Order& o) { o.marketType.reset(); },        [](Order& o) { o.orderStatus.reset(); },
  };
  for (std::size_t i = 0; i < drops.size(); ++i) {
    auto o = order();
    drops[i](o);
    EXPECT_FALSE(OrderActionModel::fromOrderDetails(o)) << i;
  }
  // The leg and algorithm numbers are not required.
  auto o = order();
  o.legNo.reset();
  o.algoOrderNumber.reset();
  const auto model = OrderActionModel::fromOrderDetails(o);
  ASSERT_TRUE(model);
  EXPECT_EQ(JSONEncoder::encode(*model).value().find("leg_no"), std::string::npos);
}

TEST(OrderActionModel, LegAndAlgorithmNumbersByProduct) {
  const std::tuple<Product, bool, bool> cases[] = {
      {Product::bracket, true, true},    {Product::cover, false, true},      {Product::delivery, false, false},
      {Product::intraday, false, false}, {Product::overnight, false, false},
  };
  for (const auto& [product, algo, leg] : cases) {
    auto o = order();
    o.product = product;
    auto model = OrderActionModel::fromOrderDetails(o).value();
    const auto body = JSONEncoder::encode(model).value();
    EXPECT_EQ(body.find("\"algo_order_no\"") != std::string::npos, algo) << body;
    EXPECT_EQ(body.find("\"leg_no\"") != std::string::npos, leg) << body;
    // The detail screen sets the leg itself before an exit.
    model.legNumber = "9";
    EXPECT_NE(JSONEncoder::encode(model).value().find(R"("leg_no":"9")"), std::string::npos);
  }
}

TEST(COReqModel, FreshLimitOrderCarriesTenKeys) {
  const COReqModel model("B", "NSE", "E", "2885", 10, OrderType::limit, Decimal(250), std::nullopt);
  EXPECT_EQ(JSONEncoder::encode(model).value(),
            R"({"source":"I","txn_type":"B","exchange":"NSE","segment":"E","product":"V","security_id":"2885",)"
            R"("quantity":10,"price":250,"validity":"DAY","order_type":"LMT"})");
}

TEST(COReqModel, ModifyDetailsAndTriggerPrice) {
  COReqModel model("S", "BSE", "E", "500325", 1, OrderType::stopLoss, Decimal::parse("101.5").value(),
                   Decimal::parse("101.05").value());
  model.updateModifyDetails("", "", 0, 0, "");
  EXPECT_EQ(JSONEncoder::encode(model).value(),
            R"({"source":"I","txn_type":"S","exchange":"BSE","segment":"E","product":"V","security_id":"500325",)"
            R"("quantity":1,"price":101.5,"validity":"DAY","order_type":"SL","trigger_price":101.05,)"
            R"("mkt_type":"","order_no":"","serial_no":0,"group_id":0,"leg_no":""})");
}
