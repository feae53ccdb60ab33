// The positions API: so far the day's trades behind one open position (the list and the conversion of positions
// arrive with the positions screens).
#pragma once

#include "platform/networking/APIRequestable.h"

#include <string>

namespace vevirir {

class PositionsAPIRouter final : public networking::APIRequestable {
public:
  struct OrderHistory {
    std::string securityId;
    std::string productType;
    std::string exchange;
  };

  explicit PositionsAPIRouter(OrderHistory value) : value_(std::move(value)) {}
  /// The trades of one position; the reply is an `APIClientResponseModel` over an optional list of
  /// `OrderHistoryResponse`.
  static PositionsAPIRouter orderHistory(std::string securityId, std::string productType, std::string exchange) {
    return PositionsAPIRouter(OrderHistory{std::move(securityId), std::move(productType), std::move(exchange)});
  }

  const OrderHistory& value() const { return value_; }

  std::string endpoint() const override;
  /// "security_id", "product" and "exchange", each exactly as given (an empty one stays, empty).
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  /// The order host, except in development, where it is the primary host; none without an environment.
  std::string customHost() const override;

private:
  OrderHistory value_;
};

} // namespace vevirir
