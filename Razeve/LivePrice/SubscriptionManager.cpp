#include "Razeve/LivePrice/SubscriptionManager.h"

namespace razeve {

SubscriptionManagerResultModel SubscriptionManager::constructSubscriptionModel(const StockRequestKeys& newSet) {
  SubscriptionManagerResultModel result;
  for (const auto& key : newSet) {
    if (!lastSubscribedScripts_.contains(key)) {
      result.stocksToSubscribe.insert(key);
    }
  }
  for (const auto& key : lastSubscribedScripts_) {
    if (!newSet.contains(key)) {
      result.stocksToUnsubscribe.insert(key);
    }
  }
  if (!result.stocksToSubscribe.empty() || !result.stocksToUnsubscribe.empty()) {
    lastSubscribedScripts_ = newSet;
  }
  return result;
}

} // namespace razeve
