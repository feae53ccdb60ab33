#include "Vevirir/Orders/OrderVocabulary.h"

#include "Vevirir/Common/StringFormat.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/StringUtils.h"

#include <cstddef>
#include <utility>

namespace vevirir {

namespace {

template <class E, std::size_t N>
using RawTable = std::array<std::pair<E, std::string_view>, N>;

constexpr RawTable<TransactionType, 2> kTransactionTypes{{{TransactionType::buy, "B"}, {TransactionType::sell, "S"}}};
constexpr RawTable<OrderType, 4> kOrderTypes{{{OrderType::market, "MKT"},
                                              {OrderType::limit, "LMT"},
                                              {OrderType::stopLoss, "SL"},
                                              {OrderType::stopLossMarket, "SLM"}}};
constexpr RawTable<OrderType, 4> kOrderTypeNames{{{OrderType::market, "Market"},
                                                  {OrderType::limit, "Limit"},
                                                  {OrderType::stopLoss, "Stop Loss Limit"},
                                                  {OrderType::stopLossMarket, "Stop Loss Market"}}};
constexpr RawTable<MarketSegment, 2> kMarketSegments{{{MarketSegment::derivatives, "D"}, {MarketSegment::cash, "E"}}};
constexpr RawTable<Product, 5> kProducts{{{Product::bracket, "B"},
                                          {Product::cover, "V"},
                                          {Product::delivery, "C"},
                                          {Product::intraday, "I"},
                                          {Product::overnight, "M"}}};
constexpr RawTable<Product, 5> kProductNames{{{Product::bracket, "Bracket"},
                                              {Product::cover, "Cover"},
                                              {Product::delivery, "Delivery"},
                                              {Product::intraday, "Intraday"},
                                              {Product::overnight, "Overnight"}}};
constexpr RawTable<DisplayProductName, 5> kDisplayProductNames{{{DisplayProductName::intraday, "Intraday"},
                                                                {DisplayProductName::delivery, "Delivery"},
                                                                {DisplayProductName::bracket, "Bracket Order"},
                                                                {DisplayProductName::cover, "Cover Order"},
                                                                {DisplayProductName::margin, "Overnight"}}};
constexpr RawTable<OptionType, 3> kOptionTypes{
    {{OptionType::call, "CE"}, {OptionType::put, "PE"}, {OptionType::fut, "XX"}}};
constexpr RawTable<OptionType, 3> kOptionTypeNames{
    {{OptionType::call, "CALL"}, {OptionType::put, "PUT"}, {OptionType::fut, "FUT"}}};
constexpr RawTable<RMSOrderType, 14> kRMSOrderTypes{{
    {RMSOrderType::cancelled, "Cancelled"},
    {RMSOrderType::cancelledAmo, "O-Cancelled"},
    {RMSOrderType::expired, "Expired"},
    {RMSOrderType::failed, "Failed"},
    {RMSOrderType::frozen, "Frozen"},
    {RMSOrderType::modified, "Modified"},
    {RMSOrderType::modifiedAmo, "O-Modified"},
    {RMSOrderType::partTraded, "Part-Traded"},
    {RMSOrderType::pending, "Pending"},
    {RMSOrderType::pendingAmo, "O-Pending"},
    {RMSOrderType::rejected, "Rejected"},
    {RMSOrderType::traded, "Traded"},
    {RMSOrderType::transit, "Transit"},
    {RMSOrderType::triggered, "Triggered"},
}};
constexpr RawTable<OrderStatus, 4> kOrderStatuses{{{OrderStatus::pending, "pending"},
                                                   {OrderStatus::successful, "successful"},
                                                   {OrderStatus::failed, "failed"},
                                                   {OrderStatus::cancelled, "cancelled"}}};

template <class E, std::size_t N>
std::string_view textOf(const RawTable<E, N>& table, E value) {
  for (const auto& [e, text] : table) {
    if (e == value) {
      return text;
    }
  }
  return {};
}

template <class E, std::size_t N>
std::optional<E> caseOf(const RawTable<E, N>& table, std::string_view text) {
  for (const auto& [e, t] : table) {
    if (t == text) {
      return e;
    }
  }
  return std::nullopt;
}

bool isASCII(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

// Record decoding calls this for every order, so plain ASCII skips the full Unicode mapping.
std::string lowercasedText(std::string_view text) {
  if (!isASCII(text)) {
    return foundation::string_format::lowercased(text);
  }
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

} // namespace

std::string_view rawValue(TransactionType value) {
  return textOf(kTransactionTypes, value);
}
std::string_view rawValue(OrderType value) {
  return textOf(kOrderTypes, value);
}
std::string_view rawValue(MarketSegment value) {
  return textOf(kMarketSegments, value);
}
std::string_view rawValue(Product value) {
  return textOf(kProducts, value);
}
std::string_view rawValue(DisplayProductName value) {
  return textOf(kDisplayProductNames, value);
}
std::string_view rawValue(OptionType value) {
  return textOf(kOptionTypes, value);
}
std::string_view rawValue(RMSOrderType value) {
  return textOf(kRMSOrderTypes, value);
}
std::string_view rawValue(OrderStatus value) {
  return textOf(kOrderStatuses, value);
}

template <>
std::optional<TransactionType> fromRawValue<TransactionType>(std::string_view raw) {
  return caseOf(kTransactionTypes, raw);
}
template <>
std::optional<OrderType> fromRawValue<OrderType>(std::string_view raw) {
  return caseOf(kOrderTypes, raw);
}
template <>
std::optional<MarketSegment> fromRawValue<MarketSegment>(std::string_view raw) {
  return caseOf(kMarketSegments, foundation::string_format::uppercased(raw));
}
template <>
std::optional<Product> fromRawValue<Product>(std::string_view raw) {
  return caseOf(kProducts, raw);
}
template <>
std::optional<DisplayProductName> fromRawValue<DisplayProductName>(std::string_view raw) {
  return caseOf(kDisplayProductNames, raw);
}
template <>
std::optional<OptionType> fromRawValue<OptionType>(std::string_view raw) {
  return caseOf(kOptionTypes, raw);
}
template <>
std::optional<RMSOrderType> fromRawValue<RMSOrderType>(std::string_view raw) {
  return caseOf(kRMSOrderTypes, raw);
}
template <>
std::optional<OrderStatus> fromRawValue<OrderStatus>(std::string_view raw) {
  return caseOf(kOrderStatuses, raw);
}

std::string_view displayName(OrderType value) {
  return textOf(kOrderTypeNames, value);
}
std::string_view displayName(Product value) {
  return textOf(kProductNames, value);
}
std::string_view displayName(OptionType value) {
  return textOf(kOptionTypeNames, value);
}

DisplayProductName displayProductNameWith(std::string_view productWord) {
  const std::string word = lowercasedText(productWord);
  if (word == "cnc")
    return DisplayProductName::delivery;
  if (word == "intraday")
    return DisplayProductName::intraday;
  if (word == "bo")
    return DisplayProductName::bracket;
  if (word == "co")
    return DisplayProductName::cover;
  if (word == "margin")
    return DisplayProductName::margin;
  return DisplayProductName::delivery;
}

OrderStatus orderStatusWithRMSOrderType(RMSOrderType value) {
  switch (value) {
  case RMSOrderType::cancelled:
  case RMSOrderType::cancelledAmo:
    return OrderStatus::cancelled;
  case RMSOrderType::expired:
  case RMSOrderType::failed:
  case RMSOrderType::frozen:
  case RMSOrderType::rejected:
    return OrderStatus::failed;
  case RMSOrderType::traded:
    return OrderStatus::successful;
  case RMSOrderType::modified:
  case RMSOrderType::modifiedAmo:
  case RMSOrderType::partTraded:
  case RMSOrderType::pending:
  case RMSOrderType::pendingAmo:
  case RMSOrderType::transit:
  case RMSOrderType::triggered:
    return OrderStatus::pending;
  }
  return OrderStatus::pending;
}

std::optional<OrderStatus> orderStatusWith(std::int64_t position) {
  if (position < 0 || position >= static_cast<std::int64_t>(allCases<OrderStatus>.size())) {
    return std::nullopt;
  }
  return allCases<OrderStatus>[static_cast<std::size_t>(position)];
}

std::string vocabulary_detail::capitalizedRawValue(std::string_view raw) {
  return string_format::capitalized(raw);
}

} // namespace vevirir

namespace foundation {

namespace {
template <class E>
E decodeRaw(SingleValueDecodingContainer& c) {
  const std::string raw = c.decodeString();
  if (auto value = vevirir::fromRawValue<E>(raw)) {
    return *value;
  }
  throw c.dataCorruptedError("no case matches \"" + raw + "\"");
}
} // namespace

#define VEVIRIR_RAW_STRING_CODING(Type)                                                                                \
  Type JSONCoding<Type>::decode(SingleValueDecodingContainer& c) {                                                     \
    return decodeRaw<Type>(c);                                                                                         \
  }                                                                                                                    \
  void JSONCoding<Type>::encode(SingleValueEncodingContainer& c, const Type& value) {                                  \
    c.encodeString(vevirir::rawValue(value));                                                                          \
  }

VEVIRIR_RAW_STRING_CODING(vevirir::TransactionType)
VEVIRIR_RAW_STRING_CODING(vevirir::OrderType)
VEVIRIR_RAW_STRING_CODING(vevirir::MarketSegment)
VEVIRIR_RAW_STRING_CODING(vevirir::Product)
VEVIRIR_RAW_STRING_CODING(vevirir::DisplayProductName)
VEVIRIR_RAW_STRING_CODING(vevirir::OptionType)
#undef VEVIRIR_RAW_STRING_CODING

vevirir::RMSOrderType JSONCoding<vevirir::RMSOrderType>::decode(SingleValueDecodingContainer& c) {
  return decodeRaw<vevirir::RMSOrderType>(c);
}

} // namespace foundation
