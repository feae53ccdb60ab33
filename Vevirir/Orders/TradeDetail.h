// The trades that filled an order, as the order API reports them. Times stay the server's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

struct TradeDetail {
  TradeDetail() = default;
  TradeDetail(std::optional<std::string> clientID, std::optional<std::string> exchOrderNo,
              std::optional<std::string> exchOrderTime, std::optional<std::string> exchTradeTime,
              std::optional<std::int64_t> quantity, std::optional<std::string> tradeNo,
              std::optional<double> tradedPrice)
      : clientID(std::move(clientID)), exchOrderNo(std::move(exchOrderNo)), exchOrderTime(std::move(exchOrderTime)),
        exchTradeTime(std::move(exchTradeTime)), quantity(quantity), tradeNo(std::move(tradeNo)),
        tradedPrice(tradedPrice) {}

  static TradeDetail decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::string> clientID;
  std::optional<std::string> exchOrderNo;
  std::optional<std::string> exchOrderTime;
  std::optional<std::string> exchTradeTime;
  std::optional<std::int64_t> quantity;
  std::optional<std::string> tradeNo;
  std::optional<double> tradedPrice;

  friend bool operator==(const TradeDetail&, const TradeDetail&) = default;
};

/// One page of the trades of a past order.
struct PastOrderTradeDetail {
  PastOrderTradeDetail() = default;
  PastOrderTradeDetail(std::optional<std::int64_t> totalCount, std::optional<std::vector<TradeDetail>> results)
      : totalCount(totalCount), results(std::move(results)) {}

  static PastOrderTradeDetail decode(foundation::KeyedDecodingContainer& c);

  /// Over all pages; the key is "totalCount" (the past-orders search spells it "total_count").
  std::optional<std::int64_t> totalCount;
  std::optional<std::vector<TradeDetail>> results;
};

} // namespace vevirir
