// Cancelling or exiting an open order.
#pragma once

#include "Vevirir/Orders/OrderActionModel.h"
#include "platform/networking/APIRequestable.h"

#include <string>

namespace vevirir {

class OrderActionsAPIRouter final : public networking::APIRequestable {
public:
  enum class Kind { cancelOrder, exitOrder };

  OrderActionsAPIRouter(Kind kind, OrderActionModel model) : kind_(kind), model_(std::move(model)) {}
  static OrderActionsAPIRouter cancelOrder(OrderActionModel model) {
    return OrderActionsAPIRouter(Kind::cancelOrder, std::move(model));
  }
  static OrderActionsAPIRouter exitOrder(OrderActionModel model) {
    return OrderActionsAPIRouter(Kind::exitOrder, std::move(model));
  }

  Kind kind() const { return kind_; }
  const OrderActionModel& model() const { return model_; }

  /// Cancelling uses the regular path for every product; exiting names the product type.
  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::post; }
  std::string customHost() const override;

private:
  Kind kind_;
  OrderActionModel model_;
};

} // namespace vevirir
