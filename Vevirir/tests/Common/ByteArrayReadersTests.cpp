#include "Vevirir/Common/ByteArrayReaders.h"
#include "Vevirir/Common/DoubleFormat.h"
#include "Vevirir/Common/StringFormat.h"
#include "platform/foundation/Data.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace vevirir;
using namespace vevirir::byte_array;

namespace {

foundation::Data bytes(std::vector<std::uint8_t> b) {
  return foundation::Data(std::move(b));
}

} // namespace

TEST(ByteArraySlice, KeepsOnlyRangesInside) {
  const std::array<int, 5> values{10, 11, 12, 13, 14};
  const std::span<const int> all(values);
  struct Case {
    std::int64_t index, count;
    std::vector<int> expected; // empty: no slice
  };
  const Case cases[] = {
      {0, 5, {10, 11, 12, 13, 14}},
      {1, 2, {11, 12}},
      {4, 1, {14}},
      {4, 2, {}},
      {5, 1, {}},
      {-1, 2, {}},
      {0, 0, {}},
      {2, -1, {}},
      {0, 6, {}},
      {1, INT64_MAX, {}},
  };
  for (const auto& c : cases) {
    const auto s = slice(all, c.index, c.count);
    if (c.expected.empty()) {
      EXPECT_FALSE(s) << c.index << "," << c.count;
    } else {
      ASSERT_TRUE(s) << c.index << "," << c.count;
      EXPECT_EQ(std::vector<int>(s->begin(), s->end()), c.expected);
      EXPECT_EQ(s->data(), values.data() + c.index); // a view, not a copy
    }
  }
}

TEST(ByteArrayReaders, FieldsMustLieWhollyInside) {
  const foundation::Data record(std::vector<std::uint8_t>(920, 'A'));
  EXPECT_TRUE(getInt(record, 916, 4));
  EXPECT_FALSE(getInt(record, 917, 4));
  EXPECT_TRUE(getString(record, 900, 20));
  EXPECT_FALSE(getString(record, 901, 20));
  EXPECT_TRUE(getDouble(record, 912, 8));
  EXPECT_FALSE(getDouble(record, 913, 8));
  for (const std::int64_t offset : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{10}}) {
    EXPECT_FALSE(getString(record, offset, 0)) << offset;
    EXPECT_FALSE(getInt(record, offset, 0)) << offset;
    EXPECT_FALSE(getDouble(record, offset, 0)) << offset;
  }
  EXPECT_FALSE(getString(record, -1, 4));
  EXPECT_FALSE(getInt(record, -1, 4));
  EXPECT_FALSE(getDouble(record, -1, 8));
  EXPECT_FALSE(getString(foundation::Data(), 0, 1));
}

TEST(ByteArrayReaders, IntegersAreUnsignedLittleEndianOverTheWholeWidth) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::int64_t index, count;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {{0xA0, 0x86, 0x01, 0x00}, 0, 4, 100'000},
      {{0x70, 0x11, 0x01, 0x00}, 0, 4, 70'000},
      {{0xFF, 0xFF}, 0, 2, 65'535},
      {{0xFF, 0xFF, 0xFF, 0xFF}, 0, 4, 4'294'967'295},
      {{0x00, 0x34, 0x12}, 1, 2, 0x1234}, // odd offset
      {{0x00, 0x78, 0x56, 0x34, 0x12}, 1, 4, 0x12345678},
      {{0x01, 0x02, 0x03}, 0, 3, std::nullopt}, // no reader for that width
      {{0x01, 0x02}, 0, 4, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getInt(bytes(c.bytes), c.index, c.count), c.expected);
  }
}

TEST(ByteArrayReaders, DoublesAreLittleEndianAtAnyOffset) {
  for (const std::size_t offset : {0u, 1u, 3u, 8u}) {
    std::vector<std::uint8_t> b(offset + 8, 0xEE);
    const auto bits = std::bit_cast<std::uint64_t>(101.5);
    for (int i = 0; i < 8; ++i) {
      b[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    EXPECT_EQ(getDouble(bytes(b), static_cast<std::int64_t>(offset), 8), 101.5) << offset;
  }
  EXPECT_FALSE(getDouble(bytes(std::vector<std::uint8_t>(8)), 0, 4));
}

TEST(ByteArrayReaders, TextsAreUtf8WithoutNulFill) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {std::vector<std::uint8_t>(20, 0), ""},
      {{'A', 'B', 0, 0, 0, 0}, "AB"},
      {{0, 0, 'A', 'B', 0, 0}, "AB"},
      {{' ', 'A', 0, 'B', ' ', 0}, std::string(" A\0B ", 5)},
      {{0xE2, 0x82, 0xB9, '5', 0, 0},
       "\xE2\x82\xB9"
       "5"},
      {{'A', 'B', 'C', 'D', 'E', 0xC3}, std::nullopt}, // a character cut by the field's end
      {{'A', 0xC3, 0, 0, 0, 0}, std::nullopt},
      {{0xFF, 0, 0, 0, 0, 0}, std::nullopt},
      {{0xC0, 0x80, 0, 0, 0, 0}, std::nullopt}, // overlong NUL
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getString(bytes(c.bytes), 0, static_cast<std::int64_t>(c.bytes.size())), c.expected);
  }
}

TEST(StringFormat, TrimRemovesNulsAtBothEndsOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string(5, '\0'), ""},
      {std::string("NSE\0\0\0", 6), "NSE"},
      {"NSE", "NSE"},
      {std::string("\0\0N\0E\0", 6), std::string("N\0E", 3)},
      {std::string(" \tNSE \n\0", 8), " \tNSE \n"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(string_format::trim(text), expected);
  }
}

TEST(StringFormat, CapitalizedUpperCasesEachWordsFirstLetter) {
  const std::pair<const char*, const char*> cases[] = {
      {"pending", "Pending"},
      {"BRACKET ORDER", "Bracket Order"},
      {"o-pending", "O-pending"},
      {"two  words\tand", "Two  Words\tAnd"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(string_format::capitalized(text), expected);
  }
}

TEST(ByteArrayAlignedBytes, AlignedViewsAreLentUnalignedOnesCopied) {
  alignas(8) std::array<std::uint8_t, 17> storage{};
  for (std::size_t i = 0; i < storage.size(); ++i) {
    storage[i] = static_cast<std::uint8_t>(i);
  }
  const std::span<const std::uint8_t> all(storage);
  for (const std::size_t start : {0u, 1u, 4u, 8u}) {
    const auto view = all.subspan(start, 8);
    const auto seen = withAlignedBytes<std::uint64_t>(view, [&](std::span<const std::uint8_t> bytes) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::uint64_t), 0u);
      EXPECT_EQ(bytes.size(), 8u);
      EXPECT_EQ(bytes.data() == view.data(), start % 8 == 0) << start;
      return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    });
    EXPECT_EQ(seen, std::vector<std::uint8_t>(view.begin(), view.end()));
  }
  // Only 4-byte alignment is asked: offset 4 is lent as it is.
  withAlignedBytes<std::uint32_t>(all.subspan(4, 4), [&](std::span<const std::uint8_t> bytes) {
    EXPECT_EQ(bytes.data(), storage.data() + 4);
    return 0;
  });
}

TEST(DoubleFormat, TwoDecimalsWithAFullStop) {
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},         {1234.5, "1234.50"}, {-2, "-2.00"},
      {0.125, "0.12"},     {0.375, "0.38"},     {2.675, "2.67"}, // binary value lies below the tie
      {1e6, "1000000.00"}, {-0.001, "-0.00"},
  };
  for (const auto& [value, text] : cases) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.2f", value);
    EXPECT_EQ(double_format::toString(value), text) << value;
    EXPECT_EQ(double_format::toString(value), printed) << value;
  }
}
