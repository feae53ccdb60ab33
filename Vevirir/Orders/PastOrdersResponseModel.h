// One page of the user's past orders.
#pragma once

#include "Vevirir/Orders/Order.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vevirir {

struct PastOrdersResponseModel {
  static PastOrdersResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// Past orders on the server over all pages.
  std::optional<std::int64_t> totalCount;
  /// The page's orders in the server's order; one order that does not decode fails the whole page.
  std::optional<std::vector<Order>> orders;
};

} // namespace vevirir
