#include "platform/device/Reachability.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

namespace {

using namespace device;

// Changes are delivered on the main queue: run what is queued there.
void runMainQueue() {
  foundation::RunLoop::main().drain();
}

class ReachabilityTest : public testing::Test {
protected:
  void SetUp() override { NetworkConditions::shared().reset(); }
  void TearDown() override { NetworkConditions::shared().reset(); }

  std::shared_ptr<Reachability> startedMonitor(std::vector<Connection>& seen) {
    auto monitor = Reachability::make();
    EXPECT_TRUE(monitor->startNotifier());
    monitor->addObserver([&seen](Reachability& r) { seen.push_back(r.connection()); });
    return monitor;
  }
};

TEST_F(ReachabilityTest, ReportsEachChangeOnceAndRepeatsNotAtAll) {
  struct Step {
    Connection set;
    std::vector<Connection> expected; // what the observer sees after the step
  };
  const std::vector<Step> steps{
      {Connection::wifi, {}}, // already on Wi-Fi
      {Connection::cellular, {Connection::cellular}},
      {Connection::cellular, {}},
      {Connection::unavailable, {Connection::unavailable}},
      {Connection::unavailable, {}},
      {Connection::wifi, {Connection::wifi}},
  };
  std::vector<Connection> seen;
  auto monitor = startedMonitor(seen);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    seen.clear();
    NetworkConditions::shared().setConnection(steps[i].set);
    runMainQueue();
    EXPECT_EQ(seen, steps[i].expected) << "step " << i;
    EXPECT_EQ(monitor->connection(), steps[i].set);
  }
}

TEST_F(ReachabilityTest, ChangesArriveOnTheMainQueueAndReadTheConnectionThen) {
  std::vector<Connection> seen;
  auto monitor = startedMonitor(seen);
  NetworkConditions::shared().setConnection(Connection::cellular);
  EXPECT_TRUE(seen.empty()); // not on the changing call's stack
  NetworkConditions::shared().setConnection(Connection::unavailable);
  runMainQueue();
  // Two changes, two notifications; each reads the connection at delivery, as observers on the phone do.
  EXPECT_EQ(seen, (std::vector{Connection::unavailable, Connection::unavailable}));
}

TEST_F(ReachabilityTest, EachChangeIsPostedWithTheMonitorAsSender) {
  auto monitor = Reachability::make();
  ASSERT_TRUE(monitor->startNotifier());
  std::vector<std::pair<std::shared_ptr<Reachability>, Connection>> posts;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      std::string(reachabilityChangedNotification), [&posts](const foundation::Notification& note) {
        auto sender = note.object.as<Reachability>();
        posts.emplace_back(sender, sender ? sender->connection() : Connection::none);
      });
  NetworkConditions::shared().setConnection(Connection::unavailable);
  NetworkConditions::shared().setConnection(Connection::unavailable);
  runMainQueue();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].first, monitor);
  EXPECT_EQ(posts[0].second, Connection::unavailable);
}

TEST_F(ReachabilityTest, OnlyRunningNotifiersReport) {
  std::vector<Connection> seen;
  auto idle = Reachability::make();
  idle->addObserver([&seen](Reachability&) { seen.push_back(Connection::none); });
  auto stopped = startedMonitor(seen);
  stopped->stopNotifier();
  NetworkConditions::shared().setConnection(Connection::unavailable);
  runMainQueue();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(idle->connection(), Connection::unavailable); // reading works without a notifier
}

TEST_F(ReachabilityTest, ChangesBeforeTheNotifierStartsAreNotReported) {
  auto monitor = Reachability::make();
  NetworkConditions::shared().setConnection(Connection::cellular);
  std::vector<Connection> seen;
  monitor->addObserver([&seen](Reachability& r) { seen.push_back(r.connection()); });
  ASSERT_TRUE(monitor->startNotifier());
  NetworkConditions::shared().setConnection(Connection::cellular);
  runMainQueue();
  EXPECT_TRUE(seen.empty());
  NetworkConditions::shared().setConnection(Connection::wifi);
  runMainQueue();
  EXPECT_EQ(seen, std::vector{Connection::wifi});
}

TEST_F(ReachabilityTest, EveryMonitorReportsAndRemovedObserversHearNothing) {
  std::vector<Connection> first;
  std::vector<Connection> second;
  auto a = startedMonitor(first);
  auto b = startedMonitor(second);
  int removedCalls = 0;
  const auto id = a->addObserver([&removedCalls](Reachability&) { ++removedCalls; });
  a->removeObserver(id);
  NetworkConditions::shared().setConnection(Connection::cellular);
  runMainQueue();
  EXPECT_EQ(first, std::vector{Connection::cellular});
  EXPECT_EQ(second, std::vector{Connection::cellular});
  EXPECT_EQ(removedCalls, 0);
}

TEST_F(ReachabilityTest, AReleasedMonitorIsForgotten) {
  std::vector<Connection> seen;
  auto monitor = startedMonitor(seen);
  std::weak_ptr<Reachability> weak = monitor;
  monitor.reset();
  EXPECT_TRUE(weak.expired());
  NetworkConditions::shared().setConnection(Connection::unavailable);
  runMainQueue();
  EXPECT_TRUE(seen.empty());
}

TEST_F(ReachabilityTest, CreationAndStartCanBeMadeToFail) {
  NetworkConditions::shared().setMonitorCreationFails(true);
  EXPECT_EQ(Reachability::make(), nullptr);
  NetworkConditions::shared().setMonitorCreationFails(false);

  NetworkConditions::shared().setNotifierStartFails(true);
  auto monitor = Reachability::make();
  ASSERT_NE(monitor, nullptr);
  int calls = 0;
  monitor->addObserver([&calls](Reachability&) { ++calls; });
  EXPECT_FALSE(monitor->startNotifier());
  EXPECT_FALSE(monitor->isNotifierRunning());
  NetworkConditions::shared().setConnection(Connection::unavailable);
  runMainQueue();
  EXPECT_EQ(calls, 0);
}

TEST(Connection, OnlyWifiAndCellularAreReachable) {
  EXPECT_TRUE(isReachable(Connection::wifi));
  EXPECT_TRUE(isReachable(Connection::cellular));
  EXPECT_FALSE(isReachable(Connection::unavailable));
  EXPECT_FALSE(isReachable(Connection::none));
}

TEST_F(ReachabilityTest, RadioTechnologyIsSettableIncludingNone) {
  TelephonyNetworkInfo info;
  EXPECT_EQ(info.currentRadioAccessTechnology(), std::string(radio_access_technology::lte));
  NetworkConditions::shared().setRadioAccessTechnology("NRNSA");
  EXPECT_EQ(info.currentRadioAccessTechnology(), "NRNSA");
  NetworkConditions::shared().setRadioAccessTechnology(std::nullopt);
  EXPECT_EQ(info.currentRadioAccessTechnology(), std::nullopt);
}

} // namespace
