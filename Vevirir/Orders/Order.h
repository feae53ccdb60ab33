// One order of the signed-in user's order book, from the REST order book (JSON) or from the order-update
// socket (a fixed-layout binary record). Every field is optional: missing is a state of its own, distinct from
// an empty text or zero.
#pragma once

#include "Vevirir/Common/InstrumentType.h"
#include "Vevirir/Orders/OrderVocabulary.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace foundation {
class Data;
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

struct Order {
  /// Bytes an order-update record needs; extra bytes are ignored.
  static constexpr std::size_t recordSize = 920;

  Order() = default;
  /// Every field in the order the screens pass them; `instrumentType` is the instrument text.
  Order(std::optional<std::string> algoOrderNumber, std::optional<double> avgTradedPrice,
        std::optional<std::string> displayOrderType, std::optional<std::string> displayProduct,
        std::optional<std::string> displayStatus, std::optional<std::string> displayValidity,
        std::optional<std::string> exchange, std::optional<std::string> exchangeOrderID,
        std::optional<std::string> exchangeTimeStamp, std::optional<std::string> expiryDate,
        std::optional<std::int64_t> groupId, std::optional<std::string> instrumentType,
        std::optional<std::string> lastUpdatedTime, std::optional<std::string> legNo,
        std::optional<std::int64_t> lotSize, std::optional<std::string> marketFlag,
        std::optional<std::string> marketType, std::optional<OptionType> optionType,
        std::optional<std::string> orderNumber, std::optional<std::string> orderTimeStamp,
        std::optional<OrderType> orderType, std::optional<Product> product, std::optional<std::int64_t> quantity,
        std::string reasonDescription, std::optional<double> referenceLastTradedPrice,
        std::optional<std::int64_t> remainingQuantity, std::optional<std::string> securityId,
        std::optional<std::string> segment, std::optional<std::int64_t> serialNumber,
        std::optional<std::string> stockName, std::optional<double> strikePrice, std::optional<double> tickSize,
        std::optional<double> tradedPrice, std::optional<std::int64_t> tradedQuantity,
        std::optional<TransactionType> transactionType, std::optional<double> triggerPrice,
        std::optional<std::string> validity, std::optional<RMSOrderType> orderStatus);

  /// Decodes one order-update message (the record starts at its first byte). Nothing when the message is
  /// shorter than `recordSize` or a text field is not UTF-8; an unknown product, side, order type, option type
  /// or status leaves that field missing.
  static std::optional<Order> fromData(const foundation::Data& data);
  /// One order of the REST order book; vocabulary fields must hold a known raw value.
  static Order decode(foundation::KeyedDecodingContainer& c);

  /// The instrument text parsed (nothing when missing or unknown).
  std::optional<InstrumentType> instrumentType() const;
  /// The order book's group of `orderStatus`.
  std::optional<OrderStatus> equityOrderStatus() const;

  /// The field, or a default when it is missing (a present empty text is given as it is).
  double getAvgTradedPrice() const { return avgTradedPrice.value_or(0); }
  OrderStatus getEquityOrderStatus() const { return equityOrderStatus().value_or(OrderStatus::pending); }
  std::string getExchange() const { return exchange.value_or(""); }
  std::string getExchangeOrderID() const { return exchangeOrderID.value_or("-"); }
  std::string getOrderNumber() const { return orderNumber.value_or("-"); }
  std::string getOrderTimeStamp() const { return orderTimeStamp.value_or("-"); }
  OrderType getOrderType() const { return orderType.value_or(OrderType::market); }
  Product getProduct() const { return product.value_or(Product::delivery); }
  std::int64_t getQuantity() const { return quantity.value_or(0); }
  std::string getReasonDescription() const { return reasonDescription.value_or(""); }
  std::string getSecurityId() const { return securityId.value_or(""); }
  std::string getStockName() const { return stockName.value_or(""); }
  double getTradedPrice() const { return tradedPrice.value_or(0); }
  std::int64_t getTradedQuantity() const { return tradedQuantity.value_or(0); }
  std::string getValidity() const { return validity.value_or(""); }

  /// All 38 fields, in this order.
  std::optional<std::string> algoOrderNumber;
  std::optional<double> avgTradedPrice;
  std::optional<std::string> displayOrderType;
  std::optional<std::string> displayProduct;
  std::optional<std::string> displayStatus;
  std::optional<std::string> displayValidity;
  std::optional<std::string> exchange;
  std::optional<std::string> exchangeOrderID;
  std::optional<std::string> exchangeTimeStamp;
  std::optional<std::string> expiryDate;
  std::optional<std::int64_t> groupId;
  std::optional<std::string> lastUpdatedTime;
  std::optional<std::string> legNo;
  std::optional<std::int64_t> lotSize;
  std::optional<std::string> marketFlag;
  std::optional<std::string> marketType;
  std::optional<OptionType> optionType;
  std::optional<std::string> orderNumber;
  std::optional<std::string> orderTimeStamp;
  std::optional<OrderType> orderType;
  std::optional<Product> product;
  std::optional<std::int64_t> quantity;
  std::optional<std::string> reasonDescription;
  std::optional<double> referenceLastTradedPrice;
  std::optional<std::int64_t> remainingQuantity;
  std::optional<std::string> securityId;
  std::optional<std::string> segment;
  std::optional<std::int64_t> serialNumber;
  std::optional<std::string> stockName;
  std::optional<double> strikePrice;
  std::optional<double> tickSize;
  std::optional<double> tradedPrice;
  std::optional<std::int64_t> tradedQuantity;
  std::optional<TransactionType> transactionType;
  std::optional<double> triggerPrice;
  std::optional<std::string> validity;
  std::optional<RMSOrderType> orderStatus;
  std::optional<std::string> instrument;

  /// Field by field; prices compare as floating-point numbers.
  friend bool operator==(const Order&, const Order&) = default;
  std::size_t hash() const;
};

} // namespace vevirir

template <>
struct std::hash<vevirir::Order> {
  std::size_t operator()(const vevirir::Order& order) const noexcept { return order.hash(); }
};
