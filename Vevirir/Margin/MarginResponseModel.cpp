#include "Vevirir/Margin/MarginResponseModel.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

MarginResponseModel MarginResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  MarginResponseModel m;
  m.totalMargin = c.decodeIfPresent<foundation::Decimal>("t_total_margin");
  m.spanMargin = c.decodeIfPresent<foundation::Decimal>("t_span_margin");
  m.exposureMargin = c.decodeIfPresent<foundation::Decimal>("t_exposure_margin");
  m.availableBalance = c.decodeIfPresent<foundation::Decimal>("available_bal");
  m.varMargin = c.decodeIfPresent<foundation::Decimal>("t_var_margin");
  m.insufficientBalance = c.decodeIfPresent<foundation::Decimal>("insufficient_bal");
  m.brokerage = c.decodeIfPresent<foundation::Decimal>("brokerage");
  return m;
}

} // namespace vevirir
