#include "Vevirir/CompanyPage/CompanyDetailResponseModel.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::Decimal;
using foundation::JSONDecoder;

TEST(CompanyDetailResponseModel, ReadsAnETFListingWithEveryField) {
  const auto decoded = JSONDecoder::decode<CompanyDetailResponseModel>(
      R"({"results":[{"name":"Nifty Bees","exchange":"NSE","id":"7010","isin":"INF204KB14I2","security_id":10576,)"
      R"("segment":"E","symbol_name":"NIFTYBEES","tick_size":0.01,"instrument_type":"ETF","siblings":[],)"
      R"("expiry_display_date":null,"lot_size":1,"latest_nav":245.31,"latest_aum":31250.5,"expense_ratio":0.04,)"
      R"("tracking_error":0.02,"sebi_category_name":"Index Funds","benchmark_name":"NIFTY 50",)"
      R"("subcategory":"Large Cap","unknown":{"x":1}}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  const auto& r = decoded->results->at(0);
  EXPECT_EQ(r.name, "Nifty Bees");
  EXPECT_EQ(r.exchange, "NSE");
  EXPECT_EQ(r.id, "7010");
  EXPECT_EQ(r.isin, "INF204KB14I2");
  EXPECT_EQ(r.securityID, 10576);
  EXPECT_EQ(r.segment, "E");
  EXPECT_EQ(r.tickSize, Decimal::parse("0.01").value());
  EXPECT_EQ(r.instrumentType(), InstrumentType::etf);
  EXPECT_TRUE(r.siblings && r.siblings->empty());
  EXPECT_FALSE(r.expiryDisplayDate);
  EXPECT_EQ(r.lotSize, 1);
  EXPECT_EQ(r.latestNav, 245.31);
  EXPECT_EQ(r.latestAum, 31250.5);
  EXPECT_EQ(r.expenseRatio, 0.04);
  EXPECT_EQ(r.trackingError, 0.02);
  EXPECT_EQ(r.sebiCategoryName, "Index Funds");
  EXPECT_EQ(r.benchmarkName, "NIFTY 50");
  EXPECT_EQ(r.subcategory, "Large Cap");
}

TEST(CompanyDetailResponseModel, AbsentAndNullLeaveFieldsEmpty) {
  const auto empty = JSONDecoder::decode<CompanyDetailResponseModel>("{}");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->results);
  const auto none = JSONDecoder::decode<CompanyDetailResponseModel>(R"({"results":[]})");
  ASSERT_TRUE(none && none->results);
  EXPECT_TRUE(none->results->empty());

  const auto blank = JSONDecoder::decode<CompanyDetailResult>(
      R"({"name":null,"security_id":null,"tick_size":null,"siblings":null,"latest_nav":null})");
  ASSERT_TRUE(blank);
  EXPECT_FALSE(blank->name || blank->securityID || blank->tickSize || blank->siblings || blank->latestNav);
  EXPECT_FALSE(blank->instrumentType());
}

TEST(CompanyDetailResponseModel, TickSizeIsExact) {
  const auto r = JSONDecoder::decode<CompanyDetailResult>(R"({"tick_size":0.05})");
  ASSERT_TRUE(r && r->tickSize);
  EXPECT_EQ(r->tickSize->toString(), "0.05");
  EXPECT_EQ(*r->tickSize * Decimal(20), Decimal(1));
}

TEST(CompanyDetailResponseModel, InstrumentCodeReadsInAnyCase) {
  const std::pair<const char*, std::optional<InstrumentType>> cases[] = {
      {R"({"instrument_type":"EQUITY"})", InstrumentType::stock},
      {R"({"instrument_type":"eQuItY"})", InstrumentType::stock},
      {R"({"instrument_type":"Es"})", InstrumentType::stock},
      {R"({"instrument_type":"etf"})", InstrumentType::etf},
      {R"({"instrument_type":"optidx"})", InstrumentType::indexOptions},
      {R"({"instrument_type":"BOND"})", std::nullopt},
      {R"({"instrument_type":""})", std::nullopt},
      {R"({"instrument_type":null})", std::nullopt},
      {"{}", std::nullopt},
  };
  for (const auto& [json, expected] : cases) {
    const auto r = JSONDecoder::decode<CompanyDetailResult>(json);
    ASSERT_TRUE(r) << json;
    EXPECT_EQ(r->instrumentType(), expected) << json;
  }
}

TEST(CompanyDetailResponseModel, AValueOfTheWrongTypeFailsTheWholeReply) {
  for (const char* json : {
           R"({"results":[{"security_id":"2885"}]})",
           R"({"results":[{"id":5002885}]})",
           R"({"results":[{"lot_size":1.5}]})",
           R"({"results":[{"tick_size":"0.05"}]})",
           R"({"results":[{"siblings":{"exchange":"BSE"}}]})",
           R"({"results":[{"siblings":[{"id":7}]}]})",
           R"({"results":{}})",
       }) {
    EXPECT_FALSE(JSONDecoder::decode<CompanyDetailResponseModel>(json)) << json;
  }
}

TEST(CompanyDetailResponseModel, SiblingsKeepTheirTexts) {
  const auto r = JSONDecoder::decode<CompanyDetailResult>(R"({"siblings":[{"exchange":"BSE","id":"6500325"},{}]})");
  ASSERT_TRUE(r && r->siblings);
  ASSERT_EQ(r->siblings->size(), 2u);
  EXPECT_EQ(r->siblings->at(0).exchange, "BSE");
  EXPECT_EQ(r->siblings->at(0).id, "6500325");
  EXPECT_FALSE(r->siblings->at(1).exchange || r->siblings->at(1).id);
}

TEST(CompanyDetailResponseModel, BuiltFromAHoldingStoresTheInstrumentCode) {
  const CompanyDetailResult stock("Arvind Cement", "NSE", "5002885", "INE000A01010", 2885, "E", "ARVCEM",
                                  Decimal::parse("0.05").value(), InstrumentType::stock,
                                  std::vector<Sibling>{Sibling("BSE", "6500325")}, std::nullopt, 1);
  EXPECT_EQ(stock.instrumentType(), InstrumentType::stock);
  EXPECT_EQ(stock.securityID, 2885);
  EXPECT_FALSE(stock.latestNav || stock.latestAum || stock.expenseRatio || stock.trackingError || stock.benchmarkName ||
               stock.sebiCategoryName || stock.subcategory);

  CompanyDetailResult plain(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(plain.instrumentType());
  plain.latestNav = 10.5;
  EXPECT_EQ(plain.latestNav, 10.5);
}
