// The market timings the count-down banners run on. Every field may be absent; a value of the wrong JSON type
// (a fraction for a count-down included) fails the whole reply. Nothing is validated: times of day and messages
// are kept as sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// One timing entry of an exchange, segment and product.
struct MarketTimeDetailModel {
  static MarketTimeDetailModel decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::string> exchange;
  /// "E" cash, "D" derivatives.
  std::optional<std::string> segment;
  std::optional<std::string> product;
  /// The server's time, milliseconds since 1970-01-01 00:00 UTC.
  std::optional<double> currentEpoch;
  /// Absent is neither true nor false.
  std::optional<bool> tradingHoliday;
  /// "H:MM" (hour 0-23, minute 0-59, one-digit parts allowed).
  std::optional<std::string> marketOpenTime;
  /// Minutes before the opening at which its count-down starts.
  std::optional<std::int64_t> openCountDownTime;
  std::optional<std::string> openMessage;
  std::optional<std::string> marketCloseTime;
  std::optional<std::int64_t> closeCountDownTime;
  std::optional<std::string> closeMessage;
  /// When open intraday positions are squared off, "H:MM".
  std::optional<std::string> squareOffTime;
  std::optional<std::int64_t> squareOffCountDownTime;
  std::optional<std::string> squareOffMessage;
};

struct MarketTimeResponseModel {
  static MarketTimeResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// Opening and closing; an absent list differs from an empty one.
  std::optional<std::vector<MarketTimeDetailModel>> openTimeConfig;
  /// Intraday square-off.
  std::optional<std::vector<MarketTimeDetailModel>> squareOffTimeConfig;
};

} // namespace vevirir
