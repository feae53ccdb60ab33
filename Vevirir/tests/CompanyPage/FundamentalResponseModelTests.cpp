#include "Vevirir/CompanyPage/FundamentalResponseModel.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

TEST(FundamentalResponseModel, ReadsEveryFigure) {
  const auto decoded = JSONDecoder::decode<FundamentalResponseModel>(
      R"({"results":[{"co_code":476,"yrc":"202403","eps":58.2,"pe":24.1,"peg":1.3,"dividend_yield":0.8,)"
      R"("current_ratio":1.1,"debt_equity_ratio":0.35,"ebitda_growth":12.4,"pat_growth":9.9,"netsales_growth":7,)"
      R"("quick_ratio":0.9,"book_value":412.75,"face_value":10,"return_on_equity":14.2,"pb_ratio":3.4,)"
      R"("divident_per_share":11.5,"industry_name":"Cement","mcap_type":"Large Cap","mcap":83412.6,)"
      R"("short_description":"Makes cement.","name":"Arvind Cement","security_id":2885}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  const auto& f = decoded->results->at(0);
  EXPECT_EQ(f.coCode, 476);
  EXPECT_EQ(f.yrc, "202403");
  EXPECT_EQ(f.eps, 58.2);
  EXPECT_EQ(f.pe, 24.1);
  EXPECT_EQ(f.peg, 1.3);
  EXPECT_EQ(f.dividendYield, 0.8);
  EXPECT_EQ(f.currentRatio, 1.1);
  EXPECT_EQ(f.debtEquityRatio, 0.35);
  EXPECT_EQ(f.ebitdaGrowth, 12.4);
  EXPECT_EQ(f.patGrowth, 9.9);
  EXPECT_EQ(f.netsalesGrowth, 7.0);
  EXPECT_EQ(f.quickRatio, 0.9);
  EXPECT_EQ(f.bookValue, 412.75);
  EXPECT_EQ(f.faceValue, 10);
  EXPECT_EQ(f.returnOnEquity, 14.2);
  EXPECT_EQ(f.pbRatio, 3.4);
  EXPECT_EQ(f.dividentPerShare, 11.5);
  EXPECT_EQ(f.industryName, "Cement");
  EXPECT_EQ(f.mcapType, "Large Cap");
  EXPECT_EQ(f.mcap, 83412.6);
  EXPECT_EQ(f.shortDescription, "Makes cement.");
  EXPECT_EQ(f.name, "Arvind Cement");
  EXPECT_EQ(f.securityID, 2885);
}

TEST(FundamentalResponseModel, AbsentNullAndMisspeltKeysLeaveFieldsEmpty) {
  const auto empty = JSONDecoder::decode<FundamentalResponseModel>("{}");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->results);

  const auto f = JSONDecoder::decode<FundamentalResult>(R"({"pe":null,"dividend_per_share":4.5,"face_value":null})");
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->pe || f->dividentPerShare || f->faceValue || f->coCode || f->name || f->mcap);
}

TEST(FundamentalResponseModel, FaceValueIsWholeWhileOtherFiguresMayBeFractions) {
  EXPECT_TRUE(JSONDecoder::decode<FundamentalResult>(R"({"face_value":2,"book_value":412.75})"));
  EXPECT_TRUE(JSONDecoder::decode<FundamentalResult>(R"({"book_value":412})"));
  for (const char* json : {R"({"face_value":2.5})", R"({"co_code":4.5})", R"({"security_id":1.5})", R"({"pe":"24.1"})",
                           R"({"name":7})", R"({"mcap":"big"})"}) {
    EXPECT_FALSE(JSONDecoder::decode<FundamentalResponseModel>(std::string(R"({"results":[)") + json + "]}")) << json;
  }
}

TEST(FundamentalDescriptionResponseModel, ReadsParagraphsAndRefusesASingleText) {
  const auto decoded = JSONDecoder::decode<FundamentalDescriptionResponseModel>(
      R"({"results":[{"long_description":["First paragraph.","Second paragraph."]}]})");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->results->at(0).longDescription,
            (std::vector<std::string>{"First paragraph.", "Second paragraph."}));

  const auto empty =
      JSONDecoder::decode<FundamentalDescriptionResponseModel>(R"({"results":[{"long_description":[]}]})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->results->at(0).longDescription->empty());

  const auto absent = JSONDecoder::decode<FundamentalDescriptionResponseModel>(R"({"results":[{}]})");
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->results->at(0).longDescription);

  EXPECT_FALSE(
      JSONDecoder::decode<FundamentalDescriptionResponseModel>(R"({"results":[{"long_description":"One text."}]})"));
}
