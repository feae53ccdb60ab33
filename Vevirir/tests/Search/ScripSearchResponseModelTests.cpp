#include "Vevirir/Search/ScripSearchResponseModel.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace vevirir;
using foundation::JSONDecoder;

namespace {
ScripModel scrip(const char* json) {
  auto decoded = JSONDecoder::decode<ScripModel>(json);
  EXPECT_TRUE(decoded) << json;
  return decoded.value_or(ScripModel{});
}
} // namespace

TEST(ScripSearchResponseModel, ReadsEveryField) {
  const auto decoded = JSONDecoder::decode<ScripSearchResponseModel>(
      R"({"results":[{"id":"5002885","name":"Arvind Cement","isin":"INE000A01010","exchange":"NSE","segment":"E",)"
      R"("security_id":2885,"symbol":"ARVCEM","series":"EQ","matched_identifier":"ARVIND","instrument_type":"es"}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  const auto& s = decoded->results->at(0);
  EXPECT_EQ(s.id, "5002885");
  EXPECT_EQ(s.name, "Arvind Cement");
  EXPECT_EQ(s.isin, "INE000A01010");
  EXPECT_EQ(s.exchange, "NSE");
  EXPECT_EQ(s.segment, "E");
  EXPECT_EQ(s.securityId, 2885);
  EXPECT_EQ(s.symbol, "ARVCEM");
  EXPECT_EQ(s.series, "EQ");
  EXPECT_EQ(s.matchedIdentifier, "ARVIND");
  EXPECT_EQ(s.instrumentType(), InstrumentType::stock);
}

TEST(ScripSearchResponseModel, AbsentNullAndWrongTypes) {
  EXPECT_FALSE(JSONDecoder::decode<ScripSearchResponseModel>("{}")->results);
  EXPECT_FALSE(JSONDecoder::decode<ScripSearchResponseModel>(R"({"results":null})")->results);
  const auto blank = scrip("{}");
  EXPECT_FALSE(blank.id || blank.name || blank.securityId || blank.instrument || blank.instrumentType());
  for (const char* json : {R"({"results":[{"security_id":"2885"}]})", R"({"results":[{"security_id":28.5}]})",
                           R"({"results":[{"name":1}]})", R"({"results":"none"})", R"({"results":{}})"}) {
    EXPECT_FALSE(JSONDecoder::decode<ScripSearchResponseModel>(json)) << json;
  }
}

TEST(ScripSearchResponseModel, InstrumentCodes) {
  EXPECT_EQ(scrip(R"({"instrument_type":"optstk"})").instrumentType(), InstrumentType::stockOptions);
  EXPECT_EQ(scrip(R"({"instrument_type":"OPTIDX"})").instrumentType(), InstrumentType::indexOptions);
  EXPECT_FALSE(scrip(R"({"instrument_type":"OPTCUR"})").instrumentType());
}

TEST(ScripModel, IdentityIsTheIdAlone) {
  const auto a = scrip(R"({"id":"5002885","name":"Arvind Cement"})");
  const auto b = scrip(R"({"id":"5002885","name":"ARVIND CEMENT LTD","exchange":"BSE"})");
  const auto c = scrip(R"({"id":"5002886","name":"Arvind Cement"})");
  const auto noID = scrip(R"({"name":"Arvind Cement"})");
  const auto otherNoID = scrip(R"({"name":"Arvind Cement"})");
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<ScripModel>{}(a), std::hash<ScripModel>{}(b));
  EXPECT_NE(a, c);
  EXPECT_NE(noID, otherNoID);
  EXPECT_FALSE(noID == noID);
  EXPECT_NE(a, noID);

  const std::unordered_set<ScripModel> set{a, b, c};
  EXPECT_EQ(set.size(), 2u);
}
