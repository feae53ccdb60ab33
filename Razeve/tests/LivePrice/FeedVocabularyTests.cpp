#include "Razeve/LivePrice/AuthHeader.h"
#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "Razeve/LivePrice/StockRequestDataModel.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace razeve;
using vevirir::fromRawValue;

TEST(StockHeaderPacket, MessageCodesBothWays) {
  const std::pair<std::int64_t, std::optional<StockHeaderPacket>> cases[] = {
      {1, StockHeaderPacket::trade},
      {2, StockHeaderPacket::maximumBuyingPrice},
      {3, StockHeaderPacket::ohlc},
      {5, StockHeaderPacket::index},
      {6, StockHeaderPacket::topBid},
      {29, StockHeaderPacket::marketStatus},
      {30, StockHeaderPacket::price},
      {32, StockHeaderPacket::prevClose},
      {33, StockHeaderPacket::circuitBreaker},
      {35, StockHeaderPacket::initialRequest},
      {36, StockHeaderPacket::fiftyTwoHighLow},
      {0, std::nullopt},
      {4, std::nullopt},
      {37, std::nullopt},
      {-1, std::nullopt},
      {127, std::nullopt},
      {128, std::nullopt},
      {257, std::nullopt},
  };
  for (const auto& [code, kind] : cases) {
    EXPECT_EQ(fromMessageCode(code), kind) << code;
    if (kind) {
      EXPECT_EQ(packetIdentifier(*kind), code);
    }
  }
  EXPECT_EQ(packetIdentifier(StockHeaderPacket::marketDepth), 0);
  EXPECT_EQ(packetIdentifier(StockHeaderPacket::broadcast), 0);
}

TEST(StockHeaderPacket, RawValuesAreTheCaseNamesExactly) {
  EXPECT_EQ(fromRawValue<StockHeaderPacket>("prevClose"), StockHeaderPacket::prevClose);
  EXPECT_EQ(fromRawValue<StockHeaderPacket>("PrevClose"), std::nullopt);
  EXPECT_EQ(fromRawValue<StockHeaderPacket>(""), std::nullopt);
  for (int i = 0; i <= static_cast<int>(StockHeaderPacket::fiftyTwoHighLow); ++i) {
    const auto kind = static_cast<StockHeaderPacket>(i);
    EXPECT_EQ(fromRawValue<StockHeaderPacket>(rawValue(kind)), kind);
  }
  EXPECT_EQ(rawValue(StockHeaderPacket::maximumBuyingPrice), "maximumBuyingPrice");
}

TEST(StockModelBuildable, CutsFieldsOnlyWhollyInside) {
  const std::vector<std::uint8_t> four{1, 2, 3, 4};
  const auto run = StockModelBuildable::arrayBasedOn<float>(0, four);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->bytes.size(), 4u);
  EXPECT_EQ(run->lastIndex, 3);
  EXPECT_FALSE(StockModelBuildable::arrayBasedOn<float>(1, four));
  EXPECT_FALSE(StockModelBuildable::arrayBasedOn<std::uint8_t>(0, four)); // one-byte fields cannot be cut
  EXPECT_FALSE(StockModelBuildable::arrayBasedOn<std::uint16_t>(-1, four));
  std::uint32_t value = 7;
  StockModelBuildable::initializeValueFrom(run->bytes, value);
  EXPECT_EQ(value, 0x04030201u);
  StockModelBuildable::initializeValueFrom(std::span(four).first(2), value); // too short: unchanged
  EXPECT_EQ(value, 0x04030201u);
}

TEST(StockDataBuilderError, DescriptionsAreTheCaseNamesOrTheCarriedText) {
  EXPECT_EQ(StockDataBuilderError::bridgedError("failed to authenticate").localizedDescription(),
            "failed to authenticate");
  EXPECT_EQ(StockDataBuilderError(StockDataBuilderError::Kind::couldNotConstructRequest).localizedDescription(),
            "couldNotConstructRequest");
  EXPECT_STREQ(StockDataBuilderError(StockDataBuilderError::Kind::attempingToReinitialise).what(),
               "attempingToReinitialise");
}

TEST(Exchange, ReadsShortNamesInAnyCase) {
  const std::pair<const char*, std::optional<Exchange>> cases[] = {
      {"NSE", Exchange::nseCash}, {"nse", Exchange::nseCash}, {"Nse", Exchange::nseCash},
      {"BSE", Exchange::bseCash}, {"nseCash", std::nullopt},  {"bseCash", std::nullopt},
      {"NSECASH", std::nullopt},  {"", std::nullopt},         {" NSE", std::nullopt},
  };
  for (const auto& [text, exchange] : cases) {
    EXPECT_EQ(fromRawValue<Exchange>(text), exchange) << text;
  }
  EXPECT_EQ(rawValue(Exchange::bseCash), "bseCash");
}

TEST(RequestType, CodesAndDescriptions) {
  EXPECT_EQ(RequestType::stock(Exchange::nseCash).requestCode(), 1);
  EXPECT_EQ(RequestType::stock(Exchange::bseCash).requestCode(), 4);
  EXPECT_EQ(RequestType::fAndO().requestCode(), 2);
  EXPECT_EQ(RequestType::index().requestCode(), 0);
  EXPECT_EQ(RequestType::stock(Exchange::bseCash).description(), "stock: bseCash");
  EXPECT_EQ(RequestType::fAndO().description(), "fno");
  EXPECT_EQ(RequestType::index().description(), "index");
  EXPECT_NE(RequestType::stock(Exchange::nseCash), RequestType::stock(Exchange::bseCash));
  EXPECT_NE(RequestType::fAndO(), RequestType::index());
}

TEST(StockRequestDataModel, KeysAreSetMembersByIdTextAndKind) {
  std::unordered_set<StockRequestDataModel> keys;
  keys.insert({"2885", RequestType::stock(Exchange::nseCash)});
  keys.insert({"2885", RequestType::fAndO()});
  keys.insert({"2885", RequestType::stock(Exchange::nseCash)});
  EXPECT_EQ(keys.size(), 2u);
  keys.insert({"2885", RequestType::stock(Exchange::bseCash)});
  EXPECT_EQ(keys.size(), 3u);
  // Ids compare as text.
  EXPECT_NE(StockRequestDataModel("022", RequestType::index()), StockRequestDataModel("22", RequestType::index()));
}

TEST(AuthHeader, EncodesAndDecodesUnderItsExactKeys) {
  const AuthHeader header{"client-1",
                          {"auth-value", "key-value", "sso", {"ios", "4.2.0", "device-9", "iPhone", 16, "USER1"}}};
  const auto json = foundation::JSONEncoder::encode(header);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find(R"("authdata":{"Auth":"auth-value","Key":"key-value","ssoToken":"sso","userinfo":{)"),
            std::string::npos);
  EXPECT_NE(json->find(R"("os_version":16)"), std::string::npos);
  const auto back = foundation::JSONDecoder::decode<AuthHeader>(*json);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, header);
}

TEST(AuthHeader, EveryKeyIsRequiredAndTyped) {
  const std::string userInfo =
      R"({"platform":"ios","app_version":"1","device_id":"d","model":"m","os_version":16,"user_id":"u"})";
  const auto object = [&](const std::string& authData) { return R"({"clientid":"c","authdata":)" + authData + "}"; };
  const std::string good = R"({"Auth":"a","Key":"k","ssoToken":"s","userinfo":)" + userInfo + "}";
  EXPECT_TRUE(foundation::JSONDecoder::decode<AuthHeader>(object(good)));
  EXPECT_FALSE(foundation::JSONDecoder::decode<AuthHeader>(
      object(R"({"Auth":"a","Key":"k","userinfo":)" + userInfo + "}"))); // no ssoToken
  EXPECT_FALSE(foundation::JSONDecoder::decode<AuthHeader>(
      object(R"({"auth":"a","Key":"k","ssoToken":"s","userinfo":)" + userInfo + "}"))); // "auth" is not "Auth"
  EXPECT_FALSE(foundation::JSONDecoder::decode<AuthHeader>(
      object(R"({"Auth":"a","Key":"k","ssoToken":"s","userInfo":)" + userInfo + "}")));
  std::string textVersion = good;
  textVersion.replace(textVersion.find("16"), 2, "\"16\"");
  EXPECT_FALSE(foundation::JSONDecoder::decode<AuthHeader>(object(textVersion)));
}
