// What the screens ask of the market-status list (in the server's order): whether a market is closed and with
// which message, its state, whether a product may be ordered, whether an order type is allowed for a product, and
// with which product and order type a new order form starts. Pure functions of the list and their arguments.
//
// Exchange and segment are codes ("NSE", "BSE"; "E" cash, "D" derivatives). The record of a pair is the first
// one whose exchange and segment match exactly (case counts); later records for the pair are never read.
#pragma once

#include "Vevirir/Market/MarketResModel.h"
#include "Vevirir/Orders/OrderVocabulary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vevirir {

using MarketStatusList = std::vector<MarketResModel>;

/// The first record of the exchange and segment, or nothing.
std::optional<MarketResModel> marketResModel(const MarketStatusList& markets, std::string_view exchange,
                                             std::string_view segment);

/// The record's order-type list of `product` ("B", "V", "C", "I" or "M").
const std::optional<std::vector<std::string>>& orderValuesFor(Product product, const MarketResModel& model);

struct MarketClosedState {
  bool isClosed = false;
  std::string message;
};
/// Closed exactly when the status is 2. No record or no status: not closed, empty message; otherwise the record's
/// message (empty when it has none), closed or not.
MarketClosedState isMarketClosed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);

/// The record's status as a state; nothing without a record, without a status, or for a number outside 0 to 3.
std::optional<MarketStatus> marketStatus(const MarketStatusList& markets, std::string_view exchange,
                                         std::string_view segment);

// Product tests. The list rule: no record, or no list for the product, allows; a present list allows exactly when
// it has an entry. Delivery is refused outright on derivatives, overnight on anything else (segment compared
// upper-cased, unlike the lookup).
bool isBoAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);
bool isCoAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);
bool isIntradayAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);
bool isInvestAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);
bool isOvernightAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);
bool isAllowed(const MarketStatusList& markets, Product product, std::string_view exchange, std::string_view segment);

/// The first allowed of: delivery on cash, overnight on derivatives, intraday, cover, bracket; with none allowed,
/// delivery on cash and overnight otherwise.
Product defaultProduct(const MarketStatusList& markets, std::string_view exchange, std::string_view segment);

/// Nothing without a record or without the product's list; else whether the list holds the order type's code,
/// compared upper-cased (an empty list: false). The product's own permission is not consulted.
std::optional<bool> isOrderAllowed(const MarketStatusList& markets, OrderType order, Product product,
                                   std::string_view exchange, std::string_view segment);

/// The order type of the product list's first entry, matched exactly ("lmt" is not limit); `market` without a
/// record, without a list, for an empty list or an unknown code.
OrderType defaultOrder(const MarketStatusList& markets, Product product, std::string_view exchange,
                       std::string_view segment);

} // namespace vevirir
