#include "Vevirir/CompanyPage/PeersApiResult.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

namespace vevirir {

OneYearPerformance OneYearPerformance::decode(foundation::KeyedDecodingContainer& c) {
  return OneYearPerformance(c.decodeIfPresent<double>("percentage"));
}

void OneYearPerformance::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("percentage", percentage);
}

Peer Peer::decode(foundation::KeyedDecodingContainer& c) {
  Peer peer;
  peer.id = c.decodeIfPresent<std::int64_t>("id");
  peer.name = c.decodeIfPresent<std::string>("name");
  peer.isin = c.decodeIfPresent<std::string>("isin");
  peer.oneYearReturn = c.decodeIfPresent<double>("one_year_return");
  peer.securityID = c.decodeIfPresent<std::int64_t>("security_id");
  peer.exchange = c.decodeIfPresent<std::string>("exchange");
  peer.oneYearPerformance = c.decodeIfPresent<OneYearPerformance>("one_year_performance");
  return peer;
}

PeersApiResult PeersApiResult::decode(foundation::KeyedDecodingContainer& c) {
  return PeersApiResult(c.decodeIfPresent<std::vector<Peer>>("results"));
}

} // namespace vevirir
