#include "platform/foundation/Data.h"
#include "platform/foundation/UUID.h"

#include <gtest/gtest.h>

#include <set>

using namespace foundation;

TEST(Data, LittleEndianReadersNeverReadPastTheEnd) {
  const Data d(std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xFF});
  EXPECT_EQ(d.readUInt8(8), 0xFF);
  EXPECT_EQ(d.readInt8(8), -1);
  EXPECT_EQ(d.readUInt16(0), 0x0201);
  EXPECT_EQ(d.readInt16(7), static_cast<std::int16_t>(0xFF08));
  EXPECT_EQ(d.readUInt32(1), 0x05040302u);
  EXPECT_EQ(d.readUInt64(0), 0x0807060504030201ull);
  EXPECT_EQ(d.readInt64(1), static_cast<std::int64_t>(0xFF08070605040302ull));
  // One byte short, offsets beyond the end, and offsets that overflow when added to the size.
  EXPECT_EQ(d.readUInt16(8), std::nullopt);
  EXPECT_EQ(d.readUInt64(2), std::nullopt);
  EXPECT_EQ(d.readUInt8(9), std::nullopt);
  EXPECT_EQ(d.readUInt32(SIZE_MAX - 1), std::nullopt);
  EXPECT_EQ(Data().readUInt8(0), std::nullopt);

  Data f;
  const float pi = 3.5f;
  const double e = -101.5;
  f.append(&pi, sizeof pi);
  f.append(&e, sizeof e);
  EXPECT_EQ(f.readFloat(0), 3.5f);
  EXPECT_EQ(f.readDouble(4), -101.5);
  EXPECT_EQ(f.readDouble(5), std::nullopt);
}

TEST(Data, SubdataAppendAndEquality) {
  Data d = Data::fromString("hello world");
  EXPECT_EQ(d.subdata(6, 5), Data::fromString("world"));
  EXPECT_EQ(d.subdata(11, 0), Data());
  EXPECT_EQ(d.subdata(6, 6), std::nullopt);
  EXPECT_EQ(d.subdata(12, 0), std::nullopt);
  EXPECT_EQ(d.subdata(1, SIZE_MAX), std::nullopt);
  d.append(Data::fromString("!"));
  EXPECT_EQ(d.stringView(), "hello world!");
  EXPECT_NE(d, Data::fromString("hello world"));
}

TEST(Data, UTF8ValidationAndHex) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},     {"\xe2\x82\xb9", true},  {"\xf0\x9f\x98\x80", true}, {"\xff", false},
      {"\xc0\xaf", false}, {"\xe0\x80\xaf", false}, {"\xed\xa0\x80", false},    {"\xf4\x90\x80\x80", false},
      {"\xe2\x82", false}, {"\x80", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Data::fromString(c.bytes).utf8String().has_value(), c.valid) << Data::fromString(c.bytes).hexString();
  }
  EXPECT_EQ(Data::fromString("\x01\xab").hexString(), "01ab");
  EXPECT_EQ(Data::fromHex("01AB"), Data::fromString("\x01\xab"));
  EXPECT_EQ(Data::fromHex("0"), std::nullopt);
  EXPECT_EQ(Data::fromHex("zz"), std::nullopt);
}

TEST(Data, Base64RoundTripsAndRejectsBadInput) {
  const std::pair<const char*, const char*> known[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
  for (auto [plain, encoded] : known) {
    EXPECT_EQ(Data::fromString(plain).base64EncodedString(), encoded);
    EXPECT_EQ(Data::fromBase64(encoded), Data::fromString(plain)) << encoded;
  }
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm 9v", "Zh==", "Zm9=", "=Zm9"}) {
    EXPECT_EQ(Data::fromBase64(bad), std::nullopt) << bad;
  }
}

TEST(UUID, RandomVersion4UpperCaseAndParse) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string s = UUID().uuidString();
    ASSERT_EQ(s.size(), 36u);
    EXPECT_EQ(s[14], '4');
    EXPECT_NE(std::string("89AB").find(s[19]), std::string::npos);
    EXPECT_EQ(s.find_first_of("abcdef"), std::string::npos);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 100u);
  auto parsed = UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
  EXPECT_EQ(UUID::fromString(parsed->uuidString()), parsed);
  for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                          "G621E1F8-C36C-495A-93FC-0C247A3E6E5F", "E621E1F8-C36C-495A-93FC+0C247A3E6E5F"}) {
    EXPECT_EQ(UUID::fromString(bad), std::nullopt) << bad;
  }
}
