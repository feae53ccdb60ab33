// One page of the search of the user's past orders.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>

namespace vevirir {

class PastOrdersAPIRouter final : public networking::APIRequestable {
public:
  struct PastOrders {
    std::int64_t pageNumber = 1;
    std::int64_t pageSize = 50;
  };

  explicit PastOrdersAPIRouter(PastOrders value) : value_(value) {}
  static PastOrdersAPIRouter pastOrders(std::int64_t pageNumber, std::int64_t pageSize) {
    return PastOrdersAPIRouter(PastOrders{pageNumber, pageSize});
  }

  const PastOrders& value() const { return value_; }

  std::string endpoint() const override;
  /// "page_num" and "page_size" in decimal; no dates, no filters.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  std::string customHost() const override;

private:
  PastOrders value_;
};

} // namespace vevirir
