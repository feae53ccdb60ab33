// The market status of one exchange and segment: its state and, per product, the order types allowed now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

enum class MarketStatus : std::int64_t { preOpen = 0, open = 1, close = 2, postClose = 3 };

/// The state a status number names; nothing for a number outside 0 to 3.
std::optional<MarketStatus> marketStatusFromRawValue(std::int64_t raw);

/// Every field may be absent; a value of the wrong JSON type fails the whole reply. Nothing is validated: an
/// unknown status number or order-type code is kept as sent. A list that is absent, empty or has entries are
/// three different answers to the order rules (MarketRules.h).
struct MarketResModel {
  static MarketResModel decode(foundation::KeyedDecodingContainer& c);
  /// The same keys, absent fields left out.
  void encode(foundation::KeyedEncodingContainer& c) const;

  /// "NSE", "BSE".
  std::optional<std::string> exchange;
  /// "E" cash, "D" derivatives.
  std::optional<std::string> segment;
  /// A `MarketStatus` number, as sent.
  std::optional<std::int64_t> status;
  std::optional<std::string> message;
  /// Order-type codes allowed for delivery ("C").
  std::optional<std::vector<std::string>> cashNCarryDelivery;
  /// ... for intraday ("I").
  std::optional<std::vector<std::string>> intraday;
  /// ... for bracket orders ("B").
  std::optional<std::vector<std::string>> bracket;
  /// ... for cover orders ("V").
  std::optional<std::vector<std::string>> cover;
  /// ... for overnight ("M").
  std::optional<std::vector<std::string>> margin;
};

} // namespace vevirir
