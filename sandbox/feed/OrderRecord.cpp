#include "sandbox/feed/OrderRecord.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace sandbox::feed {

namespace {

class RecordWriter {
public:
  RecordWriter() : bytes(orderRecordSize, 0) {}

  void text(std::size_t offset, std::size_t width, std::string_view value) {
    std::memcpy(bytes.data() + offset, value.data(), std::min(width, value.size()));
  }
  void unsignedInt(std::size_t offset, std::size_t width, std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i) {
      bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
  }
  void float64(std::size_t offset, double value) { unsignedInt(offset, 8, std::bit_cast<std::uint64_t>(value)); }

  std::vector<std::uint8_t> bytes;
};

std::string_view productName(std::string_view product) {
  if (product == "I") {
    return "INTRADAY";
  }
  if (product == "B") {
    return "BO";
  }
  if (product == "V") {
    return "CO";
  }
  if (product == "M") {
    return "MARGIN";
  }
  return "CNC";
}

std::uint64_t nonNegative(std::int64_t value) {
  return value < 0 ? 0 : static_cast<std::uint64_t>(value);
}

} // namespace

std::vector<std::uint8_t> orderRecord(const SandboxOrder& order) {
  RecordWriter w;
  w.text(4, 6, order.exchange);
  w.text(10, 1, order.segment);
  w.text(12, 12, std::to_string(order.securityId));
  w.text(54, 30, order.exchangeOrderNo);
  w.text(84, 30, order.orderNo);
  w.text(114, 1, order.product);
  w.text(115, 1, order.txnType);
  w.text(116, 10, order.orderType);
  w.text(126, 5, order.validity);
  w.unsignedInt(140, 4, nonNegative(order.remainingQuantity));
  w.unsignedInt(144, 4, nonNegative(order.quantity));
  w.unsignedInt(148, 4, nonNegative(order.tradedQuantity));
  w.float64(152, order.price);
  w.float64(160, order.triggerPrice);
  w.unsignedInt(168, 2, nonNegative(order.serialNo));
  w.float64(180, order.avgTradedPrice);
  w.float64(188, 0);
  w.text(206, 1, order.afterMarket ? "Y" : "N");
  w.text(219, 20, order.orderTime);
  w.text(239, 20, order.lastUpdatedTime);
  w.text(283, 4, order.marketType);
  w.text(287, 300, order.reasonDescription);
  w.unsignedInt(588, 2, 1);
  w.unsignedInt(648, 4, nonNegative(order.groupId));
  w.text(677, 20, productName(order.product));
  w.text(697, 15, order.status);
  w.unsignedInt(712, 4, static_cast<std::uint64_t>(order.lotSize < 0 ? 0 : order.lotSize));
  w.text(770, 40, order.symbol);
  w.text(851, 50, "ES");
  w.float64(904, order.avgTradedPrice);
  w.float64(912, order.tickSize);
  return std::move(w.bytes);
}

} // namespace sandbox::feed
