// Today's order book, the trades of one of today's orders, and a page of the trades of a past order.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <string>
#include <variant>

namespace vevirir {

class ViewOrdersAPIRouter final : public networking::APIRequestable {
public:
  struct TradeDetails {
    std::string orderNo;
    std::string segment;
    std::string legNo;
  };
  /// Page number and size are sent as the caller wrote them.
  struct PastOrderTradeDetails {
    std::string orderNo;
    std::string legNo;
    std::string pageNum;
    std::string pageSize;
  };
  struct ViewOrders {};
  using Case = std::variant<TradeDetails, PastOrderTradeDetails, ViewOrders>;

  explicit ViewOrdersAPIRouter(Case value) : value_(std::move(value)) {}
  static ViewOrdersAPIRouter tradeDetails(std::string orderNo, std::string segment, std::string legNo) {
    return ViewOrdersAPIRouter(TradeDetails{std::move(orderNo), std::move(segment), std::move(legNo)});
  }
  static ViewOrdersAPIRouter pastOrderTradeDetails(std::string orderNo, std::string legNo, std::string pageNum,
                                                   std::string pageSize) {
    return ViewOrdersAPIRouter(
        PastOrderTradeDetails{std::move(orderNo), std::move(legNo), std::move(pageNum), std::move(pageSize)});
  }
  static ViewOrdersAPIRouter viewOrders() { return ViewOrdersAPIRouter(ViewOrders{}); }

  const Case& value() const { return value_; }

  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  /// Past orders' trades: the primary host; the other two: the order host. Develop has hosts of its own.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
