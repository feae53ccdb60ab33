#include "Vevirir/Common/EnumDecodable.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace vevirir;

namespace {

enum class Category { all, large, mid };
enum class Grade { one = 1, two = 2 };
enum class Strict { open, closed };

} // namespace

namespace vevirir {
template <>
std::optional<Category> fromRawValue<Category>(std::string_view raw) {
  if (raw == "ALL")
    return Category::all;
  if (raw == "LARGE")
    return Category::large;
  if (raw == "MID")
    return Category::mid;
  return std::nullopt;
}
template <>
std::optional<Strict> fromRawValue<Strict>(std::string_view raw) {
  if (raw == "open")
    return Strict::open;
  if (raw == "closed")
    return Strict::closed;
  return std::nullopt;
}
template <>
struct EnumDecodableTraits<Category> {
  using RawValue = std::string;
  static std::expected<Category, EnumDecodableError> defaultDecoderValue() { return Category::all; }
};
template <>
struct EnumDecodableTraits<Grade> {
  using RawValue = std::int64_t;
  static std::optional<Grade> fromRawValue(std::int64_t raw) {
    if (raw == 1 || raw == 2)
      return static_cast<Grade>(raw);
    return std::nullopt;
  }
  static std::expected<Grade, EnumDecodableError> defaultDecoderValue() { return Grade::one; }
};
template <>
struct EnumDecodableTraits<Strict> {
  using RawValue = std::string;
  static std::expected<Strict, EnumDecodableError> defaultDecoderValue() {
    return std::unexpected(EnumDecodableError::noValue);
  }
};
} // namespace vevirir

template <>
struct foundation::JSONCoding<Category> : vevirir::EnumDecodableCoding<Category> {};
template <>
struct foundation::JSONCoding<Grade> : vevirir::EnumDecodableCoding<Grade> {};
template <>
struct foundation::JSONCoding<Strict> : vevirir::EnumDecodableCoding<Strict> {};

namespace {

struct Filter {
  std::optional<Category> category;
  std::vector<Category> more;
  static Filter decode(foundation::KeyedDecodingContainer& c) {
    return Filter{c.decodeIfPresent<Category>("category"), c.decode<std::vector<Category>>("more")};
  }
};

} // namespace

TEST(EnumDecodable, UnlistedTextsFallBackMalformedValuesFail) {
  using foundation::JSONDecoder;
  const std::pair<const char*, Category> cases[] = {
      {R"("LARGE")", Category::large}, {R"("MID")", Category::mid},  {R"("SMALL")", Category::all},
      {R"("large")", Category::all},   {R"(" MID")", Category::all}, {R"("")", Category::all},
  };
  for (const auto& [json, expected] : cases) {
    EXPECT_EQ(JSONDecoder::decode<Category>(json), expected) << json;
  }
  for (const char* json : {"3", "null", "true", "[]"}) {
    EXPECT_FALSE(JSONDecoder::decode<Category>(json)) << json;
  }
  // One unknown value inside a reply no longer fails the reply.
  const auto filter = JSONDecoder::decode<Filter>(R"({"category":"NEW","more":["MID","NANO"]})").value();
  EXPECT_EQ(filter.category, Category::all);
  EXPECT_EQ(filter.more, (std::vector<Category>{Category::mid, Category::all}));
}

TEST(EnumDecodable, IntegerRawValues) {
  using foundation::JSONDecoder;
  EXPECT_EQ(JSONDecoder::decode<Grade>("2"), Grade::two);
  EXPECT_EQ(JSONDecoder::decode<Grade>("7"), Grade::one);
  EXPECT_FALSE(JSONDecoder::decode<Grade>(R"("2")"));
}

TEST(EnumDecodable, AnAdopterWithoutFallbackFailsWithNoValue) {
  using foundation::JSONDecoder;
  EXPECT_EQ(JSONDecoder::decode<Strict>(R"("closed")"), Strict::closed);
  const auto failure = JSONDecoder::decode<Strict>(R"("paused")");
  ASSERT_FALSE(failure);
  EXPECT_EQ(failure.error().kind, foundation::DecodingError::Kind::dataCorrupted);
  EXPECT_NE(failure.error().debugDescription.find("EnumDecodableError.noValue"), std::string::npos);
  const std::unordered_set<EnumDecodableError> errors{EnumDecodableError::noValue, EnumDecodableError::noValue};
  EXPECT_EQ(errors.size(), 1u);
}
