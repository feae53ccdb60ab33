#include "Razeve/LivePrice/StockDataParser.h"

#include "Razeve/LivePrice/BroadcastHeader.h"
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/MarketDepthHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/TopBidHeader.h"
#include "Razeve/LivePrice/TradeHeader.h"
#include "platform/foundation/Data.h"
#include "platform/networking/Logger.h"

namespace razeve {

namespace {
template <class Model>
std::shared_ptr<const StockModelBuildable> build(std::span<const std::uint8_t> payload) {
  auto model = Model::fromData(payload);
  if (!model) {
    return nullptr;
  }
  return std::make_shared<const Model>(std::move(*model));
}
} // namespace

std::shared_ptr<const StockModelBuildable> makeStockModel(std::int8_t msgCode, std::span<const std::uint8_t> payload) {
  const auto kind = fromMessageCode(msgCode);
  if (kind) {
    switch (*kind) {
    case StockHeaderPacket::trade:
      return build<TradeHeader>(payload);
    case StockHeaderPacket::prevClose:
      return build<PreviousCloseHeader>(payload);
    case StockHeaderPacket::ohlc:
      return build<OHLCHeader>(payload);
    case StockHeaderPacket::index:
      return build<IndexHeader>(payload);
    case StockHeaderPacket::topBid:
      return build<TopBidHeader>(payload);
    case StockHeaderPacket::price:
      return build<PriceHeader>(payload);
    case StockHeaderPacket::maximumBuyingPrice:
      return build<MaximumBuyingPriceHeader>(payload);
    case StockHeaderPacket::circuitBreaker:
      return build<CircuitBreakerHeader>(payload);
    case StockHeaderPacket::marketStatus:
      return build<MarketStatusHeader>(payload);
    case StockHeaderPacket::fiftyTwoHighLow:
      return build<FiftyTwoWeeksHighLowHeader>(payload);
    case StockHeaderPacket::initialRequest:
    case StockHeaderPacket::marketDepth:
    case StockHeaderPacket::broadcast:
      break;
    }
  }
  networking::Logger::print("additional packet being received for message code " + std::to_string(msgCode),
                            networking::LogType::info);
  return nullptr;
}

std::shared_ptr<StockDataParserDelegate> StockDataParser::delegate() const {
  foundation::LockGuard lock(delegateMutex_);
  return delegate_.lock();
}

void StockDataParser::setDelegate(std::weak_ptr<StockDataParserDelegate> delegate) {
  foundation::LockGuard lock(delegateMutex_);
  delegate_ = std::move(delegate);
}

void StockDataParser::constructResponseModels(const foundation::Data& message) {
  constructResponseModels(message.span());
}

void StockDataParser::constructResponseModels(std::span<const std::uint8_t> message) {
  constexpr std::size_t headerSize = BroadcastHeader::totalSizeInBytes();
  const auto receiver = delegate(); // loaded once per message
  std::size_t cursor = 0;
  bool allParsed = true;
  while (message.size() - cursor >= headerSize) {
    const auto header = BroadcastHeader::fromData(message.subspan(cursor, headerSize));
    if (!header) {
      return;
    }
    cursor += headerSize;
    const std::int64_t payloadLength = std::int64_t{header->nextPacketLength} - std::int64_t{headerSize};
    if (payloadLength <= 0 || static_cast<std::size_t>(payloadLength) > message.size() - cursor) {
      return; // abandoned: the rest of the message is dropped
    }
    const auto payload = message.subspan(cursor, static_cast<std::size_t>(payloadLength));
    auto model = makeStockModel(header->msgCode, payload);
    if (model) {
      if (receiver) {
        receiver->stockDataReceived(std::move(model), std::to_string(header->scriptIDOne),
                                    std::int64_t{header->exchangeCode});
      }
    } else {
      allParsed = false;
    }
    cursor += static_cast<std::size_t>(payloadLength);
  }
  if (!allParsed && receiver) {
    receiver->partiallyParsedHeaders();
  }
}

} // namespace razeve
