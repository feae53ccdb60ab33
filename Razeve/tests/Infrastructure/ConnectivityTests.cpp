// The shared reachability monitor over the device's simulated network.
#include "Razeve/Infrastructure/Connectivity.h"
#include "platform/device/Reachability.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

using namespace razeve;

TEST(ConnectivityTest, ReportsTheStatusNowThenEachChangeOnce) {
  auto& network = device::NetworkConditions::shared();
  network.reset();
  const auto& connectivity = Connectivity::sharedInstance();
  EXPECT_TRUE(connectivity->isOnline());
  EXPECT_EQ(connectivity->connectionType(), ConnectionType::wifi);

  std::vector<ConnectionStatus> statuses;
  auto subscription = connectivity->onlineStatus().subscribe([&](const ConnectionStatus& s) { statuses.push_back(s); });
  EXPECT_EQ(statuses, std::vector<ConnectionStatus>{ConnectionStatus::reachable});

  network.setConnection(device::Connection::unavailable);
  foundation::RunLoop::main().drain();
  EXPECT_FALSE(connectivity->isOnline());
  EXPECT_EQ(connectivity->connectionType(), ConnectionType::offline);
  network.setConnection(device::Connection::cellular);
  network.setConnection(device::Connection::wifi);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(statuses, (std::vector<ConnectionStatus>{ConnectionStatus::reachable, ConnectionStatus::notReachable,
                                                     ConnectionStatus::reachable}));
  subscription.dispose();
  network.reset();
}
