#include "Razeve/Infrastructure/ByteData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using foundation::Data;
using razeve::constructArrayFrom;
using razeve::hexEncodedString;

TEST(ByteData, HexTextIsTwoLowerCaseDigitsPerByte) {
  EXPECT_EQ(hexEncodedString(Data()), "");
  EXPECT_EQ(hexEncodedString(Data(std::vector<std::uint8_t>{0x05})), "05");
  EXPECT_EQ(hexEncodedString(Data(std::vector<std::uint8_t>{0x0A, 0xFF, 0x00})), "0aff00");
}

TEST(ByteData, ByteRunsAreCutByInclusiveBounds) {
  const Data bytes(std::vector<std::uint8_t>{10, 20, 30, 40});
  struct Case {
    long long start, end;
    std::vector<std::uint8_t> expected;
  };
  const Case cases[] = {
      {1, 2, {20, 30}},
      {0, 3, {10, 20, 30, 40}},
      {2, 2, {}},  // a single element is not a run
      {3, 1, {}},  // reversed
      {0, 4, {}},  // end past the last byte
      {-1, 2, {}}, // negative start refused
  };
  for (const auto& c : cases) {
    EXPECT_EQ(constructArrayFrom<std::uint8_t>(bytes, c.start, c.end), c.expected) << c.start << ".." << c.end;
  }
  EXPECT_TRUE(constructArrayFrom<std::uint8_t>(Data(std::vector<std::uint8_t>{7}), 0, 0).empty());
}

TEST(ByteData, WiderElementsNeverReadPastTheWholeElements) {
  // Nine bytes hold two whole 32-bit values and a stray byte.
  const Data bytes(std::vector<std::uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 9});
  EXPECT_EQ(constructArrayFrom<std::uint32_t>(bytes, 0, 1), (std::vector<std::uint32_t>{1, 2}));
  // Index 2 is below the byte count but past the whole elements: refused rather than read beyond the buffer.
  EXPECT_TRUE(constructArrayFrom<std::uint32_t>(bytes, 0, 2).empty());
  EXPECT_TRUE(constructArrayFrom<std::uint32_t>(bytes, 1, 8).empty());
}
