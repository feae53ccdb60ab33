// The body of a cancel or exit request, made from an order of the order book.
#pragma once

#include "Vevirir/Orders/Order.h"
#include "Vevirir/Orders/OrderVocabulary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

class OrderActionModel {
public:
  /// Nothing unless the order has its number, side, exchange, segment, product, security id, remaining quantity,
  /// validity, order type, price, trigger price, market flag, serial number, group id, market type and status.
  static std::optional<OrderActionModel> fromOrderDetails(const Order& orderDetails);

  /// "bracket", "cover", or "regular" for delivery, intraday and overnight.
  std::string productType() const;

  void encode(foundation::KeyedEncodingContainer& c) const;

  const std::string& exchange() const { return exchange_; }
  std::int64_t groupId() const { return groupId_; }
  const std::string& marketType() const { return marketType_; }
  /// "true" for an after-market status ("O-Pending", "O-Modified", "O-Cancelled"), else "false": sent as text.
  const std::string& offMarketFlag() const { return offMarketFlag_; }
  const std::string& orderNumber() const { return orderNumber_; }
  OrderType orderType() const { return orderType_; }
  double price() const { return price_; }
  Product product() const { return product_; }
  std::int64_t quantity() const { return quantity_; }
  const std::string& securityId() const { return securityId_; }
  const std::string& segment() const { return segment_; }
  std::int64_t serialNumber() const { return serialNumber_; }
  const std::string& source() const { return source_; }
  const std::optional<double>& triggerPrice() const { return triggerPrice_; }
  TransactionType txnType() const { return txnType_; }
  const std::string& validity() const { return validity_; }

  /// A bracket order's algorithm order number; callers may set it before sending.
  std::optional<std::string> algoOrderNumber;
  /// The leg of a bracket or cover order; callers may set it before sending.
  std::optional<std::string> legNumber;

private:
  OrderActionModel() = default;

  std::string exchange_;
  std::int64_t groupId_ = 0;
  std::string marketType_;
  std::string offMarketFlag_;
  std::string orderNumber_;
  OrderType orderType_ = OrderType::market;
  double price_ = 0;
  Product product_ = Product::delivery;
  std::int64_t quantity_ = 0;
  std::string securityId_;
  std::string segment_;
  std::int64_t serialNumber_ = 0;
  std::string source_ = "I";
  std::optional<double> triggerPrice_;
  TransactionType txnType_ = TransactionType::buy;
  std::string validity_;
};

} // namespace vevirir
