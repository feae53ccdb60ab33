#include "Vevirir/Market/MarketResModel.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

namespace vevirir {

std::optional<MarketStatus> marketStatusFromRawValue(std::int64_t raw) {
  if (raw < 0 || raw > 3) {
    return std::nullopt;
  }
  return static_cast<MarketStatus>(raw);
}

MarketResModel MarketResModel::decode(foundation::KeyedDecodingContainer& c) {
  using Codes = std::vector<std::string>;
  MarketResModel m;
  m.exchange = c.decodeIfPresent<std::string>("exchange");
  m.segment = c.decodeIfPresent<std::string>("segment");
  m.status = c.decodeIfPresent<std::int64_t>("status");
  m.message = c.decodeIfPresent<std::string>("message");
  m.cashNCarryDelivery = c.decodeIfPresent<Codes>("C");
  m.intraday = c.decodeIfPresent<Codes>("I");
  m.bracket = c.decodeIfPresent<Codes>("B");
  m.cover = c.decodeIfPresent<Codes>("V");
  m.margin = c.decodeIfPresent<Codes>("M");
  return m;
}

void MarketResModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("exchange", exchange);
  c.encodeIfPresent("segment", segment);
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("message", message);
  c.encodeIfPresent("C", cashNCarryDelivery);
  c.encodeIfPresent("I", intraday);
  c.encodeIfPresent("B", bracket);
  c.encodeIfPresent("V", cover);
  c.encodeIfPresent("M", margin);
}

} // namespace vevirir
