#include "Vevirir/Common/InstrumentType.h"

#include "platform/foundation/StringUtils.h"

#include <string>

namespace vevirir {

template <>
std::optional<InstrumentType> fromRawValue<InstrumentType>(std::string_view raw) {
  const std::string code = foundation::string_format::uppercased(raw);
  if (code == "I")
    return InstrumentType::index;
  if (code == "ES" || code == "EQUITY")
    return InstrumentType::stock;
  if (code == "ETF")
    return InstrumentType::etf;
  if (code == "FUTIDX")
    return InstrumentType::indexFutures;
  if (code == "OPTIDX")
    return InstrumentType::indexOptions;
  if (code == "FUTSTK")
    return InstrumentType::stockFutures;
  if (code == "OPTSTK")
    return InstrumentType::stockOptions;
  return std::nullopt;
}

} // namespace vevirir
