#include "Razeve/Infrastructure/ThreadSafeDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using razeve::ThreadSafeDictionary;

TEST(ThreadSafeDictionary, WritesReadsAndRemovals) {
  ThreadSafeDictionary<std::string, int> map;
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.get(std::string("a")), std::nullopt);
  map.set("a", 1);
  map.set("b", 2);
  EXPECT_EQ(map.get(std::string("a")), 1);
  map.set("a", std::nullopt);
  EXPECT_EQ(map.get(std::string("a")), std::nullopt);
  EXPECT_EQ(map.entries().size(), 1u);
  map.removeAll();
  EXPECT_TRUE(map.isEmpty());
}

TEST(ThreadSafeDictionary, ReadsRunBesideWritesFromOtherThreads) {
  ThreadSafeDictionary<int, int> map;
  std::thread writer([&map] {
    for (int i = 0; i < 5000; ++i) {
      map.set(i % 16, i);
    }
  });
  int seen = 0;
  while (seen < 4999) {
    for (const auto& [key, value] : map.entries()) {
      EXPECT_EQ(value % 16, key);
      seen = std::max(seen, value);
    }
  }
  writer.join();
}
