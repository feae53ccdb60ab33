#include "Razeve/Infrastructure/GenericQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

using razeve::GenericQueue;

TEST(GenericQueue, CapacityFollowsTheMemoryBudget) {
  EXPECT_EQ(GenericQueue<std::int64_t>().maxNumberOfUnits(), 1280);
  EXPECT_EQ((GenericQueue<std::array<char, 16>>().maxNumberOfUnits()), 640);
  EXPECT_EQ((GenericQueue<std::array<char, 3>>().maxNumberOfUnits()), 3414);
  EXPECT_EQ((GenericQueue<std::array<char, 20000>>().maxNumberOfUnits()), 1);
}

TEST(GenericQueue, AFullQueueKeepsTheFirstElementsAndDropsTheRest) {
  GenericQueue<std::int64_t> queue;
  std::vector<std::int64_t> batch(1300);
  std::iota(batch.begin(), batch.end(), 0);
  queue.appendData(batch);
  EXPECT_EQ(queue.count(), 1280);
  const auto all = queue.data(1280);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->back(), 1279);
}

TEST(GenericQueue, RoomComesBackOnlyWhenDrained) {
  GenericQueue<std::string> queue;
  queue.setMaxNumberOfUnits(3);
  queue.appendData({"a", "b", "c"});
  EXPECT_EQ(queue.data(1), (std::vector<std::string>{"a"}));
  queue.appendData({"d"});
  EXPECT_EQ(queue.count(), 2);
  EXPECT_EQ(queue.data(2), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(queue.isQueueEmpty());
  queue.appendData({"d"});
  EXPECT_EQ(queue.data(1), (std::vector<std::string>{"d"}));
}

TEST(GenericQueue, BatchesAreExactOrNothing) {
  GenericQueue<int> queue;
  queue.appendData({1, 2});
  queue.appendData({3});
  EXPECT_EQ(queue.data(4), std::nullopt);
  EXPECT_EQ(queue.count(), 3);
  EXPECT_EQ(queue.data(0), std::vector<int>{});
  EXPECT_EQ(queue.data(-2), std::vector<int>{});
  EXPECT_EQ(queue.count(), 3);
  EXPECT_EQ(queue.data(3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.front, 0);
  EXPECT_EQ(queue.rear, -1);
  EXPECT_EQ(queue.data(0), std::vector<int>{});
}

TEST(GenericQueue, ZeroOrNegativeCapacityRefusesEverything) {
  for (const long long capacity : {0LL, -1LL}) {
    GenericQueue<int> queue;
    queue.setMaxNumberOfUnits(capacity);
    queue.appendData({1});
    EXPECT_TRUE(queue.isQueueEmpty()) << capacity;
  }
}
