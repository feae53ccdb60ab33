// Placing regular, bracket and cover orders; asking the margin an order needs and the exchanges' market status.
#pragma once

#include "Vevirir/Margin/MarginQueryParams.h"
#include "Vevirir/Orders/BOReqModel.h"
#include "Vevirir/Orders/COReqModel.h"
#include "Vevirir/Orders/OrderReqModel.h"
#include "platform/networking/APIRequestable.h"

#include <string>
#include <variant>

namespace vevirir {

class OrderAPIRouter final : public networking::APIRequestable {
public:
  /// `isAmo`: an after-market order; the body sent then carries "off_mkt_flag": true.
  struct PlaceRegularOrder {
    OrderReqModel model;
    bool isAmo = false;
  };
  struct PlaceBracketOrder {
    BOReqModel model;
    bool isAmo = false;
  };
  struct PlaceCoverOrder {
    COReqModel model;
    bool isAmo = false;
  };
  struct MarginCalculator {
    MarginQueryParams model;
  };
  struct MarketStatus {};
  using Case = std::variant<PlaceRegularOrder, PlaceBracketOrder, PlaceCoverOrder, MarginCalculator, MarketStatus>;

  explicit OrderAPIRouter(Case value) : value_(std::move(value)) {}
  static OrderAPIRouter placeRegularOrder(OrderReqModel model, bool isAmo);
  static OrderAPIRouter placeBracketOrder(BOReqModel model, bool isAmo);
  static OrderAPIRouter placeCoverOrder(COReqModel model, bool isAmo);
  static OrderAPIRouter marginCalculator(MarginQueryParams model);
  static OrderAPIRouter marketStatus();

  const Case& value() const { return value_; }

  std::string endpoint() const override;
  /// Place cases send a copy of the record; the caller's record never changes.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override;
  /// Place cases: the order host (develop has its own); margin and market status: the primary host.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
