#include "Vevirir/CompanyPage/CompanyDetailResponseModel.h"
#include "Vevirir/CompanyPage/CompanyPageAPIRouter.h"
#include "Vevirir/tests/Support/SentRequests.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vevirir;
using namespace vevirir::test;
using networking::HTTPMethod;

namespace {

class CompanyPageRouter : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};

} // namespace

TEST_F(CompanyPageRouter, EveryCaseIsAGetWithTheScripInOneQueryPair) {
  struct Case {
    const char* name;
    std::function<CompanyPageAPIRouter(std::int64_t)> make;
    const char* path;
    const char* key;
  };
  const Case cases[] = {
      {"fetchPeers", CompanyPageAPIRouter::fetchPeers, "/data/v1/peers", "id"},
      {"companyDetail", CompanyPageAPIRouter::companyDetail, "/data/v2/zml-details", "ids"},
      {"fundamental", CompanyPageAPIRouter::fundamental, "/data/v1/fundamentals", "id"},
      {"description", CompanyPageAPIRouter::description, "/data/v1/desc", "id"},
      {"priceAlert", CompanyPageAPIRouter::priceAlert, "/data/v1/get-price-alert", "id"},
  };
  for (const auto& c : cases) {
    for (const std::int64_t zmlID : {std::int64_t{5002885}, std::int64_t{0}, std::int64_t{-7}}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(zmlID));
      const auto router = c.make(zmlID);
      expectSentAsDescribed(router, {HTTPMethod::get, c.path, std::string(c.key) + "=" + std::to_string(zmlID)},
                            kPrimaryHosts);
      EXPECT_EQ(router.zmlID(), zmlID);
    }
  }
}

TEST_F(CompanyPageRouter, DetailsReplyDecodesInsideTheEnvelope) {
  const auto reply = answer<CompanyDetailResponseModel>(
      CompanyPageAPIRouter::companyDetail(5002885),
      R"({"results":[{"name":"Arvind Cement","exchange":"NSE","id":"5002885","security_id":2885,"segment":"E",)"
      R"("symbol_name":"ARVCEM","tick_size":0.05,"instrument_type":"es","lot_size":1,"isin":"INE000A01010",)"
      R"("siblings":[{"exchange":"BSE","id":"6500325"}]}]})");
  ASSERT_TRUE(reply) << reply.error().what();
  ASSERT_TRUE(reply->data && reply->data->results);
  const auto& first = reply->data->results->front();
  EXPECT_EQ(first.symbolName, "ARVCEM");
  EXPECT_EQ(first.securityID, 2885);
  EXPECT_EQ(first.instrumentType(), InstrumentType::stock);
  ASSERT_EQ(first.siblings->size(), 1u);
  EXPECT_EQ(first.siblings->front().id, "6500325");
}

TEST_F(CompanyPageRouter, AReplyOfTheWrongShapeFailsTheCall) {
  const auto reply = answer<CompanyDetailResponseModel>(CompanyPageAPIRouter::companyDetail(1),
                                                        R"({"results":[{"security_id":"2885"}]})");
  ASSERT_FALSE(reply);
  EXPECT_EQ(reply.error().kind(), networking::APIClientError::Kind::underlyingError);
}
