#include "Vevirir/Orders/PastOrdersResponseModel.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

PastOrdersResponseModel PastOrdersResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  PastOrdersResponseModel page;
  page.totalCount = c.decodeIfPresent<std::int64_t>("total_count");
  page.orders = c.decodeIfPresent<std::vector<Order>>("results");
  return page;
}

} // namespace vevirir
