#include "Razeve/LivePrice/SubscriptionManager.h"

namespace razeve {

SubscriptionManagerResultModel SubscriptionManager::constructSubscriptionModel(const StockRequestKeys& newSet) {
  SubscriptionManagerResultModel result;
  for (const auto& key : newSet) {
    if (!lastSubscribedScripts.contains(key)) {
      result.stocksToSubscribe.insert(key);
    }
  }
  for (const auto& key : lastSubscribedScripts) {
    if (!newSet.contains(key)) {
      result.stocksToUnsubscribe.insert(key);
    }
  }
  if (!result.stocksToSubscribe.empty() || !result.stocksToUnsubscribe.empty()) {
    lastSubscribedScripts = newSet;
  }
  return result;
}

} // namespace razeve
