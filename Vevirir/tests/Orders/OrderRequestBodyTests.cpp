#include "Vevirir/Orders/BOReqModel.h"
#include "Vevirir/Orders/OrderReqModel.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::Decimal;
using foundation::JSONEncoder;

namespace {

Decimal dec(const char* text) {
  return Decimal::parse(text).value();
}

OrderReqModel regularOrder(std::optional<Decimal> trigger) {
  return OrderReqModel("B", "NSE", "E", Product::delivery, "2885", 70000, OrderType::stopLossMarket, dec("2950.05"),
                       trigger);
}

BOReqModel bracketOrder() {
  return BOReqModel("S", "NSE", "E", "2885", 10, OrderType::limit, dec("101.50"), std::nullopt, dec("5.25"),
                    dec("2.1"));
}

} // namespace

TEST(OrderReqModel, FreshBodyCarriesTheElevenEntryKeys) {
  EXPECT_EQ(JSONEncoder::encode(regularOrder(dec("2940.00"))).value(),
            R"({"source":"I","txn_type":"B","exchange":"NSE","segment":"E","product":"C","security_id":"2885",)"
            R"("quantity":70000,"validity":"DAY","order_type":"SLM","price":2950.05,"trigger_price":2940})");
  EXPECT_EQ(JSONEncoder::encode(regularOrder(std::nullopt)).value(),
            R"({"source":"I","txn_type":"B","exchange":"NSE","segment":"E","product":"C","security_id":"2885",)"
            R"("quantity":70000,"validity":"DAY","order_type":"SLM","price":2950.05})");
}

TEST(OrderReqModel, ModificationAndDepositoryFields) {
  auto model = regularOrder(std::nullopt);
  model.updateModifyDetails("NL", "112308123456", 3, 7);
  model.updateEdisTransactionId("EDIS-42");
  model.offMarketFlag = true;
  model.channel = "Zizovoruvo";
  EXPECT_EQ(JSONEncoder::encode(model).value(),
            R"({"source":"I","txn_type":"B","exchange":"NSE","segment":"E","product":"C","security_id":"2885",)"
            R"("quantity":70000,"validity":"DAY","order_type":"SLM","price":2950.05,"off_mkt_flag":true,)"
            R"("mkt_type":"NL","order_no":"112308123456","serial_no":3,"group_id":7,"edis_txn_id":"EDIS-42",)"
            R"("edis_auth_mode":"TPIN"})");

  model.updateEdisTransactionId(std::nullopt);
  EXPECT_EQ(model.edisAuthMode, std::nullopt);
  const auto body = JSONEncoder::encode(model).value();
  EXPECT_EQ(body.find("edis"), std::string::npos);
  EXPECT_EQ(body.find("Zizovoruvo"), std::string::npos);
}

TEST(BOReqModel, FreshBodyInTheServersKeyOrder) {
  const auto model = bracketOrder();
  EXPECT_EQ(model.product, "B");
  EXPECT_EQ(JSONEncoder::encode(model).value(),
            R"({"exchange":"NSE","order_type":"LMT","price":101.5,"product":"B","profit_value":5.25,)"
            R"("quantity":10,"security_id":"2885","segment":"E","source":"I","stoploss_value":2.1,)"
            R"("validity":"DAY","txn_type":"S"})");
  const BOReqModel bare("B", "BSE", "E", "500325", 1, OrderType::market, 0, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(JSONEncoder::encode(bare).value(),
            R"({"exchange":"BSE","order_type":"MKT","price":0,"product":"B","quantity":1,"security_id":"500325",)"
            R"("segment":"E","source":"I","validity":"DAY","txn_type":"B"})");
}

TEST(BOReqModel, ModificationCarriesTheLeg) {
  auto model = bracketOrder();
  model.triggerPrice = dec("100.95");
  model.updateModifyDetails("NL", "112308123456", 2, 9, "1", "ALGO-77");
  model.offMarketFlag = true;
  EXPECT_EQ(JSONEncoder::encode(model).value(),
            R"({"exchange":"NSE","order_type":"LMT","price":101.5,"product":"B","profit_value":5.25,)"
            R"("quantity":10,"security_id":"2885","segment":"E","source":"I","stoploss_value":2.1,)"
            R"("off_mkt_flag":true,"mkt_type":"NL","order_no":"112308123456","serial_no":2,"group_id":9,)"
            R"("leg_no":"1","algo_order_no":"ALGO-77","validity":"DAY","txn_type":"S","trigger_price":100.95})");
}
