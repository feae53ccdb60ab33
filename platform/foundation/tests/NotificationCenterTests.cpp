#include "platform/foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace foundation;

namespace {

struct Sender {
  virtual ~Sender() = default;
  int value = 7;
};
struct Extra {
  virtual ~Extra() = default;
};
// Seen through its second base, its address differs from the whole object's.
struct TwoBases : Extra, Sender {};

} // namespace

TEST(NotificationCenterTest, DeliversMatchingPostsToObserversInTheOrderTheyWereAdded) {
  NotificationCenter center;
  auto sender = std::make_shared<Sender>();
  auto other = std::make_shared<Sender>();
  std::vector<std::string> seen;
  auto first = center.addObserver("price", [&](const Notification& n) { seen.push_back("first " + n.name); });
  auto fromSender = center.addObserver("price", sender, [&](const Notification&) { seen.push_back("from sender"); });
  auto everything = center.addObserver("", [&](const Notification& n) { seen.push_back("all " + n.name); });
  auto last = center.addObserver("price", [&](const Notification&) { seen.push_back("last"); });

  center.post("price", sender);
  EXPECT_EQ(seen, (std::vector<std::string>{"first price", "from sender", "all price", "last"}));

  seen.clear();
  center.post("price", other);
  center.post("order");
  EXPECT_EQ(seen, (std::vector<std::string>{"first price", "all price", "last", "all order"}));
}

TEST(NotificationCenterTest, CarriesObjectAndUserInfo) {
  NotificationCenter center;
  auto sender = std::make_shared<Sender>();
  std::optional<Notification> received;
  auto token = center.addObserver("changed", [&](const Notification& n) { received = n; });

  center.post("changed", sender, {{"count", 3}, {"symbol", std::string("INFY")}});

  ASSERT_TRUE(received);
  EXPECT_EQ(received->object.as<Sender>(), sender);
  EXPECT_EQ(received->object.as<Extra>(), nullptr); // not what it was posted as
  EXPECT_TRUE(received->object.is(sender.get()));
  ASSERT_NE(received->value<int>("count"), nullptr);
  EXPECT_EQ(*received->value<int>("count"), 3);
  ASSERT_NE(received->value<std::string>("symbol"), nullptr);
  EXPECT_EQ(*received->value<std::string>("symbol"), "INFY");
  EXPECT_EQ(received->value<double>("count"), nullptr);
  EXPECT_EQ(received->value<int>("missing"), nullptr);
}

TEST(NotificationCenterTest, ObjectFilterMatchesTheSameObjectThroughAnyBaseOrRawPointer) {
  NotificationCenter center;
  auto whole = std::make_shared<TwoBases>();
  std::shared_ptr<Sender> asSender = whole;
  ASSERT_NE(static_cast<const void*>(asSender.get()), static_cast<const void*>(whole.get()));
  int calls = 0;
  auto byRaw = center.addObserver("n", asSender.get(), [&](const Notification&) { ++calls; });
  auto byShared = center.addObserver("n", whole, [&](const Notification&) { ++calls; });

  center.post("n", asSender);
  center.post("n", static_cast<const Extra*>(whole.get()));
  center.post("n", std::make_shared<TwoBases>());

  EXPECT_EQ(calls, 4);
}

TEST(NotificationCenterTest, TokenRemovesItsObserver) {
  NotificationCenter center;
  int a = 0;
  int b = 0;
  {
    auto scoped = center.addObserver("n", [&](const Notification&) { ++a; });
    center.post("n");
  }
  center.post("n");
  EXPECT_EQ(a, 1); // gone with its token

  auto token = center.addObserver("n", [&](const Notification&) { ++a; });
  ObserverToken moved = std::move(token);
  EXPECT_FALSE(token.isActive());
  EXPECT_TRUE(moved.isActive());
  center.post("n");
  EXPECT_EQ(a, 2); // the move kept it

  moved = center.addObserver("n", [&](const Notification&) { ++b; }); // replaces, and so removes, the first
  center.post("n");
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);

  center.removeObserver(moved);
  moved.remove(); // twice is harmless
  center.post("n");
  EXPECT_EQ(b, 1);
}

TEST(NotificationCenterTest, TokenMayOutliveItsCenter) {
  ObserverToken token;
  {
    NotificationCenter center;
    token = center.addObserver("n", [](const Notification&) {});
  }
  token.remove();
  EXPECT_FALSE(token.isActive());
}

TEST(NotificationCenterTest, DeliversSynchronouslyOnThePostingThread) {
  auto& center = NotificationCenter::defaultCenter();
  EXPECT_EQ(&center, &NotificationCenter::defaultCenter());
  std::thread::id deliveredOn;
  auto token = center.addObserver("threaded", [&](const Notification&) { deliveredOn = std::this_thread::get_id(); });

  std::thread::id poster;
  bool deliveredBeforePostReturned = false;
  std::thread([&] {
    poster = std::this_thread::get_id();
    center.post("threaded");
    deliveredBeforePostReturned = deliveredOn == poster;
  }).join();

  EXPECT_TRUE(deliveredBeforePostReturned);
}

TEST(NotificationCenterTest, ObserversMayPostAddAndRemoveFromInsideACallback) {
  NotificationCenter center;
  std::vector<std::string> seen;
  ObserverToken late;
  ObserverToken added;
  ObserverToken self;
  auto first = center.addObserver("outer", [&](const Notification&) {
    seen.push_back("first");
    center.post("inner"); // nested post is delivered at once
    late.remove();        // a later observer of this post is not called any more
    if (!added.isActive()) {
      added = center.addObserver("outer", [&](const Notification&) { seen.push_back("added"); });
    }
  });
  self = center.addObserver("outer", [&](const Notification&) {
    seen.push_back("self");
    self.remove(); // removing itself while running
  });
  late = center.addObserver("outer", [&](const Notification&) { seen.push_back("late"); });
  auto inner = center.addObserver("inner", [&](const Notification&) { seen.push_back("inner"); });

  center.post("outer");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "inner", "self"})); // "added" waits for the next post

  seen.clear();
  center.post("outer");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "inner", "added"}));
}

TEST(NotificationCenterTest, ManyThreadsPostingAddingAndRemovingAtOnce) {
  NotificationCenter center;
  std::atomic<int> delivered = 0;
  auto steady = center.addObserver("tick", [&](const Notification&) { delivered.fetch_add(1); });
  constexpr int posters = 4;
  constexpr int posts = 2000;
  std::atomic<bool> stop = false;
  std::thread churn([&] {
    while (!stop) {
      auto token = center.addObserver("tick", [&](const Notification&) { center.post("echo"); });
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < posters; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < posts; ++i) {
        center.post("tick");
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  stop = true;
  churn.join();
  EXPECT_EQ(delivered, posters * posts);
}
