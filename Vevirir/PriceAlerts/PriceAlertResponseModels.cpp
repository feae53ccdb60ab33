#include "Vevirir/PriceAlerts/PriceAlertResponseModels.h"

#include "Vevirir/Common/InstrumentCode.h"
#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

PriceAlertAggrigated PriceAlertAggrigated::decode(foundation::KeyedDecodingContainer& c) {
  PriceAlertAggrigated entry;
  entry.name = c.decodeIfPresent<std::string>("name");
  entry.id = c.decodeIfPresent<std::string>("id");
  entry.exchange = c.decodeIfPresent<std::string>("exchange");
  entry.instrument = c.decodeIfPresent<std::string>("instrument_type");
  entry.count = c.decodeIfPresent<std::int64_t>("count");
  entry.securityID = c.decodeIfPresent<std::int64_t>("security_id");
  entry.segment = c.decodeIfPresent<std::string>("segment");
  return entry;
}

std::optional<InstrumentType> PriceAlertAggrigated::instrumentType() const {
  return instrumentTypeOf(instrument);
}

PriceAlertAggrigatedList PriceAlertAggrigatedList::decode(foundation::KeyedDecodingContainer& c) {
  return PriceAlertAggrigatedList(c.decodeIfPresent<std::vector<PriceAlertAggrigated>>("results"));
}

CompanyPriceAlertResult CompanyPriceAlertResult::decode(foundation::KeyedDecodingContainer& c) {
  CompanyPriceAlertResult alert;
  alert.id = c.decodeIfPresent<std::string>("id");
  alert.stockID = c.decodeIfPresent<std::string>("stock_id");
  alert.name = c.decodeIfPresent<std::string>("name");
  alert.triggerPrice = c.decodeIfPresent<double>("trigger_price");
  alert.ltp = c.decodeIfPresent<double>("ltp");
  alert.sign = c.decodeIfPresent<std::string>("sign");
  alert.alertEnabled = c.decodeIfPresent<bool>("alert_enabled");
  return alert;
}

CompanyPriceAlertResponseModel CompanyPriceAlertResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return CompanyPriceAlertResponseModel(c.decodeIfPresent<std::vector<CompanyPriceAlertResult>>("results"));
}

} // namespace vevirir
