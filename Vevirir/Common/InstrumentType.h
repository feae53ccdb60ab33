// The kind of an instrument, parsed from the server's code.
#pragma once

#include "Vevirir/Common/RawValue.h"

#include <optional>
#include <string_view>

namespace vevirir {

enum class InstrumentType { index, indexFutures, indexOptions, stock, stockFutures, stockOptions, etf };

// Upper-cases the text, then "I", "ES" or "EQUITY", "ETF", "FUTIDX", "OPTIDX", "FUTSTK", "OPTSTK"; anything
// else (spaces count) gives nothing.
template <>
std::optional<InstrumentType> fromRawValue<InstrumentType>(std::string_view raw);

} // namespace vevirir
