#include "platform/foundation/PathSegmentEncoding.h"

#include <gtest/gtest.h>

namespace {

using foundation::url_encoding::percentEncodePathSegment;

TEST(PathSegmentEncodingTest, KeepsOnlyLettersDigitsAndThreeMarks) {
  struct Case {
    std::string_view text;
    std::string_view encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"aZ09-_~", "aZ09-_~"},
      {"..", "%2E%2E"},
      {"a.b/c", "a%2Eb%2Fc"},
      {"x y+z%", "x%20y%2Bz%25"},
      {"?#&=", "%3F%23%26%3D"},
      {"\xE2\x82\xB9", "%E2%82%B9"}, // the rupee sign, byte by byte
      {std::string_view("a\0b", 3), "a%00b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(percentEncodePathSegment(c.text), c.encoded) << c.text;
  }
}

} // namespace
