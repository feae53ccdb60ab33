// Changing an open regular, bracket or cover order.
#pragma once

#include "Vevirir/Orders/BOReqModel.h"
#include "Vevirir/Orders/COReqModel.h"
#include "Vevirir/Orders/OrderReqModel.h"
#include "platform/networking/APIRequestable.h"

#include <string>
#include <variant>

namespace vevirir {

class ModifyAPIRouter final : public networking::APIRequestable {
public:
  /// The record carries the modify details of the order it changes; `isAmo` flags an after-market order.
  struct ModifyRegularOrder {
    OrderReqModel model;
    bool isAmo = false;
  };
  struct ModifyBracketOrder {
    BOReqModel model;
    bool isAmo = false;
  };
  struct ModifyCoverOrder {
    COReqModel model;
    bool isAmo = false;
  };
  using Case = std::variant<ModifyRegularOrder, ModifyBracketOrder, ModifyCoverOrder>;

  explicit ModifyAPIRouter(Case value) : value_(std::move(value)) {}
  static ModifyAPIRouter modifyRegularOrder(OrderReqModel model, bool isAmo);
  static ModifyAPIRouter modifyBracketOrder(BOReqModel model, bool isAmo);
  static ModifyAPIRouter modifyCoverOrder(COReqModel model, bool isAmo);

  const Case& value() const { return value_; }

  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::post; }
  /// The order host; develop uses the staging host, unlike placing.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
