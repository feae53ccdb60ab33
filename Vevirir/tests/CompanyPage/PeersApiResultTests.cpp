#include "Vevirir/CompanyPage/PeersApiResult.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;
using foundation::JSONEncoder;

TEST(PeersApiResult, ReadsPeersInServerOrder) {
  const auto decoded = JSONDecoder::decode<PeersApiResult>(
      R"({"results":[{"id":5002885,"name":"Arvind Cement","isin":"INE000A01010","one_year_return":12.5,)"
      R"("security_id":2885,"exchange":"NSE","one_year_performance":{"percentage":-3.25}},)"
      R"({"id":5001594,"name":"Kaveri Cement","one_year_performance":null}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  ASSERT_EQ(decoded->results->size(), 2u);
  const auto& first = decoded->results->at(0);
  EXPECT_EQ(first.id, 5002885);
  EXPECT_EQ(first.name, "Arvind Cement");
  EXPECT_EQ(first.isin, "INE000A01010");
  EXPECT_EQ(first.oneYearReturn, 12.5);
  EXPECT_EQ(first.securityID, 2885);
  EXPECT_EQ(first.exchange, "NSE");
  EXPECT_EQ(first.oneYearPerformance->percentage, -3.25);
  EXPECT_EQ(decoded->results->at(1).id, 5001594);
  EXPECT_FALSE(decoded->results->at(1).oneYearPerformance);
}

TEST(PeersApiResult, AbsentAndEmptyShapes) {
  EXPECT_FALSE(JSONDecoder::decode<PeersApiResult>("{}")->results);
  EXPECT_FALSE(JSONDecoder::decode<PeersApiResult>(R"({"results":null})")->results);
  EXPECT_TRUE(JSONDecoder::decode<PeersApiResult>(R"({"results":[]})")->results->empty());

  const auto blank = JSONDecoder::decode<PeersApiResult>(R"({"results":[{}]})");
  ASSERT_TRUE(blank);
  const auto& peer = blank->results->at(0);
  EXPECT_FALSE(peer.id || peer.name || peer.isin || peer.oneYearReturn || peer.securityID || peer.exchange ||
               peer.oneYearPerformance);

  const auto partial = JSONDecoder::decode<Peer>(R"({"id":5,"one_year_return":12.5,"one_year_performance":{}})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->id, 5);
  EXPECT_EQ(partial->oneYearReturn, 12.5);
  ASSERT_TRUE(partial->oneYearPerformance);
  EXPECT_FALSE(partial->oneYearPerformance->percentage);
  EXPECT_FALSE(partial->name || partial->securityID);
}

TEST(PeersApiResult, AValueOfTheWrongTypeFailsTheWholeReply) {
  for (const char* peer :
       {R"({"security_id":"2885"})", R"({"id":"5"})", R"({"id":5.5})", R"({"name":3})", R"({"one_year_return":"12"})",
        R"({"one_year_performance":12})", R"({"one_year_performance":{"percentage":"1"}})"}) {
    EXPECT_FALSE(JSONDecoder::decode<PeersApiResult>(std::string(R"({"results":[{},)") + peer + "]}")) << peer;
  }
}

TEST(OneYearPerformance, WritesThePercentageOnlyWhenPresent) {
  EXPECT_EQ(JSONEncoder::encode(OneYearPerformance(3.25)).value(), R"({"percentage":3.25})");
  EXPECT_EQ(JSONEncoder::encode(OneYearPerformance()).value(), "{}");
  const auto back = JSONDecoder::decode<OneYearPerformance>(JSONEncoder::encode(OneYearPerformance(-0.5)).value());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->percentage, -0.5);
}
