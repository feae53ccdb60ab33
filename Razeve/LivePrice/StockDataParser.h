// Splits one broadcast message into its packets, decodes each by its message code and hands the models, with
// their scrip id and exchange code, to a delegate.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "platform/foundation/Mutex.h"

namespace foundation {
class Data;
} // namespace foundation

namespace razeve {

class StockDataParserDelegate : public StockDataReceiveable {
public:
  /// Once, at the end of a message in which at least one packet gave no model.
  virtual void partiallyParsedHeaders() = 0;
};

class StockDataBuildable {
public:
  virtual ~StockDataBuildable() = default;
  virtual std::shared_ptr<StockDataParserDelegate> delegate() const = 0;
  virtual void setDelegate(std::weak_ptr<StockDataParserDelegate> delegate) = 0;
  virtual void constructResponseModels(std::span<const std::uint8_t> message) = 0;
};

/// The model for a packet's message code read from its payload; null when the reader finds the payload too short,
/// and for a code without a reader (which is logged).
std::shared_ptr<const StockModelBuildable> makeStockModel(std::int8_t msgCode, std::span<const std::uint8_t> payload);

/// Packets are walked at the lengths their headers declare. A tail shorter than a header is dropped. A packet
/// whose declared length is 11 or less (a length byte above 127 reads as 0) or runs past the end of the message
/// abandons the rest of the message, without a notice. No bytes carry over to the next message.
class StockDataParser final : public StockDataBuildable {
public:
  StockDataParser() = default;

  /// Held weakly.
  std::shared_ptr<StockDataParserDelegate> delegate() const override;
  void setDelegate(std::weak_ptr<StockDataParserDelegate> delegate) override;

  void constructResponseModels(std::span<const std::uint8_t> message) override;
  void constructResponseModels(const foundation::Data& message);

private:
  mutable foundation::Mutex delegateMutex_;
  std::weak_ptr<StockDataParserDelegate> delegate_ DUDUV_GUARDED_BY(delegateMutex_);
};

} // namespace razeve
