#include "Vevirir/Common/SharedResponseModels.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONValue.h"
#include "platform/foundation/StringUtils.h"

namespace vevirir {

EmptyResponseModel EmptyResponseModel::decode(foundation::SingleValueDecodingContainer& c) {
  // The value is read through so the document is consumed whole; its content does not matter.
  (void)c.decodeJSONValue();
  return EmptyResponseModel();
}

BaseDerirudivResponseModel BaseDerirudivResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  BaseDerirudivResponseModel model;
  model.status = c.decodeIfPresent<std::string>("status");
  model.message = c.decodeIfPresent<std::string>("message");
  model.errorCode = c.decodeIfPresent<std::string>("error_code");
  return model;
}

bool BaseDerirudivResponseModel::isSuccess() const {
  return response_status::isSuccess(status);
}

namespace response_status {
bool isSuccess(const std::optional<std::string>& status) {
  return status && foundation::string_format::uppercased(*status) == "SUCCESS";
}
} // namespace response_status

} // namespace vevirir
