#include "Vevirir/Orders/Order.h"

#include "Vevirir/Common/ByteArrayReaders.h"
#include "Vevirir/Common/StringFormat.h"
#include "platform/foundation/Data.h"
#include "platform/foundation/JSONDecoder.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

namespace vevirir {

Order::Order(std::optional<std::string> algoOrderNumber, std::optional<double> avgTradedPrice,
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
             std::optional<std::string> validity, std::optional<RMSOrderType> orderStatus)
    : algoOrderNumber(std::move(algoOrderNumber)), avgTradedPrice(avgTradedPrice),
      displayOrderType(std::move(displayOrderType)), displayProduct(std::move(displayProduct)),
      displayStatus(std::move(displayStatus)), displayValidity(std::move(displayValidity)),
      exchange(std::move(exchange)), exchangeOrderID(std::move(exchangeOrderID)),
      exchangeTimeStamp(std::move(exchangeTimeStamp)), expiryDate(std::move(expiryDate)), groupId(groupId),
      lastUpdatedTime(std::move(lastUpdatedTime)), legNo(std::move(legNo)), lotSize(lotSize),
      marketFlag(std::move(marketFlag)), marketType(std::move(marketType)), optionType(optionType),
      orderNumber(std::move(orderNumber)), orderTimeStamp(std::move(orderTimeStamp)), orderType(orderType),
      product(product), quantity(quantity), reasonDescription(std::move(reasonDescription)),
      referenceLastTradedPrice(referenceLastTradedPrice), remainingQuantity(remainingQuantity),
      securityId(std::move(securityId)), segment(std::move(segment)), serialNumber(serialNumber),
      stockName(std::move(stockName)), strikePrice(strikePrice), tickSize(tickSize), tradedPrice(tradedPrice),
      tradedQuantity(tradedQuantity), transactionType(transactionType), triggerPrice(triggerPrice),
      validity(std::move(validity)), orderStatus(orderStatus), instrument(std::move(instrumentType)) {}

namespace {

// A double as the phone platform describes it: shortest digits that read back, a whole number keeps ".0",
// exponent form below 1e-4 and above 2^54 ("1e-05", "1.5e+20").
std::string doubleDescription(double value) {
  if (std::isnan(value)) {
    return std::signbit(value) ? "-nan" : "nan";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-inf" : "inf";
  }
  if (value == 0) {
    return std::signbit(value) ? "-0.0" : "0.0";
  }
  char buffer[48];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = text.front() == '-';
  const auto ePos = text.find('e');
  std::string digits;
  for (const char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
    if (c != '.') {
      digits.push_back(c);
    }
  }
  int exponent = 0;
  const auto expText = text.substr(ePos + 1);
  std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(), exponent);

  std::string out = negative ? "-" : "";
  if (exponent < -4 || std::fabs(value) > 0x1p54) {
    out += digits.front();
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
      out += '0';
    }
    out += std::to_string(magnitude);
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    out += digits;
    out.append(integerDigits - digits.size(), '0');
    out += ".0";
  } else {
    out.append(digits, 0, integerDigits);
    out += '.';
    out.append(digits, integerDigits);
  }
  return out;
}

} // namespace

std::optional<Order> Order::fromData(const foundation::Data& data) {
  using byte_array::getDouble;
  using byte_array::getInt;
  using byte_array::getString;
  // Every slot but the last lies inside the record, so a short message fails here without further reads.
  if (data.size() < recordSize) {
    return std::nullopt;
  }
  auto exchange = getString(data, 4, 6);
  auto segment = getString(data, 10, 1);
  auto securityId = getString(data, 12, 12);
  auto exchangeOrderID = getString(data, 54, 30);
  auto orderNumber = getString(data, 84, 30);
  auto productText = getString(data, 114, 1);
  auto transactionText = getString(data, 115, 1);
  auto orderTypeText = getString(data, 116, 10);
  auto validity = getString(data, 126, 5);
  auto remainingQuantity = getInt(data, 140, 4);
  auto quantity = getInt(data, 144, 4);
  auto tradedQuantity = getInt(data, 148, 4);
  auto tradedPrice = getDouble(data, 152, 8);
  auto triggerPrice = getDouble(data, 160, 8);
  auto serialNumber = getInt(data, 168, 2);
  auto avgTradedPrice = getDouble(data, 180, 8);
  auto algoOrderNumber = getDouble(data, 188, 8);
  auto marketFlag = getString(data, 206, 1);
  auto exchangeTimeStamp = getString(data, 219, 20);
  auto lastUpdatedTime = getString(data, 239, 20);
  auto marketType = getString(data, 283, 4);
  auto reasonDescription = getString(data, 287, 300);
  auto legNo = getInt(data, 588, 2);
  auto groupId = getInt(data, 648, 4);
  auto productName = getString(data, 677, 20);
  auto statusText = getString(data, 697, 15);
  auto lotSize = getInt(data, 712, 4);
  auto expiryDate = getString(data, 748, 20);
  auto optionTypeText = getString(data, 768, 5);
  auto stockName = getString(data, 770, 40);
  auto instrument = getString(data, 851, 50);
  auto referenceLastTradedPrice = getDouble(data, 904, 8);
  auto tickSize = getDouble(data, 912, 8);

  if (!exchange || !segment || !securityId || !exchangeOrderID || !orderNumber || !productText || !transactionText ||
      !orderTypeText || !validity || !remainingQuantity || !quantity || !tradedQuantity || !tradedPrice ||
      !triggerPrice || !serialNumber || !avgTradedPrice || !algoOrderNumber || !marketFlag || !exchangeTimeStamp ||
      !lastUpdatedTime || !marketType || !reasonDescription || !legNo || !groupId || !productName || !statusText ||
      !expiryDate || !optionTypeText || !stockName || !instrument || !referenceLastTradedPrice || !tickSize) {
    return std::nullopt;
  }

  Order order;
  order.algoOrderNumber = doubleDescription(*algoOrderNumber);
  order.avgTradedPrice = avgTradedPrice;
  order.orderType = fromRawValue<OrderType>(*orderTypeText);
  if (order.orderType) {
    order.displayOrderType = std::string(displayName(*order.orderType));
  }
  order.displayProduct = string_format::capitalized(rawValue(displayProductNameWith(*productName)));
  order.displayStatus = statusText;
  order.orderStatus = fromRawValue<RMSOrderType>(*statusText);
  order.displayValidity = validity;
  order.validity = std::move(validity);
  order.exchange = std::move(exchange);
  order.exchangeOrderID = std::move(exchangeOrderID);
  order.exchangeTimeStamp = std::move(exchangeTimeStamp);
  order.expiryDate = std::move(expiryDate);
  order.groupId = groupId;
  order.orderTimeStamp = lastUpdatedTime;
  order.lastUpdatedTime = std::move(lastUpdatedTime);
  order.legNo = std::to_string(*legNo);
  order.lotSize = lotSize;
  order.marketFlag = std::move(marketFlag);
  order.marketType = std::move(marketType);
  order.optionType = fromRawValue<OptionType>(*optionTypeText);
  order.orderNumber = std::move(orderNumber);
  order.product = fromRawValue<Product>(*productText);
  order.quantity = quantity;
  order.reasonDescription = std::move(reasonDescription);
  order.referenceLastTradedPrice = referenceLastTradedPrice;
  order.remainingQuantity = remainingQuantity;
  order.securityId = std::move(securityId);
  order.segment = std::move(segment);
  order.serialNumber = serialNumber;
  order.stockName = std::move(stockName);
  // The record has no strike price slot; the price slot is the order's own price, so strikePrice stays missing.
  order.tickSize = tickSize;
  order.tradedPrice = tradedPrice;
  order.tradedQuantity = tradedQuantity;
  order.transactionType = fromRawValue<TransactionType>(*transactionText);
  order.triggerPrice = triggerPrice;
  order.instrument = std::move(instrument);
  return order;
}

Order Order::decode(foundation::KeyedDecodingContainer& c) {
  Order o;
  o.algoOrderNumber = c.decodeIfPresent<std::string>("algo_ord_no");
  o.avgTradedPrice = c.decodeIfPresent<double>("avg_traded_price");
  o.displayOrderType = c.decodeIfPresent<std::string>("display_order_type");
  o.displayProduct = c.decodeIfPresent<std::string>("display_product");
  o.displayStatus = c.decodeIfPresent<std::string>("display_status");
  o.displayValidity = c.decodeIfPresent<std::string>("display_validity");
  o.exchange = c.decodeIfPresent<std::string>("exchange");
  o.exchangeOrderID = c.decodeIfPresent<std::string>("exch_order_no");
  o.exchangeTimeStamp = c.decodeIfPresent<std::string>("exch_order_time");
  o.expiryDate = c.decodeIfPresent<std::string>("expiry_date");
  o.groupId = c.decodeIfPresent<std::int64_t>("group_id");
  o.instrument = c.decodeIfPresent<std::string>("instrument");
  o.lastUpdatedTime = c.decodeIfPresent<std::string>("last_updated_time");
  o.legNo = c.decodeIfPresent<std::string>("leg_no");
  o.lotSize = c.decodeIfPresent<std::int64_t>("lot_size");
  o.marketFlag = c.decodeIfPresent<std::string>("off_mkt_flag");
  o.marketType = c.decodeIfPresent<std::string>("mkt_type");
  o.optionType = c.decodeIfPresent<OptionType>("opt_type");
  o.orderNumber = c.decodeIfPresent<std::string>("order_no");
  o.orderStatus = c.decodeIfPresent<RMSOrderType>("status");
  o.orderTimeStamp = c.decodeIfPresent<std::string>("order_date_time");
  o.orderType = c.decodeIfPresent<OrderType>("order_type");
  o.product = c.decodeIfPresent<Product>("product");
  o.quantity = c.decodeIfPresent<std::int64_t>("quantity");
  o.reasonDescription = c.decodeIfPresent<std::string>("reason_description");
  o.referenceLastTradedPrice = c.decodeIfPresent<double>("ref_ltp");
  o.remainingQuantity = c.decodeIfPresent<std::int64_t>("remaining_quantity");
  o.securityId = c.decodeIfPresent<std::string>("security_id");
  o.segment = c.decodeIfPresent<std::string>("segment");
  o.serialNumber = c.decodeIfPresent<std::int64_t>("serial_no");
  o.stockName = c.decodeIfPresent<std::string>("display_name");
  o.strikePrice = c.decodeIfPresent<double>("strike_price");
  o.tradedPrice = c.decodeIfPresent<double>("price");
  o.tradedQuantity = c.decodeIfPresent<std::int64_t>("traded_qty");
  o.transactionType = c.decodeIfPresent<TransactionType>("txn_type");
  o.triggerPrice = c.decodeIfPresent<double>("trigger_price");
  o.tickSize = c.decodeIfPresent<double>("tick_size");
  o.validity = c.decodeIfPresent<std::string>("validity");
  return o;
}

std::optional<InstrumentType> Order::instrumentType() const {
  return fromRawValue<InstrumentType>(instrument.value_or(""));
}

std::optional<OrderStatus> Order::equityOrderStatus() const {
  if (!orderStatus) {
    return std::nullopt;
  }
  return orderStatusWithRMSOrderType(*orderStatus);
}

namespace {

struct Hasher {
  std::size_t seed = 0;
  void mix(std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }
  template <class T>
  void add(const std::optional<T>& field) {
    mix(field.has_value() ? 1 : 0);
    if (field) {
      mix(std::hash<T>{}(*field));
    }
  }
};

} // namespace

std::size_t Order::hash() const {
  Hasher h;
  h.add(algoOrderNumber);
  h.add(avgTradedPrice);
  h.add(displayOrderType);
  h.add(displayProduct);
  h.add(displayStatus);
  h.add(displayValidity);
  h.add(exchange);
  h.add(exchangeOrderID);
  h.add(exchangeTimeStamp);
  h.add(expiryDate);
  h.add(groupId);
  h.add(lastUpdatedTime);
  h.add(legNo);
  h.add(lotSize);
  h.add(marketFlag);
  h.add(marketType);
  h.add(optionType);
  h.add(orderNumber);
  h.add(orderTimeStamp);
  h.add(orderType);
  h.add(product);
  h.add(quantity);
  h.add(reasonDescription);
  h.add(referenceLastTradedPrice);
  h.add(remainingQuantity);
  h.add(securityId);
  h.add(segment);
  h.add(serialNumber);
  h.add(stockName);
  h.add(strikePrice);
  h.add(tickSize);
  h.add(tradedPrice);
  h.add(tradedQuantity);
  h.add(transactionType);
  h.add(triggerPrice);
  h.add(validity);
  h.add(orderStatus);
  h.add(instrument);
  return h.seed;
}

} // namespace vevirir
