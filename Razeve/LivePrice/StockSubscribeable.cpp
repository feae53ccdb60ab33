#include "Razeve/LivePrice/StockSubscribeable.h"

namespace razeve {

using vevirir::InstrumentType;

StockAndIndexRequest StockSubscribeable::classify(const Rows& rows) {
  StockAndIndexRequest pair;
  for (const auto& row : rows) {
    if (!row) {
      continue;
    }
    auto id = row->securityIdentifier();
    if (!id) {
      continue;
    }
    const auto type = row->instrumentType();
    if (type == InstrumentType::index) {
      pair.setIndexRequest.insert(StockRequestDataModel(std::move(*id), RequestType::index()));
    } else if (type == InstrumentType::indexFutures || type == InstrumentType::indexOptions ||
               type == InstrumentType::stockFutures || type == InstrumentType::stockOptions) {
      pair.setIndexRequest.insert(StockRequestDataModel(std::move(*id), RequestType::fAndO()));
    } else if (const auto exchange = vevirir::fromRawValue<Exchange>(row->exchangeStr())) {
      pair.setStockRequest.insert(StockRequestDataModel(std::move(*id), RequestType::stock(*exchange)));
    }
  }
  return pair;
}

rx::Driver<StockAndIndexRequest>
StockSubscribeable::constructSetStockAndIndexRequest(const rx::Driver<Rows>& dataSource) {
  return dataSource.map([](const Rows& rows) { return classify(rows); });
}

rx::Driver<StockRequestKeys> StockSubscribeable::constructSetStockRequest(const rx::Driver<Rows>& dataSource) {
  return constructSetStockAndIndexRequest(dataSource).map([](const StockAndIndexRequest& pair) {
    return pair.setStockRequest;
  });
}

rx::Driver<StockRequestKeys>
StockSubscribeable::subscriptionManagerTrigger(const rx::Driver<StockRequestKeys>& setSecurityID,
                                               const rx::Driver<rx::Unit>& viewWillAppear,
                                               const Manager& subscriptionManager) {
  const auto appearing =
      viewWillAppear.do_([subscriptionManager](const rx::Unit&) { subscriptionManager->clearData(); });
  return rx::combineLatest(setSecurityID, appearing, [](const StockRequestKeys& set, const rx::Unit&) { return set; });
}

namespace {

rx::Driver<SubscriptionManagerResultModel> results(const rx::Driver<StockRequestKeys>& sets,
                                                   const rx::Driver<rx::Unit>& viewWillAppear,
                                                   const StockSubscribeable::Manager& manager) {
  return StockSubscribeable::subscriptionManagerTrigger(sets, viewWillAppear, manager)
      .map([manager](const StockRequestKeys& set) { return manager->constructSubscriptionModel(set); });
}

} // namespace

rx::Driver<SubscriptionManagerResultModel>
StockSubscribeable::stockSubscriptionManagerResult(const rx::Driver<StockAndIndexRequest>& setStockAndIndexRequest,
                                                   const rx::Driver<rx::Unit>& viewWillAppear,
                                                   const Manager& subscriptionManager) {
  return results(setStockAndIndexRequest.map([](const StockAndIndexRequest& p) { return p.setStockRequest; }),
                 viewWillAppear, subscriptionManager);
}

rx::Driver<SubscriptionManagerResultModel>
StockSubscribeable::indexSubscriptionManagerResult(const rx::Driver<StockAndIndexRequest>& setStockAndIndexRequest,
                                                   const rx::Driver<rx::Unit>& viewWillAppear,
                                                   const Manager& subscriptionManager) {
  return results(setStockAndIndexRequest.map([](const StockAndIndexRequest& p) { return p.setIndexRequest; }),
                 viewWillAppear, subscriptionManager);
}

rx::Driver<StockRequestKeys>
StockSubscribeable::stocksToSubscribe(const rx::Driver<SubscriptionManagerResultModel>& subscriptionManagerResult) {
  return subscriptionManagerResult.map([](const SubscriptionManagerResultModel& r) { return r.stocksToSubscribe; })
      .filter([](const StockRequestKeys& set) { return !set.empty(); });
}

rx::Driver<StockRequestKeys>
StockSubscribeable::stocksToUnsubscribe(const rx::Driver<SubscriptionManagerResultModel>& subscriptionManagerResult,
                                        const rx::Driver<rx::Unit>& viewWillDisappear,
                                        const rx::Driver<StockRequestKeys>& stocksToSubscribe) {
  const auto removals =
      subscriptionManagerResult.map([](const SubscriptionManagerResultModel& r) { return r.stocksToUnsubscribe; })
          .filter([](const StockRequestKeys& set) { return !set.empty(); });
  const auto leaving = viewWillDisappear.withLatestFrom(stocksToSubscribe);
  return rx::merge(removals, leaving);
}

rx::Driver<StockRequestType>
StockSubscribeable::constuctStockSubscriptionRequest(const rx::Driver<StockRequestKeys>& sets) {
  return sets.map([](const StockRequestKeys& set) { return StockRequestType::addScrips(set); });
}

rx::Driver<StockRequestType>
StockSubscribeable::constuctStockUnsubscribeRequest(const rx::Driver<StockRequestKeys>& sets) {
  return sets.map([](const StockRequestKeys& set) { return StockRequestType::deleteScrips(set); });
}

rx::Driver<StockRequestType>
StockSubscribeable::constuctIndexSubscriptionRequest(const rx::Driver<StockRequestKeys>& sets) {
  return sets.map([](const StockRequestKeys& set) { return StockRequestType::addIndices(set); });
}

rx::Driver<StockRequestType>
StockSubscribeable::constuctIndexUnsubscribeRequest(const rx::Driver<StockRequestKeys>& sets) {
  return sets.map([](const StockRequestKeys& set) { return StockRequestType::deleteIndices(set); });
}

} // namespace razeve
