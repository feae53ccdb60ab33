#include "Razeve/LivePrice/StockHeaderPacket.h"

#include <array>
#include <charconv>
#include <utility>

namespace razeve {

namespace {
struct KindRow {
  StockHeaderPacket kind;
  std::string_view name;
  std::int8_t code;
};
constexpr std::array<KindRow, 13> kKinds{{
    {StockHeaderPacket::trade, "trade", 1},
    {StockHeaderPacket::ohlc, "ohlc", 3},
    {StockHeaderPacket::index, "index", 5},
    {StockHeaderPacket::prevClose, "prevClose", 32},
    {StockHeaderPacket::topBid, "topBid", 6},
    {StockHeaderPacket::maximumBuyingPrice, "maximumBuyingPrice", 2},
    {StockHeaderPacket::price, "price", 30},
    {StockHeaderPacket::circuitBreaker, "circuitBreaker", 33},
    {StockHeaderPacket::initialRequest, "initialRequest", 35},
    {StockHeaderPacket::marketDepth, "marketDepth", 0},
    {StockHeaderPacket::broadcast, "broadcast", 0},
    {StockHeaderPacket::marketStatus, "marketStatus", 29},
    {StockHeaderPacket::fiftyTwoHighLow, "fiftyTwoHighLow", 36},
}};

const KindRow& row(StockHeaderPacket kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}
} // namespace

std::string_view rawValue(StockHeaderPacket kind) {
  return row(kind).name;
}

std::int8_t packetIdentifier(StockHeaderPacket kind) {
  return row(kind).code;
}

std::optional<StockHeaderPacket> fromMessageCode(std::int64_t code) {
  // Every packet of the feed asks this, so the codes are looked up in a table rather than searched.
  static constexpr auto byCode = [] {
    std::array<std::int8_t, 128> table{};
    table.fill(-1);
    for (const auto& r : kKinds) {
      if (r.code != 0) {
        table[static_cast<std::size_t>(r.code)] = static_cast<std::int8_t>(r.kind);
      }
    }
    return table;
  }();
  if (code <= 0 || code >= static_cast<std::int64_t>(byCode.size())) {
    return std::nullopt; // 0 is the code of the two kinds without one
  }
  const std::int8_t kind = byCode[static_cast<std::size_t>(code)];
  if (kind < 0) {
    return std::nullopt;
  }
  return static_cast<StockHeaderPacket>(kind);
}

std::string StockDataBuilderError::localizedDescription() const {
  switch (kind_) {
  case Kind::bridgedError:
    return description_;
  case Kind::failedToInitialise:
    return "failedToInitialise";
  case Kind::couldNotConstructRequest:
    return "couldNotConstructRequest";
  case Kind::couldNotConstructResponse:
    return "couldNotConstructResponse";
  case Kind::attempingToReinitialise:
    return "attempingToReinitialise";
  }
  return {};
}

const char* StockDataBuilderError::what() const noexcept {
  switch (kind_) {
  case Kind::bridgedError:
    return description_.c_str();
  case Kind::failedToInitialise:
    return "failedToInitialise";
  case Kind::couldNotConstructRequest:
    return "couldNotConstructRequest";
  case Kind::couldNotConstructResponse:
    return "couldNotConstructResponse";
  case Kind::attempingToReinitialise:
    return "attempingToReinitialise";
  }
  return "";
}

std::string floatDescription(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".en") == std::string::npos) { // not "1e+10", "inf" or "nan"
    text += ".0";
  }
  return text;
}

} // namespace razeve

namespace vevirir {
template <>
std::optional<razeve::StockHeaderPacket> fromRawValue<razeve::StockHeaderPacket>(std::string_view raw) {
  for (const auto& r : razeve::kKinds) {
    if (r.name == raw) {
      return r.kind;
    }
  }
  return std::nullopt;
}
} // namespace vevirir
