#include "Vevirir/CompanyPage/CompanyDetailResponseModel.h"

#include "Vevirir/Common/InstrumentCode.h"
#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

Sibling Sibling::decode(foundation::KeyedDecodingContainer& c) {
  Sibling sibling;
  sibling.exchange = c.decodeIfPresent<std::string>("exchange");
  sibling.id = c.decodeIfPresent<std::string>("id");
  return sibling;
}

CompanyDetailResult::CompanyDetailResult(
    std::optional<std::string> name, std::optional<std::string> exchange, std::optional<std::string> id,
    std::optional<std::string> isin, std::optional<std::int64_t> securityID, std::optional<std::string> segment,
    std::optional<std::string> symbolName, std::optional<foundation::Decimal> tickSize,
    std::optional<InstrumentType> instrumentType, std::optional<std::vector<Sibling>> siblings,
    std::optional<std::string> expiryDisplayDate, std::optional<std::int64_t> lotSize)
    : name(std::move(name)), exchange(std::move(exchange)), id(std::move(id)), isin(std::move(isin)),
      securityID(securityID), segment(std::move(segment)), symbolName(std::move(symbolName)), tickSize(tickSize),
      siblings(std::move(siblings)), expiryDisplayDate(std::move(expiryDisplayDate)), lotSize(lotSize) {
  if (instrumentType) {
    instrument_ = std::string(rawValue(*instrumentType));
  }
}

CompanyDetailResult CompanyDetailResult::decode(foundation::KeyedDecodingContainer& c) {
  CompanyDetailResult r;
  r.name = c.decodeIfPresent<std::string>("name");
  r.exchange = c.decodeIfPresent<std::string>("exchange");
  r.id = c.decodeIfPresent<std::string>("id");
  r.isin = c.decodeIfPresent<std::string>("isin");
  r.securityID = c.decodeIfPresent<std::int64_t>("security_id");
  r.segment = c.decodeIfPresent<std::string>("segment");
  r.symbolName = c.decodeIfPresent<std::string>("symbol_name");
  r.tickSize = c.decodeIfPresent<foundation::Decimal>("tick_size");
  r.instrument_ = c.decodeIfPresent<std::string>("instrument_type");
  r.siblings = c.decodeIfPresent<std::vector<Sibling>>("siblings");
  r.expiryDisplayDate = c.decodeIfPresent<std::string>("expiry_display_date");
  r.lotSize = c.decodeIfPresent<std::int64_t>("lot_size");
  r.latestNav = c.decodeIfPresent<double>("latest_nav");
  r.latestAum = c.decodeIfPresent<double>("latest_aum");
  r.expenseRatio = c.decodeIfPresent<double>("expense_ratio");
  r.trackingError = c.decodeIfPresent<double>("tracking_error");
  r.sebiCategoryName = c.decodeIfPresent<std::string>("sebi_category_name");
  r.benchmarkName = c.decodeIfPresent<std::string>("benchmark_name");
  r.subcategory = c.decodeIfPresent<std::string>("subcategory");
  return r;
}

std::optional<InstrumentType> CompanyDetailResult::instrumentType() const {
  return instrumentTypeOf(instrument_);
}

CompanyDetailResponseModel CompanyDetailResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return CompanyDetailResponseModel(c.decodeIfPresent<std::vector<CompanyDetailResult>>("results"));
}

} // namespace vevirir
