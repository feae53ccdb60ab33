#include "Vevirir/Common/InstrumentType.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

using namespace vevirir;

TEST(InstrumentType, ParsesCodesInAnyLetterCase) {
  const std::pair<const char*, std::optional<InstrumentType>> cases[] = {
      {"I", InstrumentType::index},
      {"i", InstrumentType::index},
      {"ES", InstrumentType::stock},
      {"es", InstrumentType::stock},
      {"EQUITY", InstrumentType::stock},
      {"Equity", InstrumentType::stock},
      {"ETF", InstrumentType::etf},
      {"etf", InstrumentType::etf},
      {"FUTIDX", InstrumentType::indexFutures},
      {"OPTIDX", InstrumentType::indexOptions},
      {"futstk", InstrumentType::stockFutures},
      {"optstk", InstrumentType::stockOptions},
      {"", std::nullopt},
      {"EQ", std::nullopt},
      {"ES ", std::nullopt},
      {" ES", std::nullopt},
      {"STOCK", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(fromRawValue<InstrumentType>(text), expected) << text;
  }
}

TEST(InstrumentType, WritesOneCodePerCase) {
  const std::pair<InstrumentType, const char*> cases[] = {
      {InstrumentType::index, "I"},  {InstrumentType::indexFutures, "FUTIDX"}, {InstrumentType::indexOptions, "OPTIDX"},
      {InstrumentType::stock, "ES"}, {InstrumentType::stockFutures, "FUTSTK"}, {InstrumentType::stockOptions, "OPTSTK"},
      {InstrumentType::etf, "ETF"},
  };
  for (const auto& [type, code] : cases) {
    EXPECT_EQ(rawValue(type), code);
    EXPECT_EQ(fromRawValue<InstrumentType>(code), type);
  }
  EXPECT_EQ(rawValue(*fromRawValue<InstrumentType>("Equity")), "ES");
}

TEST(InstrumentType, DerivativeFlags) {
  for (const auto type : allCases<InstrumentType>) {
    const bool derivative = type == InstrumentType::indexFutures || type == InstrumentType::indexOptions ||
                            type == InstrumentType::stockFutures || type == InstrumentType::stockOptions;
    EXPECT_EQ(isAFandOStock(type), derivative) << rawValue(type);
    EXPECT_EQ(isAOption(type) || isAFuture(type), derivative) << rawValue(type);
    EXPECT_FALSE(isAOption(type) && isAFuture(type)) << rawValue(type);
  }
  EXPECT_TRUE(isAOption(InstrumentType::indexOptions));
  EXPECT_TRUE(isAFuture(InstrumentType::stockFutures));
}

TEST(InstrumentType, JSONIsTheCodeString) {
  EXPECT_EQ(foundation::JSONEncoder::encode(std::vector{InstrumentType::stockOptions}).value(), R"(["OPTSTK"])");
  EXPECT_EQ(foundation::JSONDecoder::decode<std::vector<InstrumentType>>(R"(["optidx","Equity"])").value(),
            (std::vector{InstrumentType::indexOptions, InstrumentType::stock}));
  EXPECT_FALSE(foundation::JSONDecoder::decode<std::vector<InstrumentType>>(R"(["STOCK"])"));
  EXPECT_FALSE(foundation::JSONDecoder::decode<std::vector<InstrumentType>>(R"([1])"));
}
