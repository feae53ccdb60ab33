// The order vocabulary shared by the order APIs, the order-update record and the screens. Raw values are the
// wire form: what request bodies send, what records carry and what the order form persists.
#pragma once

#include "Vevirir/Common/RawValue.h"
#include "platform/foundation/JSONCoding.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vevirir {

/// Side of an order.
enum class TransactionType { buy, sell };
/// Price type.
enum class OrderType { market, limit, stopLoss, stopLossMarket };
/// Cash market or derivatives; parsing ignores letter case.
enum class MarketSegment { derivatives, cash };
enum class Product { bracket, cover, delivery, intraday, overnight };
/// The product as order lists show it; the raw value is the display text.
enum class DisplayProductName { intraday, delivery, bracket, cover, margin };
enum class OptionType { call, put, fut };
/// Order status as the back office reports it; "O-" marks an after-market order.
enum class RMSOrderType {
  cancelled,
  cancelledAmo,
  expired,
  failed,
  frozen,
  modified,
  modifiedAmo,
  partTraded,
  pending,
  pendingAmo,
  rejected,
  traded,
  transit,
  triggered,
};
/// The four groups of the order book.
enum class OrderStatus { pending, successful, failed, cancelled };

std::string_view rawValue(TransactionType value);
std::string_view rawValue(OrderType value);
std::string_view rawValue(MarketSegment value);
std::string_view rawValue(Product value);
std::string_view rawValue(DisplayProductName value);
std::string_view rawValue(OptionType value);
std::string_view rawValue(RMSOrderType value);
std::string_view rawValue(OrderStatus value);

template <>
std::optional<TransactionType> fromRawValue<TransactionType>(std::string_view raw);
template <>
std::optional<OrderType> fromRawValue<OrderType>(std::string_view raw);
/// Upper-cases first: "e" gives `cash`.
template <>
std::optional<MarketSegment> fromRawValue<MarketSegment>(std::string_view raw);
template <>
std::optional<Product> fromRawValue<Product>(std::string_view raw);
template <>
std::optional<DisplayProductName> fromRawValue<DisplayProductName>(std::string_view raw);
template <>
std::optional<OptionType> fromRawValue<OptionType>(std::string_view raw);
template <>
std::optional<RMSOrderType> fromRawValue<RMSOrderType>(std::string_view raw);
template <>
std::optional<OrderStatus> fromRawValue<OrderStatus>(std::string_view raw);

template <>
inline constexpr std::array<RMSOrderType, 14> allCases<RMSOrderType>{
    RMSOrderType::cancelled, RMSOrderType::cancelledAmo, RMSOrderType::expired,     RMSOrderType::failed,
    RMSOrderType::frozen,    RMSOrderType::modified,     RMSOrderType::modifiedAmo, RMSOrderType::partTraded,
    RMSOrderType::pending,   RMSOrderType::pendingAmo,   RMSOrderType::rejected,    RMSOrderType::traded,
    RMSOrderType::transit,   RMSOrderType::triggered,
};
template <>
inline constexpr std::array<OrderStatus, 4> allCases<OrderStatus>{OrderStatus::pending, OrderStatus::successful,
                                                                  OrderStatus::failed, OrderStatus::cancelled};

std::string_view displayName(OrderType value);
std::string_view displayName(Product value);
std::string_view displayName(OptionType value);

/// A product word of a server record ("CNC", "intraday", "BO", "CO", "MARGIN", any case); anything else, the
/// empty text included, is `delivery`.
DisplayProductName displayProductNameWith(std::string_view productWord);
/// Folds the fourteen back-office states into the order book's four groups.
OrderStatus orderStatusWithRMSOrderType(RMSOrderType value);
/// The status of a page of the order book's pager: 0 to 3, nothing otherwise.
std::optional<OrderStatus> orderStatusWith(std::int64_t position);

/// Marks a listed, string-valued vocabulary whose raw values serve as titles.
template <class E>
inline constexpr bool isCapitalizedCases = false;
template <>
inline constexpr bool isCapitalizedCases<OrderStatus> = true;

template <class E>
concept CapitalizedCases = isCapitalizedCases<E> &&(allCases<E>.size() > 0) && requires(E value) {
  { rawValue(value) } -> std::convertible_to<std::string_view>;
};

namespace vocabulary_detail {
std::string capitalizedRawValue(std::string_view raw);
} // namespace vocabulary_detail

/// The raw values of `allCases`, in order, each word capitalised: "Pending", "Successful", ...
template <CapitalizedCases E>
std::vector<std::string> capitalisedCases() {
  std::vector<std::string> titles;
  titles.reserve(allCases<E>.size());
  for (const E value : allCases<E>) {
    titles.push_back(vocabulary_detail::capitalizedRawValue(rawValue(value)));
  }
  return titles;
}

} // namespace vevirir

/// JSON: each travels as its raw string; a string that is no raw value fails with dataCorrupted.
namespace foundation {
template <>
struct JSONCoding<vevirir::TransactionType> {
  static vevirir::TransactionType decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::TransactionType& value);
};
template <>
struct JSONCoding<vevirir::OrderType> {
  static vevirir::OrderType decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::OrderType& value);
};
template <>
struct JSONCoding<vevirir::MarketSegment> {
  static vevirir::MarketSegment decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::MarketSegment& value);
};
template <>
struct JSONCoding<vevirir::Product> {
  static vevirir::Product decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::Product& value);
};
template <>
struct JSONCoding<vevirir::DisplayProductName> {
  static vevirir::DisplayProductName decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::DisplayProductName& value);
};
template <>
struct JSONCoding<vevirir::OptionType> {
  static vevirir::OptionType decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::OptionType& value);
};
/// Decoded only; the back office's status is never sent.
template <>
struct JSONCoding<vevirir::RMSOrderType> {
  static vevirir::RMSOrderType decode(SingleValueDecodingContainer& c);
};
} // namespace foundation
