// Decimals travel as JSON numbers, read from and written as their exact text (never through a double).
#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

namespace foundation {

Decimal JSONCoding<Decimal>::decode(SingleValueDecodingContainer& c) {
  const std::string text = c.decodeNumberText();
  auto value = Decimal::parse(text);
  if (!value) {
    throw c.dataCorruptedError("number " + text.substr(0, 40) + " is outside the decimal range");
  }
  return *value;
}

void JSONCoding<Decimal>::encode(SingleValueEncodingContainer& c, const Decimal& value) {
  if (value.isNaN()) {
    throw c.invalidValueError("a decimal that is not a number has no JSON form");
  }
  c.encodeNumberText(value.toString());
}

} // namespace foundation
