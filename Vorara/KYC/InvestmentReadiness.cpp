#include "Vorara/KYC/InvestmentReadiness.h"

#include "platform/foundation/JSONDecoder.h"

namespace vorara {

namespace {
template <class Record>
void decodeStep(Record& step, foundation::KeyedDecodingContainer& c) {
  step.type = c.decodeIfPresent<std::string>("type");
  step.id = c.decodeIfPresent<std::string>("id");
  step.displayName = c.decodeIfPresent<std::string>("displayName");
  step.status = c.decodeIfPresent<std::string>("status");
  step.msg = c.decodeIfPresent<std::string>("msg");
  step.digibuckets = c.decodeIfPresent<std::vector<InvestmentReadinessSubItem>>("digibuckets");
}
} // namespace

InvestmentReadinessSubItem InvestmentReadinessSubItem::decode(foundation::KeyedDecodingContainer& c) {
  InvestmentReadinessSubItem item;
  decodeStep(item, c);
  return item;
}

InvestmentReadinessItem InvestmentReadinessItem::decode(foundation::KeyedDecodingContainer& c) {
  InvestmentReadinessItem item;
  decodeStep(item, c);
  return item;
}

InvestmentReadinessResponse InvestmentReadinessResponse::decode(foundation::KeyedDecodingContainer& c) {
  InvestmentReadinessResponse response;
  response.investmentReadiness = c.decodeIfPresent<std::vector<InvestmentReadinessItem>>("investmentReadiness");
  response.kycType = c.decodeIfPresent<std::string>("kycType");
  return response;
}

} // namespace vorara
