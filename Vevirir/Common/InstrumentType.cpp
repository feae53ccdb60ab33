#include "Vevirir/Common/InstrumentType.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/StringUtils.h"

#include <string>

namespace vevirir {

std::string_view rawValue(InstrumentType value) {
  switch (value) {
  case InstrumentType::index:
    return "I";
  case InstrumentType::indexFutures:
    return "FUTIDX";
  case InstrumentType::indexOptions:
    return "OPTIDX";
  case InstrumentType::stock:
    return "ES";
  case InstrumentType::stockFutures:
    return "FUTSTK";
  case InstrumentType::stockOptions:
    return "OPTSTK";
  case InstrumentType::etf:
    return "ETF";
  }
  return {};
}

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

namespace foundation {

vevirir::InstrumentType JSONCoding<vevirir::InstrumentType>::decode(SingleValueDecodingContainer& c) {
  const std::string raw = c.decodeString();
  if (auto value = vevirir::fromRawValue<vevirir::InstrumentType>(raw)) {
    return *value;
  }
  throw c.dataCorruptedError("no instrument type matches \"" + raw + "\"");
}

void JSONCoding<vevirir::InstrumentType>::encode(SingleValueEncodingContainer& c,
                                                 const vevirir::InstrumentType& value) {
  c.encodeString(vevirir::rawValue(value));
}

} // namespace foundation
