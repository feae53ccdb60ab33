// The kind of an instrument, parsed from the server's code.
#pragma once

#include "Vevirir/Common/RawValue.h"
#include "platform/foundation/JSONCoding.h"

#include <array>
#include <optional>
#include <string_view>

namespace vevirir {

enum class InstrumentType { index, indexFutures, indexOptions, stock, stockFutures, stockOptions, etf };

/// The code a kind writes: "I", "FUTIDX", "OPTIDX", "ES", "FUTSTK", "OPTSTK", "ETF".
std::string_view rawValue(InstrumentType value);

/// Upper-cases the text, then "I", "ES" or "EQUITY", "ETF", "FUTIDX", "OPTIDX", "FUTSTK", "OPTSTK"; anything
/// else (spaces count) gives nothing.
template <>
std::optional<InstrumentType> fromRawValue<InstrumentType>(std::string_view raw);

template <>
inline constexpr std::array<InstrumentType, 7> allCases<InstrumentType>{
    InstrumentType::index,        InstrumentType::indexFutures, InstrumentType::indexOptions, InstrumentType::stock,
    InstrumentType::stockFutures, InstrumentType::stockOptions, InstrumentType::etf};

/// Every derivative, index derivatives included.
constexpr bool isAFandOStock(InstrumentType value) {
  return value == InstrumentType::indexFutures || value == InstrumentType::indexOptions ||
         value == InstrumentType::stockFutures || value == InstrumentType::stockOptions;
}
constexpr bool isAOption(InstrumentType value) {
  return value == InstrumentType::stockOptions || value == InstrumentType::indexOptions;
}
constexpr bool isAFuture(InstrumentType value) {
  return value == InstrumentType::indexFutures || value == InstrumentType::stockFutures;
}

} // namespace vevirir

/// JSON: a string holding the code; decoding parses it like `fromRawValue` and fails with dataCorrupted when that
/// gives nothing.
namespace foundation {
template <>
struct JSONCoding<vevirir::InstrumentType> {
  static vevirir::InstrumentType decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const vevirir::InstrumentType& value);
};
} // namespace foundation
