// Notification and key-value observation streams.
#include "platform/rx/KeyValueObserving.h"
#include "platform/rx/Notifications.h"
#include "platform/rx/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rx;
using rxtest::Recorder;

TEST(NotificationStreamTest, DeliversMatchingPostsUntilDisposed) {
  foundation::NotificationCenter center;
  int sender = 0, other = 0;
  std::vector<std::string> got;
  auto any = notification(center, "changed").subscribe([&](const foundation::Notification& n) {
    got.push_back("any " + n.name);
  });
  auto fromSender = notification(center, "changed", &sender).subscribe([&](const foundation::Notification& n) {
    got.push_back(std::string("sender ") + (n.object.is(&sender) ? "yes" : "no"));
  });
  center.post("changed", &sender);
  center.post("changed", &other);
  center.post("unrelated");
  EXPECT_EQ(got, (std::vector<std::string>{"any changed", "sender yes", "any changed"}));

  any.dispose();
  fromSender.dispose();
  center.post("changed", &sender);
  EXPECT_EQ(got.size(), 3u);
}

TEST(NotificationStreamTest, UsesTheDefaultCentre) {
  int count = 0;
  auto d = notification("rx.test.default").subscribe([&](const foundation::Notification&) { ++count; });
  foundation::NotificationCenter::defaultCenter().post("rx.test.default");
  d.dispose();
  foundation::NotificationCenter::defaultCenter().post("rx.test.default");
  EXPECT_EQ(count, 1);
}

namespace {
struct Player {
  BehaviorRelay<int> status{0};
};
} // namespace

TEST(ObservePropertyTest, InitialAndNewOrNewOnly) {
  auto player = std::make_shared<Player>();
  Recorder<int> both, newOnly;
  both.subscribe(observeProperty(player, &Player::status));
  newOnly.subscribe(observeProperty(player, &Player::status, {.initial = false}));
  player->status.accept(1);
  EXPECT_EQ(both.values, (std::vector<int>{0, 1}));
  EXPECT_EQ(newOnly.values, std::vector<int>{1});
}

TEST(ObservePropertyTest, StrongKeepsTheOwnerAliveAndWeakDoesNot) {
  auto strongOwner = std::make_shared<Player>();
  std::weak_ptr<Player> strongWeak = strongOwner;
  auto strongSub = observeProperty(strongOwner, &Player::status).subscribe([](int) {});
  strongOwner.reset();
  EXPECT_FALSE(strongWeak.expired());
  strongSub.dispose();
  EXPECT_TRUE(strongWeak.expired());

  auto weakOwner = std::make_shared<Player>();
  std::weak_ptr<Player> weakWeak = weakOwner;
  auto stream = observeProperty(weakOwner, &Player::status, {.retainOwner = false});
  Recorder<int> r;
  auto d = r.subscribe(stream);
  weakOwner.reset();
  EXPECT_TRUE(weakWeak.expired());
  Recorder<int> late;
  late.subscribe(stream);
  EXPECT_EQ(late.end, "completed") << "the owner is gone";
}
