// The process-wide market status of every exchange and segment. It refreshes from the back-end on launch, on login,
// on return to the foreground and on market-status packets of the live price feed (at most one per 800 ms), tries
// each refresh up to three times, and publishes the latest successful list on a replaying stream.
#pragma once

#include "Vevirir/Market/MarketResModel.h"
#include "Vorara/Request/AnyService.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/networking/APIClientError.h"
#include "platform/rx/Rx.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace razeve {

/// The name the login flow posts once a user has signed in.
inline const std::string loginSuccessfulNotification = "AuthLoginSuccessful";

/// The role every consumer of the market status depends on.
class MarketStatusStreamable {
public:
  virtual ~MarketStatusStreamable() = default;
  /// The latest list at once when a refresh has ever succeeded, then every later one; never ends or fails.
  virtual rx::Observable<std::vector<vevirir::MarketResModel>> marketStatusStream() const = 0;
};

/// The reply of the status request: a bare JSON array.
struct MarketStatusList : networking::LocalizedError {
  static MarketStatusList decode(foundation::SingleValueDecodingContainer& c);
  std::optional<std::string> errorDescription() const override { return std::nullopt; }

  std::vector<vevirir::MarketResModel> list;
};

class EQMarketStatusAppHandler : public MarketStatusStreamable,
                                 public std::enable_shared_from_this<EQMarketStatusAppHandler> {
public:
  static constexpr std::size_t attemptsPerRefresh = 3;
  static constexpr std::chrono::milliseconds feedThrottle{800};

  /// The process's handler: a new service, the default notification centre and the live price feed.
  static std::shared_ptr<EQMarketStatusAppHandler> shared();
  /// A handler over the given service, notification centre and feed packets; its triggers start at once.
  static std::shared_ptr<EQMarketStatusAppHandler> make(std::shared_ptr<const vorara::AnyServiceable> service,
                                                        foundation::NotificationCenter& center,
                                                        rx::Observable<rx::Unit> feedMarketStatus);

  /// The application's launch: asks for one refresh.
  void didFinishLaunchingWithOptions();

  rx::Observable<std::vector<vevirir::MarketResModel>> marketStatusStream() const override;

private:
  explicit EQMarketStatusAppHandler(std::shared_ptr<const vorara::AnyServiceable> service);

  void bindNotificationTriggers(foundation::NotificationCenter& center);
  void bindRefreshPipeline();
  void bindFeedTrigger(const rx::Observable<rx::Unit>& feedMarketStatus);
  /// One refresh: up to three attempts; the last failure arrives as a value, never as a stream error.
  rx::Observable<vorara::APIResult<MarketStatusList>> refresh() const;

  std::shared_ptr<const vorara::AnyServiceable> service_;
  rx::DisposeBag disposeBag_;
  rx::PublishSubject<rx::Unit> refreshStatus_;
  rx::ReplaySubject<std::vector<vevirir::MarketResModel>> marketStatusSubject_{1};
};

} // namespace razeve
