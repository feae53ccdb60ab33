// How screens drive the feed: the rows a view model shows become subscription and unsubscription requests, all
// subscribed each time the screen is about to appear, additions and removals while it shows, and the last
// subscribed set unsubscribed when it is about to disappear. Pure transformations of main-thread drivers; the
// adopter hands every request to the hub.
#pragma once

#include "Razeve/LivePrice/StockRequestType.h"
#include "Razeve/LivePrice/SubscriptionManager.h"
#include "Vevirir/Common/InstrumentType.h"
#include "platform/rx/Driver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace razeve {

/// A row item that can be subscribed.
class StockDataExtractable {
public:
  virtual ~StockDataExtractable() = default;
  virtual std::optional<std::string> securityIdentifier() const = 0;
  virtual std::string exchangeStr() const = 0;
  virtual std::optional<vevirir::InstrumentType> instrumentType() const = 0;
};

struct StockAndIndexRequest {
  StockRequestKeys setStockRequest;
  /// Indices and derivatives (derivatives travel with the index requests).
  StockRequestKeys setIndexRequest;
  friend bool operator==(const StockAndIndexRequest&, const StockAndIndexRequest&) = default;
};

class StockSubscribeable {
public:
  using Rows = std::vector<std::shared_ptr<const StockDataExtractable>>;
  using Manager = std::shared_ptr<SubscriptionManageable>;

  /// Sorts one collection: no id, skipped; indices and derivatives to the index set; stocks, ETFs and untyped
  /// items to the stock set on the exchange their text names ("nse"/"bse", any case), else skipped.
  static StockAndIndexRequest classify(const Rows& rows);

  static rx::Driver<StockAndIndexRequest> constructSetStockAndIndexRequest(const rx::Driver<Rows>& dataSource);
  static rx::Driver<StockRequestKeys> constructSetStockRequest(const rx::Driver<Rows>& dataSource);

  /// The latest set on every appearance (the manager forgotten first) and on every new set after the first
  /// appearance.
  static rx::Driver<StockRequestKeys> subscriptionManagerTrigger(const rx::Driver<StockRequestKeys>& setSecurityID,
                                                                 const rx::Driver<rx::Unit>& viewWillAppear,
                                                                 const Manager& subscriptionManager);
  static rx::Driver<SubscriptionManagerResultModel>
  stockSubscriptionManagerResult(const rx::Driver<StockAndIndexRequest>& setStockAndIndexRequest,
                                 const rx::Driver<rx::Unit>& viewWillAppear, const Manager& subscriptionManager);
  static rx::Driver<SubscriptionManagerResultModel>
  indexSubscriptionManagerResult(const rx::Driver<StockAndIndexRequest>& setStockAndIndexRequest,
                                 const rx::Driver<rx::Unit>& viewWillAppear, const Manager& subscriptionManager);

  /// Non-empty additions.
  static rx::Driver<StockRequestKeys>
  stocksToSubscribe(const rx::Driver<SubscriptionManagerResultModel>& subscriptionManagerResult);
  /// Non-empty removals, and on every disappearance the latest set of `stocksToSubscribe`.
  static rx::Driver<StockRequestKeys>
  stocksToUnsubscribe(const rx::Driver<SubscriptionManagerResultModel>& subscriptionManagerResult,
                      const rx::Driver<rx::Unit>& viewWillDisappear,
                      const rx::Driver<StockRequestKeys>& stocksToSubscribe);

  static rx::Driver<StockRequestType> constuctStockSubscriptionRequest(const rx::Driver<StockRequestKeys>& sets);
  static rx::Driver<StockRequestType> constuctStockUnsubscribeRequest(const rx::Driver<StockRequestKeys>& sets);
  static rx::Driver<StockRequestType> constuctIndexSubscriptionRequest(const rx::Driver<StockRequestKeys>& sets);
  static rx::Driver<StockRequestType> constuctIndexUnsubscribeRequest(const rx::Driver<StockRequestKeys>& sets);
};

} // namespace razeve
