#include "Razeve/Infrastructure/MRUCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using razeve::MRUCache;
using Strings = std::vector<std::string>;

namespace {

void store(MRUCache<std::string>& cache, const Strings& values) {
  for (const auto& v : values) {
    cache.setValue(v);
  }
}

// Hashes by the first letter only, so "apple" and "avocado" are the same entry.
struct FirstLetterHash {
  std::size_t operator()(const std::string& s) const { return s.empty() ? 0 : static_cast<std::size_t>(s[0]); }
};

} // namespace

TEST(MRUCache, KeepsTheMostRecentDistinctValuesUpToItsCapacity) {
  MRUCache<std::string> cache(3);
  store(cache, {"A", "B", "C", "D"});
  EXPECT_EQ(cache.getValues(), (Strings{"D", "C", "B"}));
  EXPECT_EQ(cache.objectsCount(), 3u);

  MRUCache<std::string> repeats(3);
  store(repeats, {"A", "B", "A"});
  EXPECT_EQ(repeats.getValues(), (Strings{"A", "B"}));
}

TEST(MRUCache, RestoringAnEvictedValueDropsTheNextLeastRecent) {
  MRUCache<std::string> cache(2);
  store(cache, {"A", "B", "C", "A"});
  EXPECT_EQ(cache.getValues(), (Strings{"A", "C"}));
  EXPECT_EQ(cache.objectsCount(), 2u);
}

TEST(MRUCache, ZeroOrNegativeCapacityKeepsNothing) {
  for (const long long capacity : {0LL, -4LL}) {
    MRUCache<std::string> cache(capacity);
    store(cache, {"A", "B"});
    EXPECT_TRUE(cache.getValues().empty()) << capacity;
    EXPECT_EQ(cache.objectsCount(), 0u);
  }
}

TEST(MRUCache, PrefixesCountFromTheMostRecent) {
  MRUCache<std::string> cache(3);
  store(cache, {"A", "B", "C", "D"});
  EXPECT_EQ(cache.getValuesUpto(1), (Strings{"D", "C"}));
  EXPECT_EQ(cache.getValuesUpto(10), (Strings{"D", "C", "B"}));
  EXPECT_TRUE(cache.getValuesUpto(-1).empty());
  EXPECT_TRUE(MRUCache<std::string>(3).getValuesUpto(0).empty());
}

TEST(MRUCache, RemovingAllForgetsEveryEntry) {
  MRUCache<std::string> cache(3);
  store(cache, {"A", "B"});
  cache.removeAllValues();
  EXPECT_TRUE(cache.getValues().empty());
  EXPECT_EQ(cache.objectsCount(), 0u);
  store(cache, {"B", "C"});
  EXPECT_EQ(cache.getValues(), (Strings{"C", "B"}));
}

TEST(MRUCache, ValuesWithEqualHashesShareOneEntry) {
  MRUCache<std::string, FirstLetterHash> cache(3);
  cache.setValue("apple");
  cache.setValue("banana");
  cache.setValue("avocado");
  EXPECT_EQ(cache.getValues(), (Strings{"avocado", "banana"}));
}
