// Network reachability: the device's simulated network, and monitors that report it and its changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

/// How the device reaches the network. `none` is the older name for `unavailable`; monitors report it only
/// when a test sets it.
enum class Connection { unavailable, wifi, cellular, none };

bool isReachable(Connection connection);

class Reachability;

/// The device's network as tests set it. Starts on Wi-Fi with an LTE radio; monitors can be made and started.
class NetworkConditions {
public:
  static NetworkConditions& shared();

  Connection connection() const;
  /// Every monitor whose notifier runs reports a change once when its answer changes; setting the current
  /// value again reports nothing.
  void setConnection(Connection connection);

  /// The cellular radio's access technology identifier (see `radio_access_technology`), or none.
  std::optional<std::string> radioAccessTechnology() const;
  void setRadioAccessTechnology(std::optional<std::string> technology);

  /// When set, the platform cannot make a reachability monitor.
  void setMonitorCreationFails(bool fails);
  bool monitorCreationFails() const;
  /// When set, a monitor's notifier cannot be started.
  void setNotifierStartFails(bool fails);
  bool notifierStartFails() const;

  /// Back to the starting state. Monitors already made stay registered.
  void reset();

private:
  friend class Reachability;
  NetworkConditions() = default;
  void add(const std::shared_ptr<Reachability>& monitor);

  mutable std::mutex mutex_;
  Connection connection_ = Connection::wifi;
  std::optional<std::string> radio_ = std::string("LTE");
  bool creationFails_ = false;
  bool startFails_ = false;
  std::vector<std::weak_ptr<Reachability>> monitors_;
};

/// A reachability monitor for the device's general route (no host). Change notifications go to its observers
/// on the main queue, and are then posted on the default notification centre under
/// `reachabilityChangedNotification` with the monitor (as `std::shared_ptr<Reachability>`) as its object.
class Reachability : public std::enable_shared_from_this<Reachability> {
public:
  using Observer = std::function<void(Reachability&)>;
  using ObserverId = std::uint64_t;

  /// Null when the platform cannot make a monitor.
  static std::shared_ptr<Reachability> make();
  ~Reachability() = default;
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  /// Starts change notifications; false when they cannot be started.
  bool startNotifier();
  void stopNotifier();
  bool isNotifierRunning() const;

  /// The current connection, read when asked.
  Connection connection() const;

  /// `observer` is called with the monitor after each change, on the main queue, while the notifier runs.
  ObserverId addObserver(Observer observer);
  void removeObserver(ObserverId id);

private:
  friend class NetworkConditions;
  Reachability() = default;
  void networkChanged(Connection connection);
  void deliverChange();

  mutable std::mutex mutex_;
  bool running_ = false;
  Connection lastReported_ = Connection::unavailable;
  ObserverId lastObserverId_ = 0;
  std::vector<std::pair<ObserverId, std::shared_ptr<Observer>>> observers_;
};

inline constexpr std::string_view reachabilityChangedNotification = "ReachabilityChangedNotification";

/// Radio access technology identifiers as the cellular radio reports them.
namespace radio_access_technology {
inline constexpr std::string_view gprs = "GPRS";
inline constexpr std::string_view edge = "Edge";
inline constexpr std::string_view wcdma = "WCDMA";
inline constexpr std::string_view hsdpa = "HSDPA";
inline constexpr std::string_view hsupa = "HSUPA";
inline constexpr std::string_view cdma1x = "CDMA1x";
inline constexpr std::string_view cdmaEVDORev0 = "CDMAEVDORev0";
inline constexpr std::string_view cdmaEVDORevA = "CDMAEVDORevA";
inline constexpr std::string_view cdmaEVDORevB = "CDMAEVDORevB";
inline constexpr std::string_view eHRPD = "eHRPD";
inline constexpr std::string_view lte = "LTE";
} // namespace radio_access_technology

/// The cellular network information of the device.
class TelephonyNetworkInfo {
public:
  std::optional<std::string> currentRadioAccessTechnology() const;
};

} // namespace device
