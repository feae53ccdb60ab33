#include "Vevirir/CompanyPage/FundamentalResponseModel.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

FundamentalResult FundamentalResult::decode(foundation::KeyedDecodingContainer& c) {
  FundamentalResult r;
  r.coCode = c.decodeIfPresent<std::int64_t>("co_code");
  r.yrc = c.decodeIfPresent<std::string>("yrc");
  r.eps = c.decodeIfPresent<double>("eps");
  r.pe = c.decodeIfPresent<double>("pe");
  r.peg = c.decodeIfPresent<double>("peg");
  r.dividendYield = c.decodeIfPresent<double>("dividend_yield");
  r.currentRatio = c.decodeIfPresent<double>("current_ratio");
  r.debtEquityRatio = c.decodeIfPresent<double>("debt_equity_ratio");
  r.ebitdaGrowth = c.decodeIfPresent<double>("ebitda_growth");
  r.patGrowth = c.decodeIfPresent<double>("pat_growth");
  r.netsalesGrowth = c.decodeIfPresent<double>("netsales_growth");
  r.quickRatio = c.decodeIfPresent<double>("quick_ratio");
  r.bookValue = c.decodeIfPresent<double>("book_value");
  r.faceValue = c.decodeIfPresent<std::int64_t>("face_value");
  r.returnOnEquity = c.decodeIfPresent<double>("return_on_equity");
  r.pbRatio = c.decodeIfPresent<double>("pb_ratio");
  r.dividentPerShare = c.decodeIfPresent<double>("divident_per_share");
  r.industryName = c.decodeIfPresent<std::string>("industry_name");
  r.mcapType = c.decodeIfPresent<std::string>("mcap_type");
  r.mcap = c.decodeIfPresent<double>("mcap");
  r.shortDescription = c.decodeIfPresent<std::string>("short_description");
  r.name = c.decodeIfPresent<std::string>("name");
  r.securityID = c.decodeIfPresent<std::int64_t>("security_id");
  return r;
}

FundamentalResponseModel FundamentalResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return FundamentalResponseModel(c.decodeIfPresent<std::vector<FundamentalResult>>("results"));
}

FundamentalDescriptionResults FundamentalDescriptionResults::decode(foundation::KeyedDecodingContainer& c) {
  return FundamentalDescriptionResults(c.decodeIfPresent<std::vector<std::string>>("long_description"));
}

FundamentalDescriptionResponseModel FundamentalDescriptionResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return FundamentalDescriptionResponseModel(c.decodeIfPresent<std::vector<FundamentalDescriptionResults>>("results"));
}

} // namespace vevirir
