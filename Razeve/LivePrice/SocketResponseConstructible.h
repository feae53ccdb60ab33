// The hub's side of its socket managers: what they hand up, and what the hub asks of them.
#pragma once

#include "Razeve/LivePrice/StockDataRequester.h"
#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "platform/foundation/Data.h"

#include <memory>

namespace razeve {

class StockDataBuilderDelegate : public StockDataReceiveable {
public:
  /// One order-update message, undecoded.
  virtual void orderHeaderReceived(const foundation::Data& data) = 0;
  virtual void errorReceived(const StockDataBuilderError& error) = 0;
};

class SocketResponseConstructible : public RequestHandleable {
public:
  /// Held weakly.
  virtual std::shared_ptr<StockDataBuilderDelegate> delegate() const = 0;
  virtual void setDelegate(std::weak_ptr<StockDataBuilderDelegate> delegate) = 0;
};

} // namespace razeve
