// Safe access, chunks, de-duplication, union and stable sorting.
#include "Dazizo/Collections/CollectionHelpers.h"

#include <gtest/gtest.h>

#include <string>

using namespace dazizo;
using namespace dazizo::collection;

namespace {

struct Corners {
  unsigned bits = 0;
  friend Corners operator|(Corners a, Corners b) { return {a.bits | b.bits}; }
};

TEST(CollectionHelpersTest, UnionOfOptionSets) {
  EXPECT_EQ(arrayUnion(std::vector<Corners>{}).bits, 0u);
  EXPECT_EQ(arrayUnion(std::vector<Corners>{{0b011}, {0b110}}).bits, 0b111u);
}

TEST(CollectionHelpersTest, IndexAndPredicateAccessNeverFail) {
  const std::vector<int> values{4, 5, 6};
  EXPECT_EQ(elementAt(values, -1), std::nullopt);
  EXPECT_EQ(elementAt(values, 3), std::nullopt);
  EXPECT_EQ(elementAt(values, 2), 6);
  int calls = 0;
  EXPECT_EQ(elementWhere(values,
                         [&](int v) {
                           ++calls;
                           return v > 4;
                         }),
            5);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(elementWhere(values, [](int v) { return v > 9; }), std::nullopt);
}

TEST(CollectionHelpersTest, ChunksOfAnySizeIncludingZeroAndNegative) {
  const std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
  struct Case {
    long long size;
    std::vector<std::size_t> lengths;
  };
  for (const Case& c :
       {Case{3, {3, 3, 1}}, Case{10, {7}}, Case{7, {7}}, Case{1, {1, 1, 1, 1, 1, 1, 1}}, Case{0, {}}, Case{-2, {}}}) {
    const auto chunks = chunked(seven, c.size);
    std::vector<std::size_t> lengths;
    for (const auto& chunk : chunks) {
      lengths.push_back(chunk.size());
    }
    EXPECT_EQ(lengths, c.lengths) << c.size;
  }
  EXPECT_EQ(chunked(std::vector<int>{1, 2, 3, 4, 5, 6}, 3), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_TRUE(chunked(std::vector<int>{}, 4).empty());
}

TEST(CollectionHelpersTest, UniqueKeepsFirstSightings) {
  EXPECT_EQ(unique(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
}

TEST(CollectionHelpersTest, SortingIsStableInBothDirectionsAndSameKeepsOrder) {
  struct Row {
    std::string name;
    int value;
  };
  const std::vector<Row> rows{{"A", 2}, {"B", 1}, {"C", 2}};
  auto names = [](const std::vector<Row>& sorted) {
    std::string out;
    for (const Row& r : sorted) {
      out += r.name;
    }
    return out;
  };
  EXPECT_EQ(names(sortedBasedOn(rows, ComparisonResult::orderedAscending, &Row::value)), "BAC");
  EXPECT_EQ(names(sortedBasedOn(rows, ComparisonResult::orderedDescending, &Row::value)), "ACB");
  EXPECT_EQ(names(sortedBasedOn(rows, ComparisonResult::orderedSame, &Row::value)), "ABC");
}

} // namespace
