#include "Vevirir/Search/ScripSearchResponseModel.h"

#include "Vevirir/Common/InstrumentCode.h"
#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

ScripModel ScripModel::decode(foundation::KeyedDecodingContainer& c) {
  ScripModel scrip;
  scrip.id = c.decodeIfPresent<std::string>("id");
  scrip.name = c.decodeIfPresent<std::string>("name");
  scrip.isin = c.decodeIfPresent<std::string>("isin");
  scrip.exchange = c.decodeIfPresent<std::string>("exchange");
  scrip.segment = c.decodeIfPresent<std::string>("segment");
  scrip.securityId = c.decodeIfPresent<std::int64_t>("security_id");
  scrip.symbol = c.decodeIfPresent<std::string>("symbol");
  scrip.series = c.decodeIfPresent<std::string>("series");
  scrip.matchedIdentifier = c.decodeIfPresent<std::string>("matched_identifier");
  scrip.instrument = c.decodeIfPresent<std::string>("instrument_type");
  return scrip;
}

std::optional<InstrumentType> ScripModel::instrumentType() const {
  return instrumentTypeOf(instrument);
}

ScripSearchResponseModel ScripSearchResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return ScripSearchResponseModel(c.decodeIfPresent<std::vector<ScripModel>>("results"));
}

} // namespace vevirir
