// The network's reachability as the feed's connections follow it.
#pragma once

#include "platform/rx/Observable.h"

#include <memory>

namespace device {
class Reachability;
} // namespace device

namespace razeve {

enum class ConnectionStatus { reachable, notReachable };
enum class ConnectionType { wifi, wwan, offline };

class NetworkConnectivity {
public:
  virtual ~NetworkConnectivity() = default;
  /// True unless the network is unavailable; false when no monitor could be made.
  virtual bool isOnline() const = 0;
  virtual ConnectionType connectionType() const = 0;
  /// The status now, then one value per change (on the main queue), repeats dropped.
  virtual rx::Observable<ConnectionStatus> onlineStatus() const = 0;
};

class Connectivity final : public NetworkConnectivity {
public:
  /// Made on first use; starts the platform's reachability notifier.
  static const std::shared_ptr<Connectivity>& sharedInstance();

  bool isOnline() const override;
  ConnectionType connectionType() const override;
  rx::Observable<ConnectionStatus> onlineStatus() const override;

private:
  Connectivity();
  std::shared_ptr<device::Reachability> reachability_;
};

} // namespace razeve
