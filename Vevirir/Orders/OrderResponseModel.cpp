#include "Vevirir/Orders/OrderResponseModel.h"

#include "Vevirir/Common/SharedResponseModels.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <algorithm>

namespace vevirir {

OrderResponse OrderResponse::decode(foundation::KeyedDecodingContainer& c) {
  OrderResponse response;
  response.orderNo = c.decodeIfPresent<std::string>("order_no");
  response.omsErrorCode = c.decodeIfPresent<std::string>("oms_error_code");
  return response;
}

void OrderResponse::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("order_no", orderNo);
  c.encodeIfPresent("oms_error_code", omsErrorCode);
}

OrderResponseModel OrderResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  OrderResponseModel model;
  model.status_ = c.decodeIfPresent<std::string>("status");
  model.message_ = c.decodeIfPresent<std::string>("message");
  model.data_ = c.decodeIfPresent<std::vector<OrderResponse>>("data");
  model.errorCode_ = c.decodeIfPresent<std::string>("error_code");
  return model;
}

bool OrderResponseModel::isSuccess() const {
  return response_status::isSuccess(status_);
}

bool OrderResponseModel::isLowFundsError() const {
  if (!data_) {
    return false;
  }
  return std::ranges::any_of(*data_, [](const OrderResponse& entry) {
    return entry.omsErrorCode && *entry.omsErrorCode == lowFundsErrorCode;
  });
}

} // namespace vevirir
