// Remembers the keys a screen subscribed last and answers, for the keys it shows now, which to add and which to
// drop.
#pragma once

#include "Razeve/LivePrice/StockRequestType.h"

namespace razeve {

class SubscriptionManageable {
public:
  virtual ~SubscriptionManageable() = default;
  /// The additions and removals against the last set; the new set becomes the last one when anything changed.
  virtual SubscriptionManagerResultModel constructSubscriptionModel(const StockRequestKeys& newSet) = 0;
  virtual void clearData() = 0;
  virtual StockRequestKeys fetchLastSubscribedSecurities() const = 0;
};

class SubscriptionManager final : public SubscriptionManageable {
public:
  SubscriptionManagerResultModel constructSubscriptionModel(const StockRequestKeys& newSet) override;
  void clearData() override { lastSubscribedScripts_.clear(); }
  StockRequestKeys fetchLastSubscribedSecurities() const override { return lastSubscribedScripts_; }

private:
  StockRequestKeys lastSubscribedScripts_;
};

} // namespace razeve
