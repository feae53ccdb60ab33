// Subscription keys: a security on an exchange's cash segment, a futures or options contract, or an index, with
// the exchange code the feed uses for it in subscription packets and packet headers.
#pragma once

#include "Razeve/Charts/ChartSegmentType.h"
#include "Vevirir/Common/InstrumentType.h"
#include "Vevirir/Common/RawValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace razeve {

enum class Exchange { nseCash, bseCash };

/// "nseCash" or "bseCash". Not accepted back by `fromRawValue`, which reads short exchange names.
std::string_view rawValue(Exchange exchange);
/// 1 for NSE cash, 4 for BSE cash.
std::int8_t requestCode(Exchange exchange);

/// The kind of a key: a stock on an exchange, a derivative contract or an index.
class RequestType {
public:
  enum class Kind { stock, fAndO, index };

  static RequestType stock(Exchange exchange) { return RequestType(Kind::stock, exchange); }
  static RequestType fAndO() { return RequestType(Kind::fAndO, Exchange::nseCash); }
  static RequestType index() { return RequestType(Kind::index, Exchange::nseCash); }

  Kind kind() const { return kind_; }
  /// The exchange of a stock key; nothing for the other kinds.
  std::optional<Exchange> exchange() const {
    return kind_ == Kind::stock ? std::optional<Exchange>(exchange_) : std::nullopt;
  }
  /// The feed's exchange code: the stock's exchange code, 2 for derivatives, 0 for indices.
  std::int8_t requestCode() const;
  /// "stock: nseCash", "fno" or "index".
  std::string description() const;
  std::size_t hash() const;

  friend bool operator==(const RequestType& a, const RequestType& b) {
    return a.kind_ == b.kind_ && (a.kind_ != Kind::stock || a.exchange_ == b.exchange_);
  }

private:
  RequestType(Kind kind, Exchange exchange) : kind_(kind), exchange_(exchange) {}
  Kind kind_;
  Exchange exchange_; // meaningful for stocks only
};

/// One subscription key. The security id matches the feed only when it is the decimal text, without leading
/// zeros, of the id the packets carry; ids compare as text.
struct StockRequestDataModel {
  StockRequestDataModel(std::string stockSecurityID, RequestType requestType)
      : stockSecurityID(std::move(stockSecurityID)), requestType(requestType) {}

  /// Indices give index keys, derivatives derivative keys (the exchange is not looked at); stocks and ETFs a
  /// stock key on the exchange the text names ("NSE", "bse", any case), or nothing when it names none. No
  /// instrument type, no key.
  static std::optional<StockRequestDataModel> instanceFrom(std::string securityID,
                                                           std::optional<vevirir::InstrumentType> instrumentType,
                                                           std::optional<std::string_view> exchange);
  /// The same by chart segment: index, derivatives, or equity on the named exchange.
  static std::optional<StockRequestDataModel> instanceFromSegment(std::string securityID,
                                                                  std::optional<ChartSegmentType> segment,
                                                                  std::optional<std::string_view> exchange);

  std::string stockSecurityID;
  RequestType requestType;

  std::size_t hash() const;
  friend bool operator==(const StockRequestDataModel&, const StockRequestDataModel&) = default;
};

} // namespace razeve

namespace vevirir {
/// Lower-cases the text: "nse" gives NSE cash, "bse" BSE cash; anything else, the raw values included, nothing.
template <>
std::optional<razeve::Exchange> fromRawValue<razeve::Exchange>(std::string_view raw);
} // namespace vevirir

template <>
struct std::hash<razeve::RequestType> {
  std::size_t operator()(const razeve::RequestType& value) const noexcept { return value.hash(); }
};
template <>
struct std::hash<razeve::StockRequestDataModel> {
  std::size_t operator()(const razeve::StockRequestDataModel& value) const noexcept { return value.hash(); }
};
