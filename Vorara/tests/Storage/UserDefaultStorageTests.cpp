#include "Vorara/Storage/UserDefaultStorage.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

struct Cached {
  std::string text;
  std::int64_t count = 0;
  static Cached decode(foundation::KeyedDecodingContainer& c) {
    return Cached{c.decode<std::string>("text"), c.decode<std::int64_t>("count")};
  }
  void encode(foundation::KeyedEncodingContainer& c) const {
    c.encode("text", text);
    c.encode("count", count);
  }
  bool operator==(const Cached&) const = default;
};

using UserDefaultStorageTest = test::FreshAppHome;

foundation::UserDefaults& defaults() {
  return foundation::UserDefaults::standard();
}

TEST_F(UserDefaultStorageTest, NeverWrittenKeysReadAsTheDefaultOrAbsent) {
  EXPECT_FALSE(UserDefaultStorage<bool>("flag", false).get());
  EXPECT_TRUE(UserDefaultStorage<bool>("flag", true).get());
  EXPECT_EQ(OptionalUserDefaultStorage<double>("stamp").get(), std::nullopt);
  EXPECT_EQ(UserDefaultsCodableStorage<Cached>("cached", Cached{"default", 0}).get(), (Cached{"default", 0}));
  EXPECT_EQ(defaults().objectForKey("flag"), std::nullopt); // reading never writes
}

// What a wrapper reads from whatever the store holds under its key.
TEST_F(UserDefaultStorageTest, StoredObjectsBridgeToTheWrappersType) {
  struct Case {
    const char* name;
    foundation::JSONValue stored;
    std::optional<bool> asBool;
    std::optional<double> asDouble;
    std::optional<std::string> asText;
  };
  const std::vector<Case> cases{
      {"true", true, true, 1.0, std::nullopt},
      {"false", false, false, 0.0, std::nullopt},
      {"integer 1", 1, true, 1.0, std::nullopt},
      {"integer 0", 0, false, 0.0, std::nullopt},
      {"integer 2", 2, std::nullopt, 2.0, std::nullopt},
      {"fraction", 2.5, std::nullopt, 2.5, std::nullopt},
      {"text", "true", std::nullopt, std::nullopt, "true"},
      {"array", foundation::JSONValue::Array{true}, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    defaults().setObject("key", c.stored);
    EXPECT_EQ(OptionalUserDefaultStorage<bool>("key").get(), c.asBool) << c.name;
    EXPECT_EQ(UserDefaultStorage<bool>("key", true).get(), c.asBool.value_or(true)) << c.name;
    EXPECT_EQ(OptionalUserDefaultStorage<double>("key").get(), c.asDouble) << c.name;
    EXPECT_EQ(OptionalUserDefaultStorage<std::string>("key").get(), c.asText) << c.name;
  }
}

TEST_F(UserDefaultStorageTest, WritingTheDefaultCreatesTheEntrySoALaterDefaultNoLongerApplies) {
  UserDefaultStorage<bool>("flag", false).set(false);
  EXPECT_EQ(defaults().objectForKey("flag"), foundation::JSONValue(false));
  EXPECT_FALSE(UserDefaultStorage<bool>("flag", true).get());
}

TEST_F(UserDefaultStorageTest, WritingAbsentRemovesTheEntry) {
  UserDefaultStorage<bool> plain("flag", true);
  OptionalUserDefaultStorage<bool> optional("flag");
  plain.set(false);
  EXPECT_EQ(optional.get(), false); // same key, same value
  optional.set(std::nullopt);
  EXPECT_EQ(defaults().objectForKey("flag"), std::nullopt);
  EXPECT_TRUE(plain.get());
}

TEST_F(UserDefaultStorageTest, WrappersWithTheSameKeySeeEachOthersWritesAtOnceAndAfterARestart) {
  UserDefaultStorage<bool> mine("shared", false);
  UserDefaultStorage<bool> theirs("shared", false);
  OptionalUserDefaultStorage<double> stamp("stamp");
  mine.set(true);
  stamp.set(1700000000.25);
  EXPECT_TRUE(theirs.get());
  restart();
  EXPECT_TRUE(UserDefaultStorage<bool>("shared", false).get());
  EXPECT_EQ(OptionalUserDefaultStorage<double>("stamp").get(), 1700000000.25);
}

TEST_F(UserDefaultStorageTest, CodableValuesAreStoredAsJSONData) {
  UserDefaultsCodableStorage<Cached> storage("cached", Cached{"default", 0});
  storage.set(Cached{"value", 3});
  EXPECT_EQ(defaults().dataForKey("cached"), foundation::Data::fromString(R"({"text":"value","count":3})"));
  restart();
  EXPECT_EQ(UserDefaultsCodableStorage<Cached>("cached", Cached{}).get(), (Cached{"value", 3}));
}

TEST_F(UserDefaultStorageTest, CodableBytesThatDoNotDecodeReadAsTheDefaultAndStayStored) {
  const auto bad = foundation::Data::fromString(R"({"text":1})");
  defaults().setData("cached", bad);
  UserDefaultsCodableStorage<Cached> storage("cached", Cached{"default", 0});
  EXPECT_EQ(storage.get(), (Cached{"default", 0}));
  EXPECT_EQ(defaults().dataForKey("cached"), bad);
  defaults().setString("cached", R"({"text":"x","count":1})"); // text, not a data blob
  EXPECT_EQ(storage.get(), (Cached{"default", 0}));
}

TEST_F(UserDefaultStorageTest, ACodableValueThatFailsToEncodeLeavesTheEntry) {
  UserDefaultsCodableStorage<Cached> storage("cached", Cached{});
  storage.set(Cached{"kept", 1});
  storage.set(Cached{std::string("\xff", 1), 2});
  EXPECT_EQ(storage.get(), (Cached{"kept", 1}));
}

TEST_F(UserDefaultStorageTest, AnOptionalCodableValueWithAnEmptyDefault) {
  UserDefaultsCodableStorage<std::optional<Cached>> storage("cached", std::nullopt);
  EXPECT_EQ(storage.get(), std::nullopt);
  storage.set(Cached{"v", 1});
  EXPECT_EQ(storage.get(), (Cached{"v", 1}));
  storage.set(std::nullopt);
  EXPECT_EQ(storage.get(), std::nullopt);
}

} // namespace
} // namespace vorara
