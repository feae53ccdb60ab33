#include "Vevirir/Common/InstrumentType.h"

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
