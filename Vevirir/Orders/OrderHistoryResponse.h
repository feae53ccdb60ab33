// One traded order in the order history of an open position.
#pragma once

#include "platform/foundation/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {
class KeyedDecodingContainer;
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

struct OrderHistoryResponse {
  std::optional<std::int64_t> tradedQty;
  std::optional<foundation::Decimal> avgTradedPrice;
  /// The side as sent ("S" for a sell); not mapped to a TransactionType.
  std::optional<std::string> txnType;
  /// "yyyy-MM-dd kk:mm:ss", kept as text.
  std::optional<std::string> lastUpdatedTime;

  static OrderHistoryResponse decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;

  friend bool operator==(const OrderHistoryResponse&, const OrderHistoryResponse&) = default;
};

} // namespace vevirir
